#pragma once

#include "ar/manipulation/manipulator.h"
#include "ar/manipulation/placement.h"
#include "platform/assets/template.h"
#include "platform/render/material.h"

namespace quorva::ar {

/// For a component that decides whether touches are meant for its object.
class ITouchSelector {
 public:
  virtual bool isSelect() const = 0;

 protected:
  ~ITouchSelector() = default;
};

/// Drags its own object, whose parent is its anchor, and replaces that anchor where the drag ends. A drag selects it
/// only while the `ITouchSelector` of its object agrees. It moves nothing before `Init`.
class TranslationManipulatorCustom final : public ManipulatorCustom {
 public:
  /// Puts a copy of the marker under the object's `FakeShadow`. The material is the marker's, and is changed in place.
  void Init(AssetRef<Template> selectionPrefab, AssetRef<Material> selectionMat);

  void Set_Visualization(bool isOn);
  void Set_VisualizationColor(Color color);

 private:
  void Update() override;
  void UpdatePosition();

  bool CanStartManipulationForGesture(DragGestureCustom& gesture) override;
  void OnStartManipulation(DragGestureCustom&) override;
  void OnContinueManipulation(DragGestureCustom& gesture) override;
  void OnEndManipulation(DragGestureCustom&) override;

  Ref<Transform> Anchor() const { return GetTransform()->Parent(); }
  void Reanchor();

  TransformationUtility_QuorvaAR::TranslationMode ObjectTranslationMode{};
  bool isUseVisualization = true;
  float MaxTranslationDistance = 3;
  bool isInit = false;
  bool m_IsActive = false;  ///< It is travelling.
  Vec3 m_DesiredLocalPosition;
  float m_GroundingPlaneHeight = 0;
  ARPlacement m_LastPlacement;
  Ref<SceneObject> SelectionVisualization;
  Color Default_Color = Color::White();
  Color MoveLimitColor{1, 0, 0};
  AssetRef<Material> Mask;
  bool isHit = false;
  Ref<ITouchSelector> mgr;
  HitFlags flags = HitFlags::PlaneWithinPolygon | HitFlags::PlaneWithinInfinity;

  QUORVA_DESCRIBE(TranslationManipulatorCustom, ManipulatorCustom,
                  Fields(ObjectTranslationMode, isUseVisualization, MaxTranslationDistance, flags));
};

}  // namespace quorva::ar
