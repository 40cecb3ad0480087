/*
 * Places objects before the camera or on the main anchor, and keeps them when that anchor is lost.
 * PlaneSpawnStart queues an object in spawnTargets and either places it straight away or asks for
 * a plane search, by default with a preview meanwhile. Cb_AnchorCreated then leads to
 * SpawnForAnchor, which empties the queue and the kept objects and sends each to Land, to
 * PlaceAtOnce or back to its old offset. OnAnchorDestroy fills the kept objects from the anchor's
 * children, so it has to run while the anchor still exists.
 */
#include "ar/tracking/plane_spawner.h"

#include "ar/manipulation/manipulator_type.h"
#include "ar/session/ar_camera_manager.h"
#include "ar/tracking/plane_manager.h"
#include "core/bus/channels.h"
#include "core/bus/native_channel.h"
#include "core/ui/resizing_ui_for_notch.h"
#include "platform/reflect/type_builder.h"
#include "platform/render/camera.h"
#include "platform/tween/shortcuts.h"

namespace quorva::ar {
namespace {

using Bus = core::MessageCustomer_Base;
using core::C_ARPlaneSpawn;
using core::C_ARPlaneTracking;
using core::C_Native;
using core::C_Photography;

constexpr float kLandingSeconds = 1;
constexpr float kGuideMoveSeconds = 0.1f;
constexpr float kCanvasHeight = 1920;

/// For an object without a record.
SpawnPoseData DefaultPose(float maxScale) {
  // The preview passes 1 as maxScale and the anchor passes 2, so the limits sent to the
  // manipulators widen once the object has an anchor.
  SpawnPoseData pose;
  pose.previewDistance = pose.maxDistance = 1.5f;
  pose.previewScale = 1;
  pose.minScale = 0.1f;
  pose.maxScale = maxScale;
  return pose;
}

Ref<Transform> Eye() { return ARCameraManager::ARCamera()->GetTransform(); }

void LockTranslation(bool lock) {
  Bus::ImmediateSendEventMessage(C_ARPlaneSpawn::Req_ManipulatorLock, lock, EManipulatorType::T);
}

void LimitScale(const SpawnPoseData& pose) {
  Bus::ImmediateSendEventMessage(C_ARPlaneSpawn::Req_SetManipulatorScale, pose.maxScale, pose.minScale);
}

}  // namespace

void PlaneSpawner::Awake() {
  guideText->SetText(core::GlobalText(guideTextId));
  SetSquareBottomHeight();
  ARPlaneGuideDisable();
}

void PlaneSpawner::SubscriptionBaseEventMessage(Bus& customer) {
  using Self = PlaneSpawner;
  QuorvaARVOPBehavior::SubscriptionBaseEventMessage(customer);
  customer.Subscription_EventMessage(C_ARPlaneSpawn::Cb_ARSpawn, this, &Self::PlaneSpawnStart);
  customer.Subscription_EventMessage(C_ARPlaneSpawn::Req_ARPlaneGuideDisable, this, &Self::ARPlaneGuideDisable);
  customer.Subscription_EventMessage(C_ARPlaneSpawn::Req_SetPreviewObjectScaleInfo, this,
                                     &Self::SetPreviewObjectScaleInfo);
  customer.Subscription_EventMessage(C_ARPlaneTracking::Req_AnchorDestory, this, &Self::OnAnchorDestroy);
  customer.Subscription_EventMessage(C_ARPlaneTracking::Cb_AnchorCreated, this, &Self::SpawnForAnchor);
  customer.Subscription_EventMessage(C_Photography::Cb_EndResolutionChange, this, &Self::SetSquareBottomHeight);
}

void PlaneSpawner::SetSquareBottomHeight() {
  using core::CameraResolutionMode;
  // The ratio becomes canvas units: 0.05 gives 96. In square mode the text must also clear the
  // square's bottom height, so the larger of the two counts.
  float height = core::ResizingUIForNotch::NativeBottomRatio() * kCanvasHeight;
  const auto mode = Bus::SendUniqueEventMessage<CameraResolutionMode>(C_Photography::Req_U_GetResolutionMode);
  if (mode == CameraResolutionMode::Square) {
    height = std::max(height, Bus::SendUniqueEventMessage<float>(C_Photography::Req_U_GetSquareBottomH));
  }
  TweenAnchoredPositionY(guideText->GetComponent<RectTransform>(), height, kGuideMoveSeconds);
}

void PlaneSpawner::ContentMainVOPConvert(const std::string&, const std::string&,
                                         const AssetRef<core::IVOPDataProperty>& vop) {
  if (vop->VOPTag != "SpawnPoseInfo") return;
  const auto text = vop->VOPData().As<std::string>();
  // Only a text that differs from the last one raises the flag, so loading the same data again
  // lets GetSpawnScale keep the user's scale.
  if (std::exchange(loadedPoseData, text) != text) isPoseDataChanged = true;
  const auto info = FromJson<SpawnPoseDataJson>(Json::Parse(text), vop->VOPName);
  if (!info.spawnPoseDatas) return;
  spawnPoseDatas.clear();
  for (const SpawnPoseData& pose : *info.spawnPoseDatas) spawnPoseDatas.TryAdd(pose.targetName, pose);
}

void PlaneSpawner::PlaneSpawnStart(Arguments args) {
  const auto target = args[0].Or<Ref<SceneObject>>();
  if (!target) return;
  if (isAlwaysTargetListClear) spawnTargets.clear();
  spawnTargets.push_back(target->GetTransform());
  isRotate = args.Flag(1);

  const bool anchored = static_cast<bool>(QuorvaARPlaneManager::Anchor());
  // Decides between the two ways in SpawnForAnchor: true makes the object land from its preview,
  // false places it at once.
  isPreviewSpawned = isPreviewSpawn && !anchored;
  guideText->Owner()->SetActive(true);
  Bus::ImmediateSendEventMessage(C_ARPlaneSpawn::Req_ARIndicatorSetTarget, target);
  // Hidden until SetPreviewPose or SpawnForAnchor has posed it; without a preview it stays so
  // while the search runs.
  target->SetActive(false);
  if (anchored) return SpawnForAnchor();
  if (isPreviewSpawned) SetPreviewPose(target->GetTransform());
  Bus::SendEventMessage(C_ARPlaneTracking::Req_StartPlaneTracking, isPreviewSpawned);
}

void PlaneSpawner::SetPreviewPose(Ref<Transform> target) {
  const SpawnPoseData* const record = FindByObjectName(spawnPoseDatas, target->Name());
  const SpawnPoseData pose = record ? *record : DefaultPose(1);
  LimitScale(pose);
  LockTranslation(true);

  const Pose eye = Eye()->WorldPose();
  target->SetPosition(eye.position + eye.Forward() * pose.previewDistance);
  target->SetLocalScale(GetSpawnScale(pose.previewScale));
  target->LookAt(eye.position);
  KeepOnlyYaw(*target);

  Bus::SendEventMessage(C_ARPlaneSpawn::Cb_OnPreviewSetting, target->Owner());
  SetContentActivate(true);
  target->Owner()->SetActive(true);
}

void PlaneSpawner::SpawnForAnchor() {
  if (spawnTargets.empty() && respawnTargetOffsetDict.empty()) return;
  const Ref<SceneObject> anchor = QuorvaARPlaneManager::Anchor();
  if (!anchor) return;  // Lost again before the news of it arrived; all wait for the next.

  // Both stores are emptied before their objects are handled, so a second call finds nothing to do
  // and no object is placed twice.
  std::vector<Ref<Transform>> targets = std::exchange(spawnTargets, {});
  // Only a waiting object stands in the preview pose and may land from it; an object kept from the lost anchor was
  // deactivated there, and the landing would leave it so.
  const std::size_t waiting = targets.size();
  for (const auto& [kept, offset] : std::exchange(respawnTargetOffsetDict, {})) {
    if (usePoseResetAtRespawn) {
      targets.push_back(kept);
    } else if (kept) {
      kept->SetParent(anchor->GetTransform());
      kept->SetLocalPosition(offset.position);
      kept->SetLocalRotation(offset.rotation);
      kept->Owner()->SetActive(true);
    }
  }
  for (std::size_t i = 0; i < targets.size(); ++i) {
    const Ref<Transform> target = targets[i];
    if (!target) continue;
    const float scale = ScalingForCamDistance(*target, *anchor->GetTransform());
    target->SetParent(anchor->GetTransform());
    // The exchange lets only the first live waiting object land; later ones are placed at once. A
    // kept object stops at the index test and leaves the flag alone.
    const bool lands = i < waiting && std::exchange(isPreviewSpawned, false);
    lands ? Land(target, scale) : PlaceAtOnce(target, scale);
  }
  SetContentActivate(true);
  ARPlaneGuideDisable();
}

// The target is already a child of the anchor, so moving its local position to zero ends on the
// anchor. The lock set in SetPreviewPose is released only at the end, so that a drag does not
// compete with the movement, and listeners hear of the landing when the object has arrived.
void PlaneSpawner::Land(Ref<Transform> target, float scale) {
  const auto announce = [object = target->Owner()] {
    LockTranslation(false);
    Bus::SendEventMessage(C_ARPlaneSpawn::Cb_ARLandingObject, object);
    Bus::SendEventMessage(C_ARPlaneSpawn::Cb_ARPlaneSpawn, object);
  };
  TweenLocalPosition(target, Vec3(0), kLandingSeconds).SetEase(Ease::InQuad).OnComplete({this, announce});
  TweenScale(target, Vec3(scale), kLandingSeconds).SetEase(Ease::InQuad);
}

void PlaneSpawner::PlaceAtOnce(Ref<Transform> target, float scale) {
  target->SetLocalScale(GetSpawnScale(scale));
  if (const SpawnPoseData* const record = GetPoseData(target->Name()); record && record->customScale != Vec3(0)) {
    target->SetLocalPosition(record->anchorOffsetPos);
    target->SetLocalEulerAngles(record->anchorOffsetAngles);
    target->SetLocalScale(record->customScale);
  } else {
    target->LookAt(Eye()->Position());
    target->SetLocalPosition(Vec3(0));
    KeepOnlyYaw(*target);
  }
  target->Owner()->SetActive(true);
  Bus::SendEventMessage(C_ARPlaneSpawn::Cb_ARPlaneSpawn, target->Owner());
}

// Drops the tilt that LookAt gives when the camera is higher or lower than the object. With
// isRotate a yaw of 30 becomes 210.
void PlaneSpawner::KeepOnlyYaw(Transform& target) const {
  target.SetLocalEulerAngles({0, target.LocalEulerAngles().y + (isRotate ? 180 : 0), 0});
}

void PlaneSpawner::OnAnchorDestroy() {
  const Ref<SceneObject> anchor = QuorvaARPlaneManager::Anchor();
  if (!anchor || anchor->GetTransform()->ChildCount() == 0) return;
  // The loop runs over a copy, because SetParent changes the anchor's children. The local pose is
  // read before that call, since afterwards it would be relative to the spawner. The new parent
  // keeps the object from being destroyed along with the anchor.
  const std::vector<Ref<Transform>> children = anchor->GetTransform()->Children();
  for (const Ref<Transform> child : std::vector(children.rbegin(), children.rend())) {
    respawnTargetOffsetDict[child] = {child->LocalPosition(), child->LocalRotation()};
    child->Owner()->SetActive(false);
    child->SetParent(GetTransform());
  }
  SetContentActivate(false);
}

void PlaneSpawner::SetContentActivate(bool active) const {
  if (!isActiveEventEnabeld) return;
  Bus::SendEventMessage(active ? C_Native::Cb_OnContentActivate : C_Native::Cb_OnContentDeactivate);
}

// "cat_1(Clone)" is looked up as "cat_1" and then, through FindByObjectName, as "cat".
const SpawnPoseData* PlaneSpawner::GetPoseData(std::string_view name) const {
  return FindByObjectName(spawnPoseDatas, name.substr(0, name.find("(Clone)")));
}

// The scale grows with the camera's distance from the anchor up to maxScale, and a result below
// minScale is raised to it. With the default record, 0.75 m gives 2 * 0.75 / 1.5 = 1, 3 m gives 2,
// and 0.03 m gives 0.1 instead of 0.04.
float PlaneSpawner::ScalingForCamDistance(const Transform& target, const Transform& anchor) const {
  const SpawnPoseData* const record = GetPoseData(target.Name());
  const SpawnPoseData pose = record ? *record : DefaultPose(2);
  LimitScale(pose);
  // There is no distance to divide by here, so the full scale is used.
  if (pose.maxDistance <= 0) return pose.maxScale;
  const float distance = Distance(Eye()->Position(), anchor.Position());
  return std::max(pose.maxScale * std::min(distance / pose.maxDistance, 1.0f), pose.minScale);
}

// The first call after new pose data takes the given scale and clears the flag; later calls prefer
// what Req_SetPreviewObjectScaleInfo left. With 0.6 stored and an origin of 1, two calls give 1
// and then 0.6.
Vec3 PlaneSpawner::GetSpawnScale(float origin) {
  return Vec3(std::exchange(isPoseDataChanged, false) ? origin : previewScaleInfo.value_or(origin));
}

}  // namespace quorva::ar
