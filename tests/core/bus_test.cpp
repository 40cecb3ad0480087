/*
 * Exercises the message bus and the things built on it: popups, content behaviours and log lines.
 * Customers made by the fixture write their names into one string when pinged, so a single
 * comparison shows who was called and in what order. An immediate send calls the handlers before
 * it returns, while a queued send needs steps to arrive. Other tests watch requests, which have
 * one answerer and return a value, and what is left when a customer, a channel or the bus goes
 * away.
 */
#include <fmt/format.h>

#include <thread>

#include "core/behaviour/quorva_ar_vop_behavior.h"
#include "core/bus/native_channel.h"
#include "core/logging/server_type.h"
#include "core/ui/native_popup.h"
#include "platform/reflect/type_builder.h"
#include "tests/support/bus/bus_recorder.h"
#include "tests/support/scene/scene_test.h"

namespace quorva::core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Bus = MessageCustomer_Base;

// The enum's name is also the channel's name, which is why "C_Test" can be passed as a string
// below.
QUORVA_ENUM(C_Test, None, Cb_Ping, Cb_Pong, Req_U_Number);

class BusTest : public test::SceneTest {
 protected:
  /// A customer that adds its name to `heard` on every ping, and then does `also`.
  Bus& Join(std::string name, int importance = 0, EventMessageHandler<> also = {}) {
    // Each customer has its own allocation, so the returned reference stays valid when the vector
    // grows.
    Bus& customer = *customers.emplace_back(std::make_unique<Bus>(name, importance));
    customer.Subscription_EventMessage(C_Test::Cb_Ping, [this, name, also](Arguments args) {
      // The name is written before `also` runs, so a customer whose handler throws still shows up
      // as called.
      heard += name;
      also(args);
    });
    return customer;
  }

  std::string Ping(auto... args) {
    Bus::ImmediateSendEventMessage(C_Test::Cb_Ping, args...);
    // Emptying the string here makes each ping report its own calls and not those of earlier ones.
    return std::exchange(heard, "");
  }

  Ref<SceneObject> bus = test::StartBus();
  std::vector<std::unique_ptr<Bus>> customers;
  std::string heard;
};

TEST_F(BusTest, DeliversWhatWasWaitingWhenThePreviousStepEnded) {
  test::BusRecorder recorder({C_Test::Cb_Pong});
  Join("A", 0, [](Arguments args) { Bus::SendEventMessage(C_Test::Cb_Pong, args[0]); });
  // One message too many for the queue brings an error but loses nothing: all 51 arrive later.
  for (int i = 0; i < 51; ++i) Bus::SendEventMessage(C_Test::Cb_Ping, i);
  EXPECT_THAT(TakeErrors(), ElementsAre("<<MessageBase>> [Action]-[SendedEventMessages Queue is overflow] "));
  // The pings were sent after the last step ended, so this step only marks them as waiting and the
  // next one delivers them. The pongs sent during that delivery wait for a third step in the same
  // way.
  Step();
  EXPECT_EQ(heard, "");
  Step();
  EXPECT_EQ(heard.size(), 51u);
  EXPECT_EQ(recorder.Count(C_Test::Cb_Pong), 0);
  Step();
  EXPECT_EQ(recorder.Count(C_Test::Cb_Pong), 51);
  EXPECT_EQ(recorder.Last(C_Test::Cb_Pong)[0].As<int>(), 50);
  // The 51 pongs overfilled the queue in their turn, so their error is taken away as well.
  TakeErrors();
}

