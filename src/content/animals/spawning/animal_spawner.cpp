/*
 * Carries one animal from its node's records to the floor, while the derived class supplies the
 * records, the template and the poses through the virtual calls. Readying a node of the main type
 * drops the last animal and its records, so the new records have to arrive between `ContentReady`
 * and `ContentStart`, which refuses to go on without them. After that the two plane-spawn messages
 * drive the preview pose and the final turn to the user, all through the shared `animal_`.
 */
#include "content/animals/spawning/animal_spawner.h"

#include "ar/session/ar_camera_manager.h"
#include "core/behaviour/memory_release_controller.h"
#include "core/util/bones.h"
#include "platform/assets/resources.h"

namespace quorva::animals {

using core::C_ARPlaneSpawn;
using Bus = core::MessageCustomer_Base;

void AnimalSpawner::ContentReady(const std::string& nodeType, const std::string& nodeId) {
  if (nodeType != ContentMainType) return;
  ARObjectDestory(nodeId);
  currentMainNodeId = nodeId;
}

void AnimalSpawner::ContentStart(const std::string& nodeType, const std::string& nodeId, const std::string&) {
  // Both handlers go before the type check, so a start of another node type also ends this
  // spawner's interest in preview and placement messages.
  const Ref<Bus> customer = msgCustomer();
  customer->Unsubscribe_EventMessage(C_ARPlaneSpawn::Cb_OnPreviewSetting);
  customer->Unsubscribe_EventMessage(C_ARPlaneSpawn::Cb_ARPlaneSpawn);
  if (nodeType != ContentMainType) return;
  if (!HasAnimalRecord()) return LogError("The packages of node \"{}\" hold no animal", nodeId);

  customer->Subscription_EventMessage(C_ARPlaneSpawn::Cb_OnPreviewSetting, this, &AnimalSpawner::SetPreviewPose);
  customer->Subscription_EventMessage(C_ARPlaneSpawn::Cb_ARPlaneSpawn, this, &AnimalSpawner::SetAnimalViewDir);
  Create_CurrentAnimal();
  // Within this class only `SetAnimalViewDir` shows the animal again.
  animal_->SetActive(false);
  Bus::SendEventMessage(C_ARPlaneSpawn::Cb_ARSpawn, animal_);
  Bus::SendEventMessage(core::C_Native::Cb_OnSpawnSuccess, currentMainNodeId);
}

Ref<SceneObject> AnimalSpawner::Adopt(const AssetRef<Template>& prefab) {
  animal_ = Instantiate(prefab, GetTransform());
  animal_->SetName(prefab->Root()->Name());
  Bus::ImmediateSendEventMessage(C_ARPlaneSpawn::Req_ManipulatorCreate, animal_);
  return animal_;
}

void AnimalSpawner::SetPreviewPose() {
  if (animal_) PoseForPreview();
}

void AnimalSpawner::PoseBeforeCamera(Vec3 offset, Vec3 scale) {
  const Ref<Transform> camera = ar::ARCameraManager::ARCamera()->GetTransform();
  const Ref<Transform> animal = animal_->GetTransform();
  animal->SetPosition(camera->Position() + camera->TransformDirection(offset));
  animal->SetLocalScale(scale);
  animal->LookAt(camera->Position());
  // Only the yaw of the look-at is kept, so local angles of (30, 120, 0) become (0, 120, 0). The
  // position has to be set before the look-at, which depends on it.
  animal->SetLocalEulerAngles({0, animal->LocalEulerAngles().y, 0});
}

void AnimalSpawner::SetAnimalViewDir() {
  if (!animal_) return;
  const Ref<Transform> animal = animal_->GetTransform();
  // The projection drops the height difference: a camera at (1, 1.5, 2) and an animal at the
  // origin give the direction (1, 0, 2).
  animal->SetForward(
      ProjectOnPlane(ar::ARCameraManager::ARCamera()->GetTransform()->Position() - animal->Position(), kUp));
  animal_->SetActive(true);
  OnActiveShadow();
}

bool AnimalSpawner::SetPartActive(std::string_view name, bool active) {
  const Ref<Transform> part = core::UtilFunctions::RecursiveFindBoneEqual(animal_->GetTransform(), name);
  if (part) part->Owner()->SetActive(active);
  return static_cast<bool>(part);
}

void AnimalSpawner::ARObjectDestory(const std::string&) {
  constexpr bool kKeepStatusWatch = true;
  // The animal and the record copies go before the unload, since they still refer to the
  // template's assets.
  CurrentAnimalDataRelease();
  Bus::SendEventMessage(core::C_ARPlaneTracking::Req_StopPlaneTracking, kKeepStatusWatch);
  Bus::SendEventMessage(C_ARPlaneSpawn::Req_ARPlaneGuideDisable);
  Resources::UnloadUnused();
}

void AnimalSpawner::OnDestroy() {
  CurrentAnimalDataRelease();
  core::MemoryReleaseController::ReferenceRelease(this);
  Resources::UnloadUnused();
}

void AnimalSpawner::CurrentAnimalDataRelease() {
  // The member is emptied before the object is destroyed, so later messages find no animal and
  // return.
  Destroy(std::exchange(animal_, {}));
  ClearRecords();
}

}  // namespace quorva::animals
