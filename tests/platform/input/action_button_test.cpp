/*
 * Reads the three action button queries as one value after each simulated frame, so a test
 * compares held, down and up together. Down and up last one frame each, while held spans a change
 * from finger to key.
 */
#include "platform/input/input.h"
#include "tests/support/scene/scene_test.h"
#include "tests/support/touch/touch.h"

namespace quorva::test {
namespace {

using ActionButton = SceneTest;

struct Seen {
  bool held = false;
  bool down = false;
  bool up = false;

  friend bool operator==(const Seen&, const Seen&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Seen& seen) {
    return out << "held " << seen.held << ", down " << seen.down << ", up " << seen.up;
  }
};

Seen Now() { return {Input::GetActionButton(), Input::GetActionButtonDown(), Input::GetActionButtonUp()}; }

TEST_F(ActionButton, AFingerOrTheLeftCtrlKeyHoldsIt) {
  Hold({{4, {10, 10}}});
  EXPECT_EQ(Now(), (Seen{true, true, false}));
  Hold({{4, {12, 10}}});
  EXPECT_EQ(Now(), (Seen{true, false, false}));

  // Going from the finger to the key keeps it held.
  InputFeed::SetKey(Key::LeftCtrl, true);
  // The key is already down when the finger lifts, so no frame sees both released and neither up
  // nor down fires.
  Lift();
  EXPECT_EQ(Now(), (Seen{true, false, false}));
  InputFeed::SetKey(Key::LeftCtrl, false);
  Step();
  EXPECT_EQ(Now(), (Seen{false, false, true}));
  Step();
  EXPECT_EQ(Now(), (Seen{false, false, false}));

  Press(Key::RightCtrl);
  EXPECT_EQ(Now(), (Seen{false, false, false}));
  // Tap returns on the frame of the release, so down has passed already.
  Tap({5, 5});
  EXPECT_EQ(Now(), (Seen{false, false, true}));
}

}  // namespace
}  // namespace quorva::test
