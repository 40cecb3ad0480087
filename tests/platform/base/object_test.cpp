#include "platform/base/object.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <unordered_set>

namespace quorva {
namespace {

struct Thing final : Object {};

TEST(RefTest, ADeadHandleKeepsItsIdentityApartFromTheNullOneAndFromItsSlotsNextTenant) {
  std::unordered_set<Ref<Thing>> handles{Ref<Thing>()};
  Ref<Thing> dead;
  {
    Thing thing;
    dead = &thing;
    handles.insert(dead);
    EXPECT_TRUE(dead);
  }
  EXPECT_FALSE(dead);
  EXPECT_FALSE(dead == Ref<Thing>()) << "a dead handle is not a null one";
  EXPECT_EQ(handles.size(), 2u);
  EXPECT_TRUE(handles.contains(dead));
  EXPECT_TRUE(handles.contains(Ref<Thing>()));

  Thing next;  // Takes the dead one's slot under a new generation.
  const Ref<Object> nextHandle = &next;
  EXPECT_EQ(nextHandle.Id().slot, dead.Id().slot);
  EXPECT_FALSE(nextHandle == dead);
  EXPECT_FALSE(handles.contains(nextHandle.As<Thing>()));
  EXPECT_TRUE(nextHandle == Ref<Thing>(&next)) << "handles of two types to one object are equal";
}

TEST(ObjectDeathTest, AnObjectMadeRetiredOrLookedUpOffTheMainThreadEndsTheProcess) {
#ifdef NDEBUG
  GTEST_SKIP() << "optimised builds do not check the thread";
#else
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  const auto onAnotherThread = [](auto work) { std::thread(work).join(); };
  const Thing mainThings;  // The first object, if no test before made one, names the main thread.
  EXPECT_DEATH(onAnotherThread([] { Thing thing; }), "made on a thread other than the main thread");
  auto kept = std::make_unique<Thing>();
  EXPECT_DEATH(onAnotherThread([&] { kept.reset(); }), "retired on a thread other than the main thread");
  const Ref<Thing> ref = kept.get();
  EXPECT_DEATH(onAnotherThread([&] { EXPECT_TRUE(ref); }), "looked up on a thread other than the main thread");
  EXPECT_DEATH(onAnotherThread([&] { (void)ref.Get(); }), "looked up on a thread other than the main thread");
  EXPECT_TRUE(ref) << "the main thread goes on looking up as before";
#endif
}

}  // namespace
}  // namespace quorva
