/*
 * Holds back a trail content until its intro character has played. The content properties must
 * come first, because ContentStart reads the model and the intro data that they leave here.
 * ContentStart then either reports the intro complete and starts the content at once, or has the
 * character made and waits for the event in its outro, which ends in OnIntroEnd.
 */
#include "content/sitetour/trail/intro/bugaksan_intro_manager.h"

#include "ar/session/ar_camera_manager.h"
#include "ar/tracking/plane_manager.h"
#include "content/animals/ik/ik_controllers.h"
#include "content/sitetour/trail/animation/animation_event_controller.h"
#include "content/sitetour/trail/base/bugaksan_ar_content_manager.h"
#include "content/sitetour/trail/bridge/bugaksan_manager.h"
#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "shell/resources/content_ui_resource_manager.h"

namespace quorva::trail {

using Bus = core::MessageCustomer_Base;

// The model is made as a child of the preset, so moving, hiding or destroying the preset takes the
// character along. `preset` is written only once both templates are known to be there.
Ref<SceneObject> SpawnCharacter(const AssetRef<Template>& model, const BugaksanCharData& data, Ref<Transform> parent,
                                Ref<SceneObject>& preset) {
  if (!model || !data.animPresetPrefab) return nullptr;
  preset = Instantiate(data.animPresetPrefab, parent);
  const Ref<SceneObject> character = Instantiate(model, preset->GetTransform());
  character->SetName(model->Root()->Name());
  if (const Ref<Animator> animator = character->GetComponentInChildren<Animator>(Inactive::Include)) {
    animator->SetController(data.animatorController);
  }
  LogInfo("Intro LocalPos- {}", character->GetTransform()->LocalPosition().y);
  const Ref<Camera> camera = ar::ARCameraManager::ARCamera();
  // The character looks at the camera only if it has the IK controller on its root and there is an
  // AR camera at this moment; otherwise it plays without it.
  if (const Ref<animals::ModelIKController> ik = character->GetComponent<animals::ModelIKController>(); ik && camera) {
    ik->Start_IKSystem(camera->GetTransform());
  }
  return character;
}

void BugaksanIntroManager::ContentMainVOPConvert(const std::string&, const std::string&,
                                                 const AssetRef<core::IVOPDataProperty>& vop) {
  if (vop->VOPTag == CHAR_VOP_TAG) {
    loadedPrefab = vop->VOPData().Or<AssetRef<Template>>();
  } else if (vop->VOPTag == PRESET_VOP_TAG) {
    const auto record = vop.As<BugaksanCharacterDataVOPProperty>();
    // A record of another type clears the data, and the content then starts without an intro.
    introData = record ? std::optional(record->m_VOPData) : std::nullopt;
  }
}

void BugaksanIntroManager::ContentStart(const std::string& nodeType, const std::string&, const std::string&) {
  if (!arContentManager || !arContentManager->OwnsNode(nodeType)) return;
  if (!introData) {
    arContentManager->OnIntroComplete();
    return arContentManager->ARContentStart();
  }
  SpawnIntroCharacter();
  arContentManager->OnIntroStart(introChar);
}

void BugaksanIntroManager::SpawnIntroCharacter() {
  const Ref<SceneObject> anchor = ar::QuorvaARPlaneManager::Anchor();
  const Ref<Camera> camera = ar::ARCameraManager::ARCamera();
  // The floor's anchor comes first, then the AR camera; with neither, the preset is made without a
  // parent.
  const Ref<Transform> parent = anchor ? anchor->GetTransform() : camera ? camera->GetTransform() : nullptr;
  introChar = SpawnCharacter(loadedPrefab, *introData, parent, preset_);
  if (!introChar) return;
  // The events sit on the preset, not on the model. With the default data OnIntroEnd is called
  // 0.55 seconds into "Outro".
  if (const auto events = preset_->GetComponent<AnimationEventController>()) {
    events->Initialize();
    events->AddCustomEvent(introData->outroAnimName, introData->destroyTime, {this, &BugaksanIntroManager::OnIntroEnd});
  }
  preset_->SetActive(false);
  Bus::SendEventMessage(core::C_ARPlaneSpawn::Cb_ARSpawn, preset_);
}

void BugaksanIntroManager::OnDestroy() {
  // Needed when the content goes before the outro, or when OnIntroEnd kept the character.
  if (preset_) Destroy(preset_);
}

void BugaksanIntroManager::OnIntroEnd() {
  // A content test keeps the character even with `isDestroy`.
  if (isDestroy && !BugaksanManager::IsActiveContentTest()) Destroy(preset_);
  // No null check is needed: ContentStart returns without a content manager, so this event is
  // never registered without one. The intro is reported complete before the content starts, in the
  // same order as when there is no intro.
  arContentManager->OnIntroComplete();
  arContentManager->ARContentStart();
  if (uiManager) uiManager->SetActiveUI(true);
}

}  // namespace quorva::trail