TEST_F(BusTest, ASendOrSubscriptionOffTheMainThreadEndsTheProcess) {
#ifdef NDEBUG
  GTEST_SKIP() << "optimised builds do not check the thread";
#else
  // This style runs the test again in a fresh process instead of only forking, which matters
  // because threads are involved.
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  // Joining at once keeps the work's captured references alive for as long as the thread uses
  // them.
  const auto onAnotherThread = [](auto work) { std::thread(work).join(); };
  Bus& customer = Join("A");
  const char* const refused = "A use of the bus on a thread other than the main thread";
  EXPECT_DEATH(onAnotherThread([] { Bus::SendEventMessage(C_Test::Cb_Ping, 1); }), refused);
  EXPECT_DEATH(onAnotherThread([] { Bus::ImmediateSendEventMessage(C_Test::Cb_Ping, 1); }), refused);
  EXPECT_DEATH(onAnotherThread([&] { customer.Subscription_EventMessage(C_Test::Cb_Pong, [](Arguments) {}); }),
               refused);
  // The deaths happened in child processes, so this process still has its bus and its customer.
  EXPECT_EQ(Ping(), "A") << "the main thread goes on using the bus as before";
#endif
}

TEST_F(BusTest, CallsHigherImportanceFirstAndTurnsEqualsRoundAtEachJoin) {
  // Each join reverses the customers of equal importance, the new one included: P, then QP, then
  // QPR turned into RPQ. X goes ahead by its importance, but its joining still turns RPQ into QPR.
  for (const char* name : {"P", "Q", "R"}) Join(name);
  EXPECT_EQ(Ping(), "RPQ");
  Join("X", 10);
  EXPECT_EQ(Ping(), "XQPR");
}

TEST_F(BusTest, AWrongOrShortArgumentListFailsOnlyThatHandler) {
  std::vector<std::string> failures;
  const EventException note = [&](auto channel, auto key) { failures.push_back(fmt::format("{}/{}", channel, key)); };
  // The channel is made by hand before anyone joins, so that it carries `note` for failing
  // handlers.
  MessageBase::Add_EventChannel("C_Test", false, note, false);
  Join("A", 1, [](Arguments args) { args[0].As<float>(); });
  Join("B");

  // A wants a float: 1.0f fits, the int 1 cannot be cast, and the empty list has no argument 0. B
  // comes after A and must be called all three times.
  EXPECT_THAT((std::array{Ping(1.0f), Ping(1), Ping()}), testing::Each("AB"));
  EXPECT_THAT(failures, ElementsAre("C_Test/Cb_Ping", "C_Test/Cb_Ping"));
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("[Customer]-[A]  [Action]-[Event Invoke Error - cannot cast int to float]"),
                          HasSubstr("argument 0 is missing")));
}

TEST_F(BusTest, AHandlerMayDestroyItsCustomerItsChannelOrTheBus) {
  // The handler destroys the customer that is being called. The list closes up behind it, so C is
  // called next and B has to wait for the following ping.
  Join("A", 3, [&](Arguments) { customers[0].reset(); });
  Join("B", 2);
  Join("C", 1, [&](Arguments args) {
    // Once C has removed the channel, D is not reached, and the next ping finds nobody.
    if (args.Flag(0)) MessageBase::Remove_EventChannel("C_Test");
  });
  Join("D");
  EXPECT_EQ(Ping(), "ACD") << "the member after one that leaves is skipped";
  EXPECT_EQ(Ping(true), "BC");
  EXPECT_EQ(Ping(), "");

  Join("E", 0, [&](Arguments) { DestroyImmediate(bus); });
  // Both pings are waiting when delivery starts. The first handler destroys the bus, so the second
  // ping is dropped and E is heard once.
  Bus::SendEventMessage(C_Test::Cb_Ping);
  Bus::SendEventMessage(C_Test::Cb_Ping);
  Step(2);
  EXPECT_EQ(heard, "E");
  // With no bus there is no answerer, and the sender gets the type's zero value instead of an
  // exception.
  EXPECT_EQ(Bus::SendUniqueEventMessage<int>(C_Test::Req_U_Number), 0);
}

struct Answerer final : Object {
  int Twice(Arguments args) { return 2 * args[0].As<int>(); }
  int Seven() const { return 7; }
  void Count() { ++count; }
  int count = 0;
};

