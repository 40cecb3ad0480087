/*
 * Spawns the aquarium's animal, places it before the face and shows it only while it should be
 * seen. The animal is made hidden when the water begins to rise; once the water is up, a task
 * waits for a tracked face and then places and shows it. From then on its visibility follows the
 * face tracking, until the water begins to fall. The animal and move data must have arrived before
 * a spawn, which otherwise logs an error and leaves things as they are.
 */
#include "content/face/aquarium/aqua_content_manager.h"

#include "content/face/aquarium/aqua_animal_manager.h"
#include "content/face/aquarium/aqua_animal_move_controller.h"
#include "content/face/aquarium/aqua_channels.h"
#include "content/face/controller/face_channels.h"
#include "core/util/component_copy.h"
#include "platform/assets/resources.h"
#include "platform/scene/instantiate.h"

namespace quorva::aquarium {
namespace {

using Bus = core::MessageCustomer_Base;
using namespace core::Channel;

constexpr std::string_view kCategory = "AquaContentManager";
constexpr float kBelowFace = 0.15f;  ///< Metres under the point before the face.

}  // namespace

void AquaContentManager::SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) {
  QuorvaARVOPBehavior::SubscriptionBaseEventMessage(customer);
  customer.Subscription_EventMessage(C_AQW::Cb_ChangedEffectState, this, &AquaContentManager::OnChangedEffectState);
  customer.Subscription_EventMessage(content::face::C_FAC::Cb_FaceTrackingChange, this,
                                     &AquaContentManager::OnFaceTrackingChange);
}

void AquaContentManager::ContentMainVOPConvert(const std::string&, const std::string&,
                                               const AssetRef<core::IVOPDataProperty>& vop) {
  if (!vop) return;
  if (vop->VOPTag == "AquaAnimal") animalData_ = vop->VOPData().To<AquaAnimalVOP>();
  if (vop->VOPTag == "AquaMoveData") moveData_ = vop->VOPData().To<AquaAnimalMoveData>();
}

void AquaContentManager::ContentStart(const std::string& nodeType, const std::string&, const std::string&) {
  Resources::UnloadUnused();
  // Spawns here only if the water is already up; otherwise the next rise does it.
  if (nodeType != ContentMainType || !isAnimalActivation) return;
  Spawn_Animal();
  StartIntro();
}

void AquaContentManager::ARObjectDestory(const std::string&) { DestroyAnimal(); }

void AquaContentManager::OnDisable() {
  // The data goes before the unload, so that it no longer holds its assets. A later spawn needs it
  // delivered again.
  animalData_.reset();
  moveData_.reset();
  DestroyAnimal();
  Resources::UnloadUnused();
  QuorvaARVOPBehavior::OnDisable();
}

void AquaContentManager::DestroyAnimal() {
  if (currentAnimal) Destroy(currentAnimal->Owner());
  currentAnimal = nullptr;
}

void AquaContentManager::Spawn_Animal() {
  if (!animalData_ || !moveData_) return core::DevTool::SystemErrorLog(kCategory, "Animal data is not loaded");
  if (!animalData_->AnimalPrefab) return core::DevTool::SystemErrorLog(kCategory, "AnimalPrefab is null");
  const Ref<SceneObject> animal = Instantiate(animalData_->AnimalPrefab, GetTransform());
  const Ref<AquaAnimalManager> manager = animal->GetComponent<AquaAnimalManager>();
  if (!manager || !manager->MoveController || !manager->AnimationController) {
    DestroyImmediate(animal);
    return core::DevTool::SystemErrorLog(kCategory, "{} has no AquaAnimalManager with its controllers",
                                         animalData_->AnimalPrefab->Name());
  }
  // The old animal goes only after the new one has passed the checks, so a faulty template leaves
  // the current one in place.
  DestroyAnimal();
  // Done before the animal gets a target, since the move stream derives its distances from these
  // values when it starts.
  core::UtilFunctions::CopyFieldInfos(Reflected(&*moveData_, TypeOf(typeid(AquaAnimalMoveData))),
                                      manager->MoveController->Reflect());
  animal->SetActive(false);
  currentAnimal = manager;
  // Sent last, when the animal is tuned and `currentAnimal` already points to it.
  Bus::SendEventMessage(C_ContentEvent::Req_CommonSpawnARSetting, animal);
}

void AquaContentManager::StartIntro() {
  // Replaces an intro that is still waiting for a face.
  currentEventCoroutine.Stop();
  currentEventCoroutine = StartTask(Start_Intro());
}

Task AquaContentManager::Start_Intro() {
  // Waits without a time limit, and goes straight on if a face is already tracked.
  co_await Until([this] { return isFaceTracking; });
  if (currentAnimal && FaceAnchor) {
    const Ref<SceneObject> animal = currentAnimal->Owner();
    const Ref<Transform> transform = animal->GetTransform();
    animal->SetActive(true);
    // The parent comes first, because the local position and angles below are meant relative to
    // the face.
    transform->SetParent(FaceAnchor);
    transform->SetLocalPosition({0, 0, animalData_ ? animalData_->SpawnDistance : 0});
    // Shifted in world space along the face's own up, so the drop follows a tilted head but not
    // the anchor's scale.
    transform->SetPosition(transform->Position() - FaceAnchor->Up() * kBelowFace);
    transform->SetLocalEulerAngles({0, -180, 0});
  }
  currentEventCoroutine = {};
}

void AquaContentManager::LateUpdate() {
  if (!currentAnimal || !isAnimalActivation) return;
  // During INTRO the animal stays active even if the face is lost, so the intro is not cut off.
  if (currentAnimal->CurrentAnimationState() == EAquaAnimalAnimState::INTRO) return;
  const Ref<SceneObject> animal = currentAnimal->Owner();
  // Hiding and showing pass through the animal's own activation handlers, which resume a pending
  // move and end a cut-off interaction.
  if (animal->ActiveSelf() != isFaceTracking) animal->SetActive(isFaceTracking);
}

void AquaContentManager::OnChangedEffectState(Arguments args) {
  if (args.size() < 2) return;
  const bool isOn = args[0].Or<bool>();
  const bool isDone = args[1].Or<bool>();
  if (!isOn) {
    // While this is false, `LateUpdate` does not bring the hidden animal back.
    isAnimalActivation = false;
    if (!isDone && currentAnimal) {
      currentAnimal->Owner()->SetActive(false);
      currentAnimal->Pause_PathMove();
    }
  } else if (!isDone) {
    // Activation stays off until the water is up, so a tracked face does not show the new animal
    // early.
    Spawn_Animal();
  } else {
    // A running intro goes on; the new one places the same animal again.
    currentEventCoroutine = StartTask(Start_Intro());
    isAnimalActivation = true;
  }
}

void AquaContentManager::OnFaceTrackingChange(Arguments args) {
  // A message without arguments leaves the last known state.
  if (!args.empty()) isFaceTracking = args[0].Or<bool>();
}

}  // namespace quorva::aquarium
