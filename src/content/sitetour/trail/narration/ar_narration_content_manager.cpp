/*
 * Runs a narration point from the guide's landing to the end of a narration. The properties fill
 * in the model, the preset data and the narration player's template, and StartContent builds the
 * scene from them. The guide's outro event then opens the spot markers, a tapped spot comes back
 * through StartNarration, and the sound's end completes the content. A clip with the right name
 * completes it too, by way of OnEndAnimation.
 */
#include "content/sitetour/trail/narration/ar_narration_content_manager.h"

#include "ar/session/ar_camera_manager.h"
#include "content/animals/ik/ik_controllers.h"
#include "content/sitetour/trail/animation/animation_event_controller.h"
#include "content/sitetour/trail/bridge/bugaksan_manager.h"
#include "platform/render/camera.h"
#include "shell/resources/content_sound_manager.h"

namespace quorva::trail {

using Bus = core::MessageCustomer_Base;

void NARSoundEventController::Awake() {
  groupName = "NAR";
  animEventController = GetComponentInChildren<AnimationEventController>(Inactive::Include);
}

void NARSoundEventController::DestroyNARSound() {
  // Destroys the object that carries each source, not just the component. Sources that have
  // already gone are skipped.
  for (const auto& [id, source] : spawnedSoundList) {
    if (source) Destroy(source->Owner());
  }
  spawnedSoundList = {};
}

void NARSoundEventController::Spawn(const std::string& soundId, Action onCompleted) {
  // The old narration is stopped before the lookup, so an unknown id leaves silence. It also keeps
  // the list at one entry at most.
  DestroyNARSound();
  const auto found = std::ranges::find(eventInfos, soundId, &shell::SpawnEntityEventInfo::eventId);
  if (found == eventInfos.end() || !shell::ContentSoundManager::Instance) return;
  FindParent(*found);
  const Ref<shell::Game_Audio> sound = shell::ContentSoundManager::Instance->PlaySound(
      groupName, found->uniqueId, found->creationParent, found->isCreationChild, !found->isVolatility);
  if (!sound) return;
  // The action is tied to the sound itself; when no sound is made, nothing calls it.
  if (onCompleted) sound->SetCompletedAction(std::move(onCompleted));
  if (animEventController && animEventController->GetAnimator()) {
    sound->SetSyncTargetAnimator(animEventController->GetAnimator());
  }
  spawnedSoundList[soundId] = sound->GetComponent<AudioSource>();
}

void ARNarrationContentManager::ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                                                      const AssetRef<core::IVOPDataProperty>& vop) {
  // The base class sees every property first, including those that this class does not use.
  BugaksanARContentManager::ContentMainVOPConvert(nodeType, nodeId, vop);
  if (vop->VOPTag == CHAR_VOP_TAG) {
    loadedModel = vop->VOPData().Or<AssetRef<Template>>();
  } else if (vop->VOPTag == PRESET_VOP_TAG) {
    const auto record = vop.As<BugaksanCharacterDataVOPProperty>();
    loadedPresetData = record ? std::optional(record->m_VOPData) : std::nullopt;
  } else if (vop->VOPTag == NAR_OBJ_TAG) {
    loadedNARPrefab = vop->VOPData().Or<AssetRef<Template>>();
  } else {
    // Other tags leave before the count, so `troLoadCnt` counts only the three kinds handled here.
    // StartContent does nothing while it is zero.
    return;
  }
  ++troLoadCnt;
}

void ARNarrationContentManager::StartContent() {
  if (troLoadCnt == 0) return;
  // Made before the check for a character, so the narration player exists even when the guide is
  // missing.
  if (loadedNARPrefab) {
    narEventController = Instantiate(loadedNARPrefab, GetTransform())->GetComponent<NARSoundEventController>();
  }
  if (!loadedPresetData || !loadedPresetData->animPresetPrefab) return LogError("The narration has no character");
  const Ref<SceneObject> preset = Instantiate(loadedPresetData->animPresetPrefab, GetTransform());
  animEventController = preset->GetComponent<AnimationEventController>();
  if (loadedModel) Instantiate(loadedModel, preset->GetTransform())->SetName(loadedModel->Root()->Name());

  if (animEventController) {
    if (const Ref<Animator> animator = animEventController->GetAnimator()) {
      // The animator gets its controller before Initialize and before the outro event is added, so
      // both work on an animator that already has its clips.
      animator->SetController(loadedPresetData->animatorController);
    }
    animEventController->endAnimEvent.Connect(this, &ARNarrationContentManager::OnEndAnimation);
    animEventController->Initialize();
    animEventController->AddCustomEvent(loadedPresetData->outroAnimName, loadedPresetData->destroyTime,
                                        {this, &ARNarrationContentManager::OnOutroEvent});
  }
  const Ref<Camera> camera = ar::ARCameraManager::ARCamera();
  // The search goes down from the preset because the IK controller may sit on the model, which was
  // put under it above.
  if (const auto ik = preset->GetComponentInChildren<animals::ModelIKController>(Inactive::Include); ik && camera) {
    ik->Start_IKSystem(camera->GetTransform());
  }
  preset->SetActive(false);
  Bus::SendEventMessage(core::C_ARPlaneSpawn::Cb_ARSpawn, preset);
}

void ARNarrationContentManager::OnEndAnimation(const std::string& endAnimName) {
  // Matches any part of the name, with case: "Guide_End" completes the content, "Blend" does not.
  // An empty `EndAnimName` would match every clip.
  if (endAnimName.find(EndAnimName) != std::string::npos) ARContentComplete();
}

void ARNarrationContentManager::OnOutroEvent() {
  if (BugaksanManager::IsActiveContentTest() || !spotUIController) return;
  spotUIController->Show_UI({this, &ARNarrationContentManager::StartNarration});
}

void ARNarrationContentManager::StartNarration(const Bug_SpotInfo& spotInfo) {
  if (!narEventController) return;
  // The spot's name id doubles as the sound's event id, so the player's event list needs an entry
  // under the same id.
  narEventController->SpawnSound(spotInfo.nameId, {this, &ARNarrationContentManager::ARContentComplete});
}

}  // namespace quorva::trail
