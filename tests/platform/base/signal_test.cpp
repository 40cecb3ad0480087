/*
 * Covers handles that outlive their object, signals whose slots come and go, and observable values
 * built on the same kind of subscription. Listeners write down each number they hear, so the order
 * and the number of calls can be read from `heard`. Objects are destroyed midway on purpose, to
 * show that a dead receiver is passed over rather than called.
 */
#include "platform/base/signal.h"

#include <gmock/gmock.h>

#include "platform/base/observable.h"
#include "platform/base/shared.h"
#include "tests/support/log_capture.h"

namespace quorva {
namespace {

struct Audible {
  virtual ~Audible() = default;
  virtual void Hear(int number) = 0;
};

// The sign of a recorded number tells which of the two methods was called.
struct Listener final : Object, Audible {
  void Hear(int number) override { heard.push_back(number); }
  void HearNegated(int number) { heard.push_back(-number); }
  std::vector<int> heard;
};

TEST(Ref, StaysFalseWhenItsSlotIsUsedAgain) {
  auto first = std::make_unique<Listener>();
  const Ref<Listener> ref = first.get();
  const Ref<Audible> asInterface = ref;
  asInterface->Hear(1);
  EXPECT_EQ(ref->heard.size(), 1u);

  first.reset();
  Listener second;
  // Without the shared slot the checks below would prove little: both handles must stay false
  // although a living object now sits where theirs was.
  ASSERT_EQ(second.Id().slot, ref.Id().slot);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(asInterface);
  // Going through a dead handle throws an error that names the type, and so does an empty
  // `Shared`.
  EXPECT_THAT([&] { ref->Hear(2); }, testing::ThrowsMessage<Error>(testing::HasSubstr("the Listener is missing")));
  EXPECT_THROW(Shared<Listener>()->Hear(3), Error);
}

TEST(Signal, IdentifiesSlotsByObjectAndMethod) {
  Listener a, b;
  Signal<int> signal;
  signal.Connect(&a, &Listener::Hear);
  signal.Connect(&a, &Listener::HearNegated);
  // A repeated connection is a second slot, not a duplicate to be dropped. `Disconnect` then takes
  // away one of the two, the later one, which leaves 7 before -7.
  signal.Connect(&a, &Listener::Hear);
  signal.Connect(Ref(&b), &Listener::Hear);
  signal.Disconnect(&a, &Listener::Hear);
  signal.Emit(7);
  signal.DisconnectAll(&a);
  signal.Emit(8);
  EXPECT_THAT(a.heard, testing::ElementsAre(7, -7));
  EXPECT_THAT(b.heard, testing::ElementsAre(7, 8));
}

TEST(Signal, SurvivesSlotsThatThrowOrDestroyReceiversOrTheSignal) {
  test::LogCapture log;
  Listener survivor;
  auto doomed = std::make_unique<Listener>();
  auto signal = std::make_unique<Signal<int>>();
  signal->Connect([](int) { Fail("boom"); });
  // From here on neither the signal nor the receiver of the next two slots exists. Those slots
  // must be skipped, yet `survivor`, connected after them, must still be called.
  signal->Connect([&](int) { doomed.reset(), signal.reset(); });
  signal->Connect(doomed.get(), &Listener::Hear);
  // The lambda holds a raw pointer; naming the receiver as well is what keeps it from being called
  // once that is destroyed.
  signal->Connect(doomed.get(), [raw = doomed.get()](int number) { raw->Hear(number); });
  signal->Connect(&survivor, &Listener::Hear);
  signal->Emit(1);
  EXPECT_THAT(survivor.heard, testing::ElementsAre(1));
  // An exception from a slot ends up in the log as an error, and the slots after it still run.
  EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("boom")));
}

TEST(Signal, UnguardedStopsAtTheFirstFailureAndPassesItOn) {
  Listener first, last;
  Signal<int> signal;
  signal.Connect(&first, &Listener::Hear);
  signal.Connect([](int) { Fail("boom"); });
  signal.Connect(&last, &Listener::Hear);
  EXPECT_THAT([&] { signal.EmitUnguarded(7); }, testing::ThrowsMessage<Error>(testing::HasSubstr("boom")));
  EXPECT_THAT(first.heard, testing::ElementsAre(7));
  EXPECT_THAT(last.heard, testing::IsEmpty());
}

TEST(Observable, TellsASubscriberAtOnceAndOnEachRealChange) {
  Observable<int> value(3);
  Listener a;
  auto gone = std::make_unique<Listener>();
  value.Subscribe(&a, &Listener::Hear);
  // Subscribing calls the method at once with the current value, so 3 is heard as -3.
  value.Subscribe(gone.get(), &Listener::HearNegated);
  EXPECT_THAT(gone->heard, testing::ElementsAre(-3));
  gone.reset();
  // The first 3 equals the current value and the second 4 repeats the first, so just 4 and 2 are
  // told. The destroyed subscriber is passed over.
  for (const int next : {3, 4, 4, 2}) value.SetValue(next);
  value.Unsubscribe({&a, &Listener::Hear});
  value.SetValue(5);
  EXPECT_THAT(a.heard, testing::ElementsAre(3, 4, 2));
  EXPECT_EQ(value.Value(), 5);
}

}  // namespace
}  // namespace quorva
