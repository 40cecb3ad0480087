/*
 * Checks the reflection layer by sending two described types, Node and Lamp, through JSON, copies
 * and calls by name. The description inside each type lists the fields and methods that these
 * operations go by, so the expected texts depend on the order, names and defaults given there. The
 * last two tests take Value and Arguments alone, the loosely typed carriers through which a call
 * by name gets what it is given.
 */
#include <gmock/gmock.h>

#include "platform/reflect/type_builder.h"

namespace quorva {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

QUORVA_ENUM(Coat, Plain, Spotted = 4);

struct Node {
  std::string id = "none";
  Coat coat = Coat::Plain;
  std::uint8_t legs = 4;
  float weight_ = 0.1f;
  std::optional<std::vector<int>> litter;
  std::vector<Shared<Node>> children;
  OrderedMap<Coat, Vec2> marks;
  bool isStatic = false;

  // The member weight_ goes by the key "weight", without its underscore. static is a C++ keyword
  // that no member can have as a name, so FieldAs gives isStatic that key.
  QUORVA_DESCRIBE(Node, void, Fields(id, coat, legs, weight_, litter, children, marks), FieldAs("static", isStatic));
};

TEST(Description, WritesInDeclarationOrderAndReadsItBack) {
  // A null id leaves the default "none", and the unknown key is passed over. The enum comes in by
  // name and goes out as 4, the Vec2 comes in as a list and goes out as an object; the second
  // parse below reads the other spelling of both.
  const Node node = ParseJson<Node>(R"({"static": true, "unknown": [1], "coat": "Spotted", "id": null, "litter": [],
                                        "children": [{"id": "a\n\"한"}, null], "marks": {"Spotted": [1, 2.5]}})");
  const std::string text = ToJson(node).Dump();
  EXPECT_EQ(text, R"({"id":"none","coat":4,"legs":4,"weight":0.1,"litter":[],"children":[{"id":"a\n\"한","coat":0,)"
                  R"("legs":4,"weight":0.1,"litter":null,"children":[],"marks":{},"static":false},null],)"
                  R"("marks":{"Spotted":{"x":1.0,"y":2.5}},"static":true})");
  EXPECT_EQ(ToJson(ParseJson<Node>(text)).Dump(), text);
}

TEST(Description, BadInputNamesTheFileAndThePlace) {
  // Column 6 of the parse error is the 1 that stands where a colon is due: the quoted id takes
  // columns 1 to 4 and the space is 5. The bytes C3 28 are ill-formed because C3 begins a two-byte
  // sequence and 28 cannot continue one.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"children": [{}, {"legs": 300}]})", "pet.json: children[1].legs: 300 is out of range"},
      {R"({"coat": "Striped"})", "pet.json: coat: Coat has no member \"Striped\""},
      {R"({"weight": "heavy"})", "weight: expected a number, found a string"},
      {R"({"weight": 1e300})", "weight: 1e+300 is out of range"},
      {R"({"marks": {"Plain": [1]}})", "marks.Plain: expected 2 numbers, found 1"},
      {"[]", "pet.json: expected an object, found a list"},
      {"{\n\"id\" 1}", "pet.json: parse error at line 2, column 6"},
      {"{\"id\": \"\xC3\x28\"}", "ill-formed UTF-8"},
      {std::string(5000, '['), "nested deeper than 200"},
  };
  for (const auto& one : cases) {
    EXPECT_THAT([&] { ParseJson<Node>(one.first, "pet.json"); }, ThrowsMessage<Error>(HasSubstr(one.second)));
  }
}

// A list is emptied and read element by element; one that fails leaves those before it, of every kind of element.
TEST(Description, AListThatFailsKeepsTheElementsBeforeTheFailure) {
  const auto keeps = [](auto list, std::string_view json) {
    ReadContext context;
    EXPECT_THROW(ReadValue(list, Json::Parse(json), context), Error) << json;
    return list;
  };
  EXPECT_EQ(keeps(std::vector<std::uint8_t>{9, 9, 9, 9, 9}, "[1, 2, 300, 4]"), (std::vector<std::uint8_t>{1, 2}));
  EXPECT_EQ(keeps(std::vector<std::string>{"old"}, R"(["a", 1, "c"])"), std::vector<std::string>{"a"});
  // vector<bool> packs its elements and gives out no bool& to them, so an element cannot be filled
  // through a plain reference.
  EXPECT_EQ(keeps(std::vector<bool>{false, false}, "[true, 3]"), std::vector<bool>{true});
  const auto nodes = keeps(std::vector<Node>{}, R"([{"id": "a"}, {"id": "b"}, {"legs": -1}])");
  ASSERT_EQ(nodes.size(), 2u);
  EXPECT_EQ(nodes[1].id, "b");

  std::vector<std::string> list{"x", "y"};
  // Were the target emptied first, as in reading, the source would be gone with it.
  CopyValue(list, list, {});
  EXPECT_EQ(list, (std::vector<std::string>{"x", "y"})) << "a list copied onto itself";
}

