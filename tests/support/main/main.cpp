#include <gmock/gmock.h>

#include "platform/base/clock.h"
#include "platform/base/random.h"
#include "platform/base/screen.h"
#include "platform/base/single.h"

namespace quorva {
namespace {

/// Starts every test at frame 0 of a repeatable run, on the default screen, with every single object (the
/// application's settings and the like) as a new player finds it.
class FreshStart final : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    Time::Reset();
    Time::SetFixedFrameTime(1.0f / 30);
    Random::Seed(1);
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    Screen::SetDpi(Screen::kDefaultDpi);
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
