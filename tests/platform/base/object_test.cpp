#include "platform/base/object.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace quorva {
namespace {

struct Thing final : Object {};

TEST(ObjectDeathTest, AnObjectMadeOrRetiredOffTheMainThreadEndsTheProcess) {
#ifdef NDEBUG
  GTEST_SKIP() << "optimised builds do not check the thread";
#else
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  const auto onAnotherThread = [](auto work) { std::thread(work).join(); };
  const Thing mainThings;  // The first object, if no test before made one, names the main thread.
  EXPECT_DEATH(onAnotherThread([] { Thing thing; }), "made on a thread other than the main thread");
  auto kept = std::make_unique<Thing>();
  EXPECT_DEATH(onAnotherThread([&] { kept.reset(); }), "retired on a thread other than the main thread");
#endif
}

}  // namespace
}  // namespace quorva
