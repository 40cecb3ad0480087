#pragma once

#include "ar/manipulation/map_manipulator.h"
#include "ar/manipulation/placement.h"
#include "ar/manipulation/selection_manipulators.h"

namespace quorva::ar {

/// Drags its target, a child of the main anchor, across the planes, and moves the main anchor to where it is put down.
/// Where it cannot land, or while there is no anchor, it goes back to where it was. With `spawnType` `NOPLANE` it
/// slides parallel to the screen instead.
///
/// Every drag selects its object and calls `onStart`; `onEnd` comes when the target has settled on a plane.
/// `Base` is `ManipulatorCustom` or `ManipulatorForARMap`.
template <class Base>
class AnchoredTranslationManipulator : public Base {
 public:
  /// From being enabled, and from the start of a drag, until a drag ends.
  bool IsMoving() const { return isMoving_; }

  TransformationUtility_QuorvaAR::TranslationMode ObjectTranslationMode{};
  Ref<Transform> Target2D;  ///< What a slide must keep above the host's bottom bar; without one, the target.
  bool IsCanMovement = false;
  float MaxTranslationDistance = 0;  ///< Metres from one anchor to the next.
  float MinTranslationDistance = 0;  ///< Metres from the camera, if `IsMinDistanceLimit`.
  bool IsMinDistanceLimit = false;

 protected:
  virtual ESpawnerType SpawnType() const { return this->spawnType; }
  virtual void OnLandingFound(const ARPlacement&, Vec3 /*localGoal*/) {}
  virtual void OnTravel(Vec3 /*localGoal*/) {}

  /// Takes the selection manipulator of its object, if there is one, to show the drag with.
  void Awake() override { m_cSelectionManipulator = this->template GetComponent<SelectionManipulatorForQuorvaAR>(); }

 private:
  void OnEnable() final;
  void Start() final { m_DesiredLocalPosition = Vec3(0); }
  void Update() final;

  bool CanStartManipulationForGesture(DragGestureCustom&) final;
  void OnStartManipulation(DragGestureCustom&) final;
  void OnContinueManipulation(DragGestureCustom& gesture) final;
  void OnEndManipulation(DragGestureCustom&) final;

  void HoverOverPlanes(const Transform& anchor, Vec2 screenPoint);
  void SlideAlongScreen(const DragGestureCustom& gesture);
  bool Reanchor();
  void UpdatePosition();
  void ShowMarker(bool isOn);
  void ColorMarker(bool isMoveLimit);

  bool isMoving_ = false;
  bool m_bHit = false;     ///< The last step of a drag could land, at `m_LastPlacement`.
  bool m_bActive = false;  ///< The target is travelling.
  Vec3 m_StartPostion;
  Vec3 m_DesiredLocalPosition;
  float m_GroundingPlaneHeight = 0;
  ARPlacement m_LastPlacement;
  Ref<SelectionManipulatorForQuorvaAR> m_cSelectionManipulator;

  QUORVA_DESCRIBE(AnchoredTranslationManipulator, Base,
                  Fields(ObjectTranslationMode, IsCanMovement, MaxTranslationDistance, MinTranslationDistance,
                         IsMinDistanceLimit));
};

extern template class AnchoredTranslationManipulator<ManipulatorCustom>;
extern template class AnchoredTranslationManipulator<ManipulatorForARMap>;

/// That of the standard rig, whose targets always stand on a plane.
class TranslationManipulatorForQuorvaAR final : public AnchoredTranslationManipulator<ManipulatorCustom> {
  ESpawnerType SpawnType() const override { return ESpawnerType::PLANE; }

  QUORVA_DESCRIBE(TranslationManipulatorForQuorvaAR, AnchoredTranslationManipulator);
};

/// That of the pets' rig. It moves nothing until `spawnType` is set.
class TranslationManipulatorForQuorvaAR_Old final : public AnchoredTranslationManipulator<ManipulatorCustom> {
  QUORVA_DESCRIBE(TranslationManipulatorForQuorvaAR_Old, AnchoredTranslationManipulator);
};

}  // namespace quorva::ar
