#include "platform/host/java.h"
#include "platform/reflect/type_builder.h"
#include "tests/support/jvm/jvm.h"
#include "tests/support/scene/scene_test.h"

namespace quorva {
namespace {

using testing::HasSubstr;

class Desk final : public Behaviour {
 public:
  void Ring(const std::string& text) { heard += text; }
  void Hidden() { heard += "hidden"; }
  std::string heard;

  QUORVA_DESCRIBE(Desk, Behaviour, Methods(Ring));
};

class Jni : public test::SceneTest {
  test::JavaHost host{"host_test"};
};

TEST_F(Jni, ChoosesOverloadsAndCarriesTextNullsAndExceptions) {
  const JavaObject phone = JavaClass("sample.Phone").New();
  EXPECT_EQ(phone.Call<JavaString>("describe", "한🐶"), "text 한🐶 of 3");
  EXPECT_EQ(phone.Call<JavaString>("describe", true), "flag true");
  EXPECT_EQ(phone.Call<JavaString>("describe", JavaString()), std::nullopt);
  EXPECT_THAT([&] { phone.Call("explode"); }, testing::ThrowsMessage<Error>(HasSubstr("bang")));
  EXPECT_THROW(phone.Call("describe", 1), Error);
  EXPECT_THROW(phone.Call<bool>("describe", "\xFF"), Error);
  EXPECT_THROW(JavaClass("sample.Missing").New(), Error);
  EXPECT_EQ(JavaClass("sample.Phone").Get<int>("SDK"), 33);
}

TEST_F(Jni, CallsFromAJavaThreadReachListedMethodsInTheNextFrame) {
  Register<Desk>();
  const Ref<Desk> desk = SceneObject::Create("Desk")->AddComponent<Desk>();
  std::string direct;
  const JavaObject listener =
      JavaClass("java.util.function.Consumer").Implement([&](const std::string& method, auto arguments) {
        direct = method + " " + std::get<std::string>(arguments[0]);
      });
  JavaClass("sample.Phone").Call("onOtherThread", listener);
  EXPECT_EQ(direct, "accept direct");
  EXPECT_EQ(desk->heard, "");
  Step();
  EXPECT_EQ(desk->heard, "by name");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("has no method \"Hidden\"")));
}

}  // namespace
}  // namespace quorva
