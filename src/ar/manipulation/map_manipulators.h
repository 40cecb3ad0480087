#pragma once

#include "ar/manipulation/scale_manipulators.h"
#include "ar/manipulation/translation_manipulators.h"

namespace quorva::ar {

/// Drags the map without a selection effect, and logs its way.
class TranslationManipulatorForARMap final : public AnchoredTranslationManipulator<ManipulatorForARMap> {
  void Awake() override {}
  void OnLandingFound(const ARPlacement& placement, Vec3 localGoal) override;
  void OnTravel(Vec3 localGoal) override;

  QUORVA_DESCRIBE(TranslationManipulatorForARMap, AnchoredTranslationManipulator);
};

/// Turns the map under a sideways drag, alike on both cameras. It takes up twists too, and does nothing with them.
class RotateManipulatorForARMap final : public ManipulatorForARMap {
  bool CanStartManipulationForGesture(DragGestureCustom&) override { return IsSelected(); }
  bool CanStartManipulationForGesture(TwistGestureCustom&) override { return IsSelected(); }
  void OnContinueManipulation(DragGestureCustom& gesture) override;

  QUORVA_DESCRIBE(RotateManipulatorForARMap, ManipulatorForARMap);
};

/// Scales the map. A step that would make the scale negative is left out.
class ScaleManipulatorForARMap final : public ElasticScaleManipulator<ManipulatorForARMap> {
 public:
  /// For the end of an opening animation, which would go on overriding the scale.
  void DestoryAnimator();

 private:
  bool ApplyScale(float scale) override { return scale >= 0 && SetScale(scale); }

  QUORVA_DESCRIBE(ScaleManipulatorForARMap, ElasticScaleManipulator, Methods(DestoryAnimator));
};

/// Raises the map's first child under a vertical drag, and keeps it on the map's vertical axis. Heights are local.
class ElevationManipulatorForARMap final : public ManipulatorForARMap {
 public:
  void Setup(Ref<SceneObject> parent) override { target_T = parent->GetTransform()->Child(0); }

 private:
  bool CanStartManipulationForGesture(DragGestureCustom&) override { return IsSelected(); }
  void OnContinueManipulation(DragGestureCustom& gesture) override;
  void LateUpdate() override;

  float maxPos = 0.45f;
  float minPos = 0;
  float limitDistance = 0.1f;  ///< How far a drag may go beyond those two, before it springs back.

  QUORVA_DESCRIBE(ElevationManipulatorForARMap, ManipulatorForARMap, Fields(maxPos, minPos, limitDistance));
};

}  // namespace quorva::ar