TEST(Description, ADeepCopySharesNoRecord) {
  const Node original = ParseJson<Node>(R"({"children": [{"id": "kid"}]})");
  DeepCopy(original).children[0]->id = "changed";
  EXPECT_EQ(original.children[0]->id, "kid");
}

struct Lamp {
  void Set(bool) { story += "bool "; }
  void Set(float) { story += "float "; }
  void Set(const std::string& text) { story += text + " "; }
  void Dye(Coat coat) { story += EnumName(coat); }
  void Flash() { story += "flash "; }
  void Secret() { story += "secret "; }

  std::string story;
  int id = 7;
  Coat coat = Coat::Plain;
  Shared<std::vector<int>> uses;

  QUORVA_DESCRIBE(Lamp, void, Fields(story, id, coat, uses), Methods(Dye, Flash), Overload(Set, bool),
                  Overload(Set, float), Overload(Set, const std::string&));
};

TEST(Description, CallsByNameChooseTheOverloadAndReachOnlyListedMethods) {
  Lamp lamp;
  const auto call = [&](std::string_view method, Value argument) {
    return Codec<Lamp>::View(lamp).Call(method, Arguments(std::span(&argument, 1)));
  };
  // The int 2 reaches the float overload, although Is<float> is false for an int: a call converts
  // where that test does not. Flash takes nothing and its argument is dropped, and Dye reads 4 as
  // Spotted.
  EXPECT_TRUE(call("Set", true) && call("Set", 2) && call("Set", "text") && call("Flash", "ignored") && call("Dye", 4));
  EXPECT_FALSE(call("Secret", "") || call("Dye", "Spotted") || call("Set", Vec2()));
  EXPECT_EQ(lamp.story, "bool float text flash Spotted");
}

TEST(Description, CopiesSameNamedFieldsAcrossClassesAndReleasesSharedContainers) {
  const auto uses = MakeShared<std::vector<int>>(3);
  Lamp lamp{.story = "old", .uses = uses};
  // Both classes have id and coat, but id is text in one and an int in the other: it stays 7 while
  // coat is copied.
  Codec<Lamp>::View(lamp).CopyFrom(Codec<Node>::View(Node{.coat = Coat::Spotted}));
  EXPECT_EQ(std::pair(lamp.coat, lamp.id), std::pair(Coat::Spotted, 7));

  Codec<Lamp>::View(lamp).Release();
  EXPECT_EQ(ToJson(lamp).Dump(), R"({"story":"","id":7,"coat":0,"uses":null})");
  // The test still holds the vector through its own handle, so this shows the container itself
  // emptied, not just lamp's handle let go.
  EXPECT_TRUE(uses->empty());
}

struct Cat final : Object {};
struct Dog final : Object {};

TEST(Value, IsStrictExceptForTextHandlesAndNull) {
  EXPECT_FALSE(Value(1).Is<float>() || Value(1.0).Is<float>() || Value(true).Is<int>() || Value().Is<std::string>());
  EXPECT_EQ(Value(Value(std::string_view("text"))).As<std::string>(), "text");
  EXPECT_EQ(Value(Mat4(2)).As<Mat4>(), Mat4(2));
  EXPECT_EQ(Value(std::optional(3)).As<int>(), 3);
  EXPECT_EQ(Value().As<std::optional<Vec2>>(), std::nullopt);
  EXPECT_FALSE(Value().As<Shared<Node>>());

  auto cat = std::make_unique<Cat>();
  const Value value = cat.get();
  EXPECT_EQ(value.As<Ref<Cat>>(), cat.get());
  EXPECT_THAT([&] { value.As<Ref<Dog>>(); }, ThrowsMessage<Error>(HasSubstr("cannot cast Cat to Ref<Dog>")));
  cat.reset();
  EXPECT_FALSE(value.As<Ref<Cat>>());
}

TEST(Arguments, AnOptionalOneIsItsValueWhereItIsThereAndOfItsTypeAndTheFallbackOtherwise) {
  // Position 2 holds an empty Value; 3 and 9 lie past the end.
  const std::vector<Value> values = {Value(std::string("text")), Value(2), Value()};
  const Arguments args(values);
  EXPECT_EQ(args.Or<std::string>(0), "text");
  EXPECT_EQ(args.Or<int>(1, 7), 2);
  EXPECT_EQ(args.Or<int>(0, 7), 7) << "of another type";
  EXPECT_EQ(args.Or<int>(3, 7), 7) << "missing";
  EXPECT_EQ(args.Or<std::string>(9), "");
  EXPECT_EQ(args.To<int>(1), 2);
  EXPECT_EQ(args.To<int>(0), std::nullopt);
  EXPECT_EQ(args.To<int>(3), std::nullopt);
  EXPECT_EQ(Arguments().Or<std::string>(0, "none"), "none");
  EXPECT_FALSE(Arguments().Flag(0) || args.Flag(1));
}

}  // namespace
}  // namespace quorva
