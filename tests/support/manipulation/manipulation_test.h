#pragma once

#include "core/bus/message_customer.h"
#include "tests/support/near.h"
#include "tests/support/session/session_test.h"
#include "tests/support/touch/touch.h"

namespace quorva::test {

/// The AR camera on the simulated phone, the floor found, the manipulation system, and a main anchor at `kHome`.
/// The screen has 320 pixels to the inch.
class ManipulationTest : public SessionTest {
 protected:
  using Bus = core::MessageCustomer_Base;

  static constexpr Vec3 kHome{0, 0, 1.5f};
  static constexpr Vec2 kEmptyFloor{100, 250};  ///< On the screen, clear of what stands at home.

  ManipulationTest();

  /// Restarts the session with those fields of its settings, and waits until it tracks.
  void StartCamera(std::string_view settings);

  Ref<Transform> MainAnchor() const;
  /// Spawns an object on the main anchor.
  Ref<Transform> Place(std::string_view json) { return Spawn(json, MainAnchor())->GetTransform(); }

  static Vec2 OnScreen(Vec3 point);
  /// Where a finger must be to carry an object to that point: a little below it.
  static Vec2 FingerFor(Vec3 point);

  /// Rests after the press, as a hand does, which lets the manipulator see that it is selected. The finger stays down.
  void Stroke(Vec2 from, Vec2 to);
  /// The same for two fingers, side by side about the screen's middle, by the pixels between them.
  void Spread(float fromGap, float toGap);
  /// Lifts all fingers, and lets whatever glides or springs come to rest.
  void Release();
};

}  // namespace quorva::test