TEST_F(BusTest, OneCustomerAnswersARequestUntilItLeaves) {
  Answerer answerer;
  const auto ask = [](auto... args) { return Bus::SendUniqueEventMessage<int>(C_Test::Req_U_Number, args...); };
  Join("A").Subscription_UniqueEventMessage(C_Test::Req_U_Number, &answerer, &Answerer::Twice);
  // A already holds the request, so B is refused with an error and A goes on answering.
  Join("B").Subscription_UniqueEventMessage(C_Test::Req_U_Number, &answerer, &Answerer::Seven);
  EXPECT_EQ(ask(4), 8);
  // A failing request throws to its sender, whereas a failing message handler is only reported.
  EXPECT_THROW(ask("four"), Error);
  // A Pose cannot come from an int answer. The result has w = 0, not the 1 of an identity
  // rotation.
  EXPECT_EQ(Bus::SendUniqueEventMessage<Pose>(C_Test::Req_U_Number).rotation.w, 0);
  Bus::ImmediateSendEventMessage(C_Test::Req_U_Number);
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("is already Contain"), HasSubstr("Subscribed Unique Event not found")));

  customers[0]->Dispose();
  // B's refused subscription was not kept in reserve: nobody answers until B subscribes again.
  EXPECT_EQ(ask(4), 0);
  customers[1]->Subscription_UniqueEventMessage(C_Test::Req_U_Number, &answerer, &Answerer::Seven);
  EXPECT_EQ(ask(), 7);
}

TEST_F(BusTest, AHandlerIsHeldOnceAndTheLastToLeaveTakesTheChannel) {
  Answerer counter;
  Bus twice, once;
  twice.Subscription_EventMessage(C_Test::Cb_Ping, &counter, &Answerer::Count);
  twice.Subscription_EventMessage(C_Test::Cb_Ping, &counter, &Answerer::Count);
  Ping();
  // The second subscription added nothing, so one removal is enough and the next ping leaves the
  // count at 1.
  twice.Unsubscribe_EventMessage(C_Test::Cb_Ping, &counter, &Answerer::Count);
  Ping();
  EXPECT_EQ(counter.count, 1);
  // The channel stays although its last handler has gone, because the customer has not been
  // disposed of yet.
  EXPECT_TRUE(MessageBase::HasChannel("C_Test"));
  twice.Dispose();

  for (const EventAddress event : {EventAddress(C_Test::Cb_Ping), EventAddress(C_Native::Cb_OnShowProgress)}) {
    once.Subscription_EventMessage(event, &counter, &Answerer::Count);
    once.Unsubscribe_EventMessage(event);
  }
  once.Dispose();
  EXPECT_FALSE(MessageBase::HasChannel("C_Test"));
  EXPECT_TRUE(MessageBase::HasChannel("C_Native"));
}

TEST_F(BusTest, APopupShownFromAConfirmActionKeepsItsOwnAction) {
  test::BusRecorder host({C_Native::Cb_ShowNativePopup});
  ShowNativePopup("1000", [&] { ShowNativePopup("1002", [&] { heard += "retried"; }); });
  // The first confirm shows the second popup, the next one runs "retried", and the last finds no
  // action left. An action therefore has to be taken out before it runs; clearing it afterwards
  // would wipe the one it has just set.
  for (int i = 0; i < 3; ++i) NativePopupConfirm();
  Step(2);
  EXPECT_EQ(heard, "retried");
  EXPECT_EQ(host.Last(C_Native::Cb_ShowNativePopup)[0].As<std::string>(), "1002");
}

class Deaf final : public QuorvaARVOPBehavior {
  QUORVA_DESCRIBE(Deaf, QuorvaARVOPBehavior);
};

class Collector : public QuorvaARVOPBehavior {
 public:
  std::string story;

