/*
 * Splits a drag into two halves: the gesture callbacks pick a goal in the anchor's local space,
 * and the per-frame update glides the object toward it. While the finger moves, each search that
 * lands is kept, and its plane height feeds the next one. On release the kept landing becomes a
 * new anchor, and the goal becomes the anchor's origin, so the object settles there.
 */
#include "ar/manipulation/own_translation_manipulator.h"

#include "core/components/fake_shadow.h"
#include "platform/base/log.h"

namespace quorva::ar {

void TranslationManipulatorCustom::Init(AssetRef<Template> selectionPrefab, AssetRef<Material> selectionMat) {
  SelectionVisualization = Instantiate(selectionPrefab, GetComponentInChildren<core::FakeShadow>()->GetTransform());
  SelectionVisualization->GetTransform()->SetLocalPosition(Vec3(0));
  SelectionVisualization->GetTransform()->SetLocalRotation(Quat());
  Mask = std::move(selectionMat);
  isInit = true;
  mgr = GetComponent<ITouchSelector>();
  Set_Visualization(false);
}

void TranslationManipulatorCustom::Set_Visualization(bool isOn) {
  if (!SelectionVisualization) return LogInfo("SelectionVisualization is null");
  SelectionVisualization->SetActive(isOn);
}

void TranslationManipulatorCustom::Set_VisualizationColor(Color color) {
  if (!isUseVisualization || !Mask) return LogInfo("Mask Material is null");
  Mask->SetMainColor(color);
}

void TranslationManipulatorCustom::Update() {
  if (!isInit) return;
  ManipulatorCustom::Update();
  UpdatePosition();
}

void TranslationManipulatorCustom::UpdatePosition() {
  constexpr float k_DiffThreshold = 0.0001f;
  if (!m_IsActive) return;
  m_IsActive = !TransformationUtility_QuorvaAR::Glide(*GetTransform(), m_DesiredLocalPosition, k_DiffThreshold);
}

bool TranslationManipulatorCustom::CanStartManipulationForGesture(DragGestureCustom& gesture) {
  // RotationManipulatorCustom refuses a drag whose target is set, so claiming it here keeps the
  // object from turning while it moves.
  gesture.TargetObject = Owner();
  if (mgr && mgr->isSelect()) Select();
  return true;
}

void TranslationManipulatorCustom::OnStartManipulation(DragGestureCustom&) {
  Set_VisualizationColor(Default_Color);
  m_GroundingPlaneHeight = Anchor()->Position().y;
}

void TranslationManipulatorCustom::OnContinueManipulation(DragGestureCustom& gesture) {
  if (!isInit) return;
  m_IsActive = true;
  Set_Visualization(true);
  const ARPlacement placement = TransformationUtility_QuorvaAR::GetBestPlacementPosition({
      .currentAnchorPosition = Anchor()->Position(),
      .screenPos = gesture.Position(),
      .groundingPlaneHeight = m_GroundingPlaneHeight,
      .translationMode = ObjectTranslationMode,
      .flags = flags,
  });
  isHit = placement.PlacementPosition.has_value();
  Set_VisualizationColor(isHit ? Default_Color : MoveLimitColor);
  // A search can hover without landing: the object still follows the finger, in the limit colour,
  // while the last landing and height stay as they were.
  if (placement.HoveringPosition) m_DesiredLocalPosition = Anchor()->InverseTransformPoint(*placement.HoveringPosition);
  if (!isHit) return;
  m_LastPlacement = placement;
  m_GroundingPlaneHeight = placement.UpdatedGroundingPlaneHeight;
}

void TranslationManipulatorCustom::OnEndManipulation(DragGestureCustom&) {
  if (!isInit) return;
  if (isUseVisualization) {
    Set_VisualizationColor(Default_Color);
    Set_Visualization(false);
  }
  // If the last search found no landing, the old anchor stays, and the zero goal below brings the
  // object back to it.
  if (isHit) Reanchor();
  m_DesiredLocalPosition = Vec3(0);
  m_IsActive = true;
}

void TranslationManipulatorCustom::Reanchor() {
  // Fetched first, because Create_Anchor reparents this object and Anchor() would then return the
  // new one. The old anchor goes only once the object has left it.
  const Ref<Transform> old = Anchor();
  const Pose pose = m_LastPlacement.LandingPose(*old, MaxTranslationDistance);
  if (m_LastPlacement.Create_Anchor(pose, old->Parent(), GetTransform())) Destroy(old->Owner());
}

}  // namespace quorva::ar
