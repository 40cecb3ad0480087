#include <gmock/gmock.h>

#include "platform/base/clock.h"
#include "platform/base/random.h"
#include "platform/base/single.h"

namespace quorva {
namespace {

/// Starts every test at frame 0 of a repeatable run, with every single object (the screen, the application's
/// settings and the like) as a new player finds it.
class FreshStart final : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    Time::Reset();
    Time::SetFixedFrameTime(1.0f / 30);
    Random::Seed(1);
    ResetSingles();
  }
};

}  // namespace
}  // namespace quorva

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new quorva::FreshStart);
  return RUN_ALL_TESTS();
}
