/*
 * Checks calls from C++ into Java and back, first against a test::JavaHost, then against classes
 * served from C++ in the same process. JavaClass is the entry point in both cases, so the result
 * tells who answered: the SDK field reads 33 from the host and 1 from Served. Serve and Install
 * change state that outlives a test, so what a test registers has to be withdrawn again.
 */
#include "platform/host/console_runtime.h"
#include "platform/host/java.h"
#include "platform/reflect/type_builder.h"
#include "tests/support/jvm/jvm.h"
#include "tests/support/scene/scene_test.h"

namespace quorva {
namespace {

using testing::HasSubstr;

// Both methods leave a trace in heard, but Methods lists Ring alone, so a call by name can reach
// Ring and must fail for Hidden.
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
  // The Korean letter takes one UTF-16 unit and the emoji two, which makes the expected 3; UTF-8
  // bytes would make 7.
  EXPECT_EQ(phone.Call<JavaString>("describe", "한🐶"), "text 한🐶 of 3");
  EXPECT_EQ(phone.Call<JavaString>("describe", true), "flag true");
  EXPECT_EQ(phone.Call<JavaString>("describe", JavaString()), std::nullopt);
  EXPECT_THAT([&] { phone.Call("explode"); }, testing::ThrowsMessage<Error>(HasSubstr("bang")));
  // Text and bool each have an overload, and an int must not slip into the bool one.
  EXPECT_THROW(phone.Call("describe", 1), Error);
  EXPECT_THROW(phone.Call<bool>("describe", "\xFF"), Error);
  EXPECT_THROW(JavaClass("sample.Missing").New(), Error);
  EXPECT_EQ(JavaClass("sample.Phone").Get<int>("SDK"), 33);
}

TEST_F(Jni, CallsFromAJavaThreadReachListedMethodsInTheNextFrame) {
  Register<Desk>();
  const Ref<Desk> desk = SceneObject::Create("Desk")->AddComponent<Desk>();
  std::string direct;
  // The lambda writes to direct by reference, so direct is declared first and outlives the
  // listener. It must have run by the time onOtherThread returns, while the call by name waits for
  // Step.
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

/// Answers "where" with its name, and remembers what was made of it.
class Served final : public InProcessClass {
 public:
  JavaValue CallStatic(std::string_view method, std::span<const JavaValue> arguments) override {
    if (method != "where") return InProcessClass::CallStatic(method, arguments);
    return "in process";
  }
  JavaValue GetStatic(std::string_view field) override { return field == "SDK" ? 1 : InProcessClass::GetStatic(field); }
};

/// A class served in process answers first, whatever runtime there is; once withdrawn the runtime answers again.
class InProcess : public test::SceneTest {
 protected:
  ~InProcess() override {
    // This runs even when a test stops early, and may meet a name already withdrawn, since both
    // tests withdraw sample.Phone themselves. A class left served would answer in place of the
    // host in a later test.
    InProcessClass::Serve("sample.Phone", nullptr);
    InProcessClass::Serve("sample.Listener", nullptr);
  }

  static void ExpectServed() {
    EXPECT_EQ(JavaClass("sample.Phone").Call<JavaString>("where"), "in process");
    EXPECT_EQ(JavaClass("sample.Phone").Get<int>("SDK"), 1);
    EXPECT_THAT([] { JavaClass("sample.Phone").Call("missing"); },
                testing::ThrowsMessage<Error>(HasSubstr("no static method missing")));
    EXPECT_THAT([] { JavaClass("sample.Phone").New(); }, testing::ThrowsMessage<Error>(HasSubstr("constructed")));

    std::vector<std::string> heard;
    const JavaObject proxy = JavaClass("sample.Listener").Implement([&](const std::string& method, auto arguments) {
      heard.push_back(method + " " + std::get<std::string>(arguments[0]));
    });
    proxy.Call("onSuccess", "fix");
    EXPECT_THAT(heard, testing::ElementsAre("onSuccess fix"));
  }
};

TEST_F(InProcess, AnswersWithoutAHostAndBeforeTheConsole) {
  EXPECT_THROW(JavaClass("sample.Phone").Call("where"), Error);
  InProcessClass::Serve("sample.Phone", std::make_shared<Served>());
  InProcessClass::Serve("sample.Listener", std::make_shared<InProcessClass>());
  ExpectServed();

  std::vector<std::string> reported;
  JavaRuntime::Install(
      std::make_shared<ConsoleRuntime>([&](const OutgoingCall& call) { reported.push_back(call.method); }));
  ExpectServed();
  EXPECT_THAT(reported, testing::IsEmpty());

  InProcessClass::Serve("sample.Phone", nullptr);
  // With the class withdrawn, the console runtime reports the method and the text result comes
  // back empty.
  EXPECT_EQ(JavaClass("sample.Phone").Call<JavaString>("where"), "");
  EXPECT_THAT(reported, testing::ElementsAre("where"));
  // The installed callback holds a reference to the local reported, so the runtime is removed
  // before that vector goes.
  JavaRuntime::Install(nullptr);
}

TEST_F(InProcess, AnswersBeforeTheVirtualMachine) {
  const test::JavaHost host{"host_test"};
  InProcessClass::Serve("sample.Phone", std::make_shared<Served>());
  InProcessClass::Serve("sample.Listener", std::make_shared<InProcessClass>());
  ExpectServed();
  InProcessClass::Serve("sample.Phone", nullptr);
  EXPECT_EQ(JavaClass("sample.Phone").Get<int>("SDK"), 33);
}

}  // namespace
}  // namespace quorva
