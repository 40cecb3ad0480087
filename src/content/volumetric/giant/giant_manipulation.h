#pragma once

#include <optional>

#include "ar/manipulation/touch_selection.h"
#include "platform/device/trackable.h"
#include "platform/render/material.h"

namespace quorva::giant {

/// Where a drag of a giant may put it.
struct Placement {
  std::optional<Vec3> HoveringPosition;
  std::optional<Vec3> PlacementPosition;
  std::optional<Quat> PlacementRotation;
  std::optional<TrackableHit> PlacementPlane;
  float UpdatedGroundingPlaneHeight = 0;
  bool isLimitOVer = false;  ///< Closer to the camera than the limit.
};

/// The placement search for giants: it keeps to the grounding height, and marks points too near the camera.
namespace TransformationUtility_GiantAR {

QUORVA_ENUM(TranslationMode, Horizontal, Vertical, Any);

Placement GetBestPlacementPosition(Vec3 currentAnchorPosition, Vec2 screenPos, float groundingPlaneHeight,
                                   float hoverOffset, TranslationMode translationMode, HitFlags flags,
                                   bool isDistanceLimit, std::optional<Vec3> AnchorUpDir, float MinDistance);
bool IsPlaneTypeAllowed(TranslationMode translationMode, DetectedPlaneType planeType);
/// `desiredPosition` moved back to `maxTranslationDistance` from `currentPosition` when it is farther.
Vec3 LimitTranslation(Vec3 desiredPosition, Vec3 currentPosition, float maxTranslationDistance);

}  // namespace TransformationUtility_GiantAR

using TransformationUtility_GiantAR::TranslationMode;

/// Selects the giant on any touch that begins outside the interface, keeps the giant on its marker, and turns the
/// marker toward the camera.
class Giant_ManipulatorMgr final : public ar::MiniAnimal_ManipulatorMgr {
 public:
  void DeSelect() override;

  Ref<SceneObject> SelectionVisualization;  ///< The marker.
  Ref<Transform> Giant;                     ///< What is seen of the giant.
  Ref<Transform> Piv;                       ///< Turned toward the camera.
  Ref<Transform> target;
  Ref<Camera> MainCamera;

 private:
  void Awake() override;
  void Update() override;

  QUORVA_DESCRIBE(Giant_ManipulatorMgr, MiniAnimal_ManipulatorMgr, Fields(SelectionVisualization, Giant, Piv));
};

/// Drags a giant over the floor at its anchor's height, refusing points less than 3 m from the camera, and moves it
/// to a new anchor where the drag ends; a drag that ends off any plane glides it back.
/// The new anchor takes the giant's place among the old anchor's siblings, and the old one is destroyed.
class GiantAR_TranslationManipulator final : public ar::ManipulatorCustom {
 public:
  bool isMoving = false;
  bool isCanMovement = true;
  TranslationMode ObjectTranslationMode = TranslationMode::Horizontal;
  float MaxTranslationDistance = 0;
  Color Default_Color = Color::White();
  Color MoveLimitColor = Color(1, 0.27f, 0.22f, 1);
  AssetRef<Material> Mask;
  bool isHit = false;

 private:
  static constexpr float kPositionSpeed = 12;
  static constexpr float kDifferenceThreshold = 0.0001f;
  static constexpr float kMinDistance = 3;
  static constexpr float kHoverOffset = 0.03f;

  void Start() override;
  void Update() override;
  bool CanStartManipulationForGesture(ar::DragGestureCustom& gesture) override;
  void OnStartManipulation(ar::DragGestureCustom& gesture) override;
  void OnContinueManipulation(ar::DragGestureCustom& gesture) override;
  void OnEndManipulation(ar::DragGestureCustom& gesture) override;
  void SetColor(Color color);
  Quat RotationFor(Quat rotation) const;
  void Glide();

  bool m_IsActive = false;
  Vec3 m_DesiredAnchorPosition{};
  Vec3 m_DesiredLocalPosition{};
  Quat m_DesiredRotation{1, 0, 0, 0};
  float m_GroundingPlaneHeight = 0;
  std::optional<TrackableHit> m_LastHit;
  Ref<Giant_ManipulatorMgr> GiantMgr;

  QUORVA_DESCRIBE(GiantAR_TranslationManipulator, ManipulatorCustom,
                  Fields(isCanMovement, ObjectTranslationMode, Default_Color, MoveLimitColor, Mask));
};

/// Scales a giant under a pinch, elastic beyond its limits, which come from the authored values times `StartScale`.
class GiantAR_ScaleManipulator final : public ar::ManipulatorCustom {
 public:
  /// The scale for a ratio: 0 at `MinScale`, 1 at `MaxScale`, stretching softly beyond.
  float ScaleAt(float ratio) const;

  bool isScale = false;
  float StartScale = 1;
  float MinScale = 0.75f;
  float MaxScale = 1.75f;
  float TargetMinScale = 1;
  float TargetMaxScale = 1.5f;

 private:
  static constexpr float kElasticRatioLimit = 0.8f;
  static constexpr float kSensitivity = 0.75f;
  static constexpr float kElasticity = 0.15f;

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;
  bool CanStartManipulationForGesture(ar::PinchGestureCustom& gesture) override;
  void OnStartManipulation(ar::PinchGestureCustom& gesture) override;
  void OnContinueManipulation(ar::PinchGestureCustom& gesture) override;
  void OnEndManipulation(ar::PinchGestureCustom&) override { m_IsScaling = false; }
  float ScaleDelta() const;
  void Apply();
  void ReadRatio();

  float m_CurrentScaleRatio = 0;
  bool m_IsScaling = false;
  float authoredMin_ = 1;  ///< The authored limits, before `StartScale`.
  float authoredMax_ = 1.5f;

  QUORVA_DESCRIBE(GiantAR_ScaleManipulator, ManipulatorCustom,
                  Fields(StartScale, MinScale, MaxScale, TargetMinScale, TargetMaxScale));
};

/// Selects the giant on a tap on it, and deselects it on a tap that meets no plane; shows the marker at the floor.
class GiantAR_SelectionManipulator final : public ar::ManipulatorCustom {
 public:
  void OnElevationChanged(float elevation);
  void OnElevationChangedScaled(float scaledElevation);

  Ref<SceneObject> SelectionVisualization;

 private:
  void Awake() override;
  void Update() override;
  bool CanStartManipulationForGesture(ar::TapGestureCustom&) override { return true; }
  void OnEndManipulation(ar::TapGestureCustom& gesture) override;
  void PlaceMarker();

  float m_ScaledElevation = 0;
  Ref<Giant_ManipulatorMgr> GiantMgr;
  Mat4 lastPose_{};

  QUORVA_DESCRIBE(GiantAR_SelectionManipulator, ManipulatorCustom, Fields(SelectionVisualization));
};

}  // namespace quorva::giant
