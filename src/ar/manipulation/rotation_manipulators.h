#pragma once

#include "ar/manipulation/manipulator.h"

namespace quorva::ar {

/// Degrees of yaw for a drag's last step, such that the near side of an object follows the finger.
float YawOfDrag(const DragGestureCustom& gesture);

/// Turns its target under a sideways drag; the other way round on the front camera, whose picture is mirrored.
/// It takes up twists too, and does nothing with them.
class RotateManipulatorForQuorvaAR : public ManipulatorCustom {
  bool CanStartManipulationForGesture(DragGestureCustom&) final { return IsSelected(); }
  bool CanStartManipulationForGesture(TwistGestureCustom&) final { return IsSelected(); }
  void OnContinueManipulation(DragGestureCustom& gesture) final;

  QUORVA_DESCRIBE(RotateManipulatorForQuorvaAR, ManipulatorCustom);
};

/// The pets' form, which calls `onStart` and `onEnd` around each drag.
class RotateManipulatorForQuorvaAR_Old final : public RotateManipulatorForQuorvaAR {
  void OnStartManipulation(DragGestureCustom&) override { onStart(); }
  void OnEndManipulation(DragGestureCustom&) override { onEnd(); }

  QUORVA_DESCRIBE(RotateManipulatorForQuorvaAR_Old, RotateManipulatorForQuorvaAR);
};

/// Turns its own object, under a twist or under a drag that began on no manipulated object.
class RotationManipulatorCustom final : public ManipulatorCustom {
  bool CanStartManipulationForGesture(DragGestureCustom& drag) override { return IsSelected() && !drag.TargetObject; }
  bool CanStartManipulationForGesture(TwistGestureCustom&) override { return IsSelected(); }
  void OnContinueManipulation(DragGestureCustom& gesture) override;
  void OnContinueManipulation(TwistGestureCustom& gesture) override;

  static constexpr float k_RotationRateDegreesDrag = 100;    ///< For each inch.
  static constexpr float k_RotationRateDegreesTwist = 2.5f;  ///< For each degree.

  QUORVA_DESCRIBE(RotationManipulatorCustom, ManipulatorCustom);
};

}  // namespace quorva::ar