 private:
  void ContentMainVOPConvert(const std::string&, const std::string& id,
                             const AssetRef<IVOPDataProperty>& vop) override {
    story += id + ":" + (vop ? vop->VOPTag + "=" + vop->VOPData().As<std::string>() : "none") + " ";
  }
  QUORVA_DESCRIBE(Collector, QuorvaARVOPBehavior);
};

// Handlers overridden at two levels of inheritance must both be subscribed.
class Starter final : public Collector {
 public:
  void ContentStart(const std::string&, const std::string&, const std::string& meta) override { story += meta; }
  QUORVA_DESCRIBE(Starter, Collector);
};

TEST_F(BusTest, ContentBehavioursGetOnlyTheEventsThatTheyOverride) {
  Register<Deaf, Starter>();
  Spawn(R"({"components": [{"$type": "Deaf"}]})");
  // A behaviour that overrides no event must not even open the channel.
  EXPECT_FALSE(MessageBase::HasChannel("C_ContentEvent"));

  const auto starter = Spawn(R"({"components": [{"$type": "Starter"}]})")->GetComponent<Starter>();
  AddResource("vop.json", R"({"$type": "VOPStringProperty", "m_VOPTag": "Motto", "m_VOPData": "woof"})");
  Bus::ImmediateSendEventMessage(C_ContentEvent::Cb_ContentReady);  // Too short, but nobody reads it.
  Bus::ImmediateSendEventMessage(C_ContentEvent::Cb_MainVOPConvert, "T", "1", Resources::Require<Asset>("vop"));
  // Arguments of the wrong type reach the handler as an empty id and a null asset, which adds
  // ":none " to the story.
  Bus::ImmediateSendEventMessage(C_ContentEvent::Cb_MainVOPConvert, "T", 2, "no property");
  starter->SetEnabled(false);
  Bus::ImmediateSendEventMessage(C_ContentEvent::Cb_ContentStart, "T", "1", "missed");
  starter->SetEnabled(true);
  Bus::ImmediateSendEventMessage(C_ContentEvent::Cb_ContentStart, "T", "1", "go");
  EXPECT_EQ(starter->story, "1:Motto=woof :none go");
}

struct Costly {
  int& timesFormatted;
};

}  // namespace
}  // namespace quorva::core

// A specialisation has to stand in a namespace that encloses fmt, so the test's own namespaces are
// closed and opened again around it.
template <>
struct fmt::formatter<quorva::core::Costly> : fmt::formatter<int> {
  auto format(const quorva::core::Costly& costly, format_context& context) const {
    // The count goes up when the value is formatted, not when it is passed, so a skipped log line
    // leaves it alone.
    return formatter<int>::format(++costly.timesFormatted, context);
  }
};

namespace quorva::core {
namespace {

TEST_F(BusTest, LogLinesHaveTheirFormAndAreNotEvenFormattedInTheProduct) {
  int timesFormatted = 0;
  const auto logAll = [&] {
    LogManager::EventLog("LWMD", {"hidden by the scene's setting"});
    LogManager::EventLog("k", {"x", "y"});
    LogManager::EventErrorLog("LWMD", {"a", "b", "c"});
    // Doubled braces are fmt's escape, so the line ends in a literal {tries}.
    DevTool::SystemErrorLog("Pet", "{} {{tries}}", Costly{timesFormatted});
  };
  log.Clear();
  logAll();
  SetServerType(BrontalServerType::Product);
  // The second round adds neither lines nor a formatting: the checks below find exactly what the
  // first round left.
  logAll();
  EXPECT_EQ(timesFormatted, 1);
  // The last part is repeated as the action, so with two parts y appears twice.
  EXPECT_THAT(log.Lines(LogLevel::Info), ElementsAre("<<k>> [x]-[y]  [Action]-[y] "));
  EXPECT_THAT(TakeErrors(), ElementsAre("<<LWMD>> [a]-[b]  [Action]-[c] ", "== [Error-Pet] 1 {tries} "));
}

}  // namespace
}  // namespace quorva::core
