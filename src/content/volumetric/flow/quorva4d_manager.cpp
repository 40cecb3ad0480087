/*
 * Takes a node's records to a hologram that fades in on the floor's anchor. Records gather in the
 * data object, a content start turns the remembered ones into selected keys, and the video is set
 * at once if an anchor exists or else when the anchor message comes. The first video builds the
 * performer; a later one restages it and swaps the video between two fades. The selected keys hold
 * what the node asks for, while the current stage key holds what the performer was last given.
 */
#include "content/volumetric/flow/quorva4d_manager.h"

#include "ar/manipulation/mode_manager.h"
#include "ar/tracking/plane_manager.h"
#include "content/volumetric/flow/performer_placement.h"
#include "content/volumetric/flow/quorva4d_data.h"
#include "content/volumetric/staging/fades.h"
#include "content/volumetric/staging/staged_performer.h"
#include "core/bus/channels.h"
#include "core/logging/dev_tool.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/tween/shortcuts.h"
#include "shell/bridge/native_event_warpper.h"

namespace quorva::volumetric {
namespace {

using Bus = core::MessageCustomer_Base;
using core::C_ARPlaneTracking;
using core::DevTool::SystemErrorLog;
using core::DevTool::SystemLog;
using core::DevTool::SystemProcessLog;

constexpr std::string_view kCategory = "Quorva4DManager";

}  // namespace

void Quorva4DManager::SubscriptionBaseEventMessage(Bus& customer) {
  // The records are emptied before the base class subscribes, so none from an earlier round remain
  // when messages begin to arrive.
  if (ContentVOPData) ContentVOPData->InitContentData();
  QuorvaARVOPBehavior::SubscriptionBaseEventMessage(customer);
  customer.Subscription_EventMessage(C_ARPlaneTracking::Cb_AnchorCreated, this, &Quorva4DManager::AnchorCreated);
  customer.Subscription_EventMessage(core::C_Native::Cb_ContentSoundOn, this, &Quorva4DManager::VideoPlay);
  customer.Subscription_EventMessage(core::C_Native::Cb_ContentSoundOff, this, &Quorva4DManager::VideoPause);
}

void Quorva4DManager::ContentMainVOPConvert(const std::string&, const std::string&,
                                            const AssetRef<core::IVOPDataProperty>& vop) {
  if (vop && ContentVOPData) ContentVOPData->ConvertVOP(vop);
}

void Quorva4DManager::ContentStart(const std::string&, const std::string&, const std::string&) {
  if (!ContentVOPData) return;
  if (ContentVOPData->StageVOP) {
    selectedStageKey = ContentVOPData->StageVOP->QELdata;
    // With no performer yet this only leaves the key selected; VideoSetting calls it again once
    // the performer is made.
    StageSetting();
  }
  if (ContentVOPData->VideoVOP) {
    selectedVideoKey = ContentVOPData->VideoVOP->QELdata;
    ARSetting();
  }
  // Used up here, so a later node that brings no video or stage does not select this one's again.
  // The maps and the selected keys stay.
  ContentVOPData->VideoVOP = nullptr;
  ContentVOPData->StageVOP = nullptr;
}

void Quorva4DManager::VideoPlay() {
  if (current4DVideoObj) current4DVideoObj->Play();
}

void Quorva4DManager::VideoPause() {
  if (current4DVideoObj) current4DVideoObj->Pause();
}

void Quorva4DManager::StageSetting() {
  // currentStageKey is left alone while there is no performer, so the call after its creation
  // still sees a difference and applies the stage.
  if (!current4DVideoObj || selectedStageKey == currentStageKey) return;
  currentStageKey = selectedStageKey;
  const auto found = ContentVOPData->d_Stages.find(currentStageKey);
  current4DVideoObj->InitializeStage(found != ContentVOPData->d_Stages.end() ? found->second : nullptr);
  SystemProcessLog(kCategory, "Stage Setting Success");
}

void Quorva4DManager::ARSetting() {
  if (ar::QuorvaARPlaneManager::Anchor()) return VideoSetting();
  // The video is not set on this path; AnchorCreated does it later with the selectedVideoKey kept
  // until then.
  Bus::SendEventMessage(C_ARPlaneTracking::Req_StartPlaneTracking);
}

void Quorva4DManager::VideoSetting() {
  if (!ContentVOPData) return;
  const auto found = ContentVOPData->d_VideoPaths.find(selectedVideoKey);
  const std::string path = found != ContentVOPData->d_VideoPaths.end() ? found->second : "";
  // An unknown key and an empty stored path both end here, before a performer is made or the
  // playing one is touched.
  if (path.empty()) return SystemErrorLog(kCategory, "Current Node Video Path is null / Key: {}", selectedVideoKey);
  if (!current4DVideoObj) {
    CreatePerformer(path, selectedVideoKey);
    // The stage goes before the effects, because VFXSetting passes on the stage's animation and
    // audio only when currentStageKey is filled.
    StageSetting();
    VFXSetting();
    if (shell::NativeEventWarpper::IsSoundOn()) current4DVideoObj->Play();
    FadeIn();
  } else {
    // Stage and effects change at once, while ChangeVideo reopens the video only after the
    // hologram has faded out.
    StageSetting();
    VFXSetting();
    ChangeVideo(path);
  }
  Bus::SendEventMessage(core::C_ContentEvent::Req_CommonSpawnARSetting);
}

void Quorva4DManager::VFXSetting() {
  if (!current4DVideoObj) return;
  // Effects are looked up under the video's key, not the stage's: a Video and a VFX object that
  // both carry the key "A" belong together.
  const auto found = ContentVOPData->d_VFXs.find(selectedVideoKey);
  const Shared<Quorva4D_VFX_VOP> record = found != ContentVOPData->d_VFXs.end() ? found->second : nullptr;
  current4DVideoObj->InitializeVFX(record);
  if (!currentStageKey.empty()) {
    current4DVideoObj->SetStageAnimation(record ? record->stageAnimationKey : "");
    current4DVideoObj->SetStageAudio(record ? record->key : "");
  }
  SystemProcessLog(kCategory, "VFX Setting Success");
}

void Quorva4DManager::CreatePerformer(const std::string& path, const std::string& key) {
  // The light stays off while the performer is built and placed; AimLight switches it on again at
  // the end.
  if (DirectionalLight) DirectionalLight->SetActive(false);
  // A performer made anew, after the anchor was lost, has no stage yet, whatever the last one stood on.
  currentStageKey.clear();

  Ref<Transform> parent;
  if (const Ref<SceneObject> anchor = ar::QuorvaARPlaneManager::Anchor()) {
    parent = anchor->GetTransform();
  } else {
    SystemErrorLog(kCategory, "Plane tracking anchor is null");
    parent = GetTransform();
  }
  current4DVideoObj = InstantiatePerformer(Video_Prefab, parent);
  if (Manipulator_Prefab) {
    // The manipulator hangs below the performer, so destroying the performer's object removes it
    // as well.
    currentManipulator =
        Instantiate(Manipulator_Prefab, current4DVideoObj->GetTransform())->GetComponent<ar::ManipulationModeManager>();
    if (currentManipulator) currentManipulator->Set_ManipulatorTarget(current4DVideoObj->Owner());
  }
  current4DVideoObj->Open(path);
  StandOnAnchor(key);

  // Either material may be null. Without the hologram's, ChangeVideo swaps videos with no fade.
  PerformerMaterial = HologramMaterial(current4DVideoObj);
  ShadowMaterial = ShadowMaterialOf(current4DVideoObj);
  AimLight(DirectionalLight, current4DVideoObj);
}

void Quorva4DManager::StandOnAnchor(const std::string& key) {
  current4DVideoObj->GetTransform()->SetLocalPosition(Vec3(0));
  current4DVideoObj->GetTransform()->SetLocalRotation(Quat(1, 0, 0, 0));

  const auto info = ContentVOPData->d_VideoInfos.find(key);
  if (info != ContentVOPData->d_VideoInfos.end() && info->second) {
    SystemLog(kCategory, "Includes Quorva4D Object scale information.");
    // ObjectSize.y goes first and x second, the order in which the giant's manager passes its
    // greatest scale and then 1. Without a size record the scale is left as it is.
    if (currentManipulator)
      currentManipulator->Set_ScaleManipulator(info->second->ObjectSize.y, info->second->ObjectSize.x);
    current4DVideoObj->GetTransform()->SetLocalScale(Vec3(info->second->ObjectDefaultSize));
  }
}

void Quorva4DManager::AnchorCreated() {
  // A performer kept from a lost anchor comes back through the plane spawner, which places it as one of its own:
  // turned to the camera and at a distance scale. Stand it on the new anchor as it was made.
  if (current4DVideoObj && ContentVOPData) StandOnAnchor(selectedVideoKey);
  // With a performer kept, this takes the change branch and reopens its video through a fade;
  // without one, the performer is created now.
  VideoSetting();
}

void Quorva4DManager::FadeIn() {
  // Running fades are stopped first, as they would write the same values as the ones started
  // below.
  if (ShadowMaterial) KillTweens(ShadowMaterial);
  if (PerformerMaterial) KillTweens(PerformerMaterial);
  FadeValueInFromZero(PerformerMaterial);
  FadeAlphaInFromZero(ShadowMaterial);
}

void Quorva4DManager::ChangeVideo(const std::string& path) {
  // The reopening hangs on the end of the hologram's fade, so without that material there is
  // nothing to wait for and the swap is made directly.
  if (!PerformerMaterial) {
    current4DVideoObj->Close();
    current4DVideoObj->Open(path);
    return;
  }
  FadeAlphaOut(ShadowMaterial);
  KillTweens(PerformerMaterial);
  // This runs after the fade, when the performer may be gone, hence the second check. The path is
  // captured by value because the caller's string may no longer exist by then.
  const auto reopen = [this, path] {
    if (!current4DVideoObj) return;
    current4DVideoObj->Close();
    current4DVideoObj->Open(path);
    if (shell::NativeEventWarpper::IsSoundOn()) current4DVideoObj->Play();
    FadeValueIn(PerformerMaterial);
    FadeAlphaIn(ShadowMaterial);
  };
  TweenFloat(PerformerMaterial, "_Value", 0, kFadeOutSeconds).SetEase(Ease::Linear).OnComplete(Action(this, reopen));
}

void Quorva4DManager::ARObjectDestory(const std::string&) {
  Bus::SendEventMessage(C_ARPlaneTracking::Req_StopPlaneTracking);
  if (current4DVideoObj) {
    current4DVideoObj->Close();
    Destroy(current4DVideoObj->Owner());
  }
  current4DVideoObj = nullptr;
  currentManipulator = nullptr;
  PerformerMaterial = nullptr;
  ShadowMaterial = nullptr;
  // With all three keys empty and no performer, the next content starts from nothing and its stage
  // counts as new, even if its key equals the last one.
  currentStageKey.clear();
  selectedVideoKey.clear();
  selectedStageKey.clear();
  if (ContentVOPData) ContentVOPData->InitContentData();
  SystemProcessLog(kCategory, "Quorva4D Content Init");
}

}  // namespace quorva::volumetric
