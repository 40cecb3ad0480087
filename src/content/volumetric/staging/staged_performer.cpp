/*
 * Surrounds a video performer with a stage, music, an effect sequence and a custom animation. The
 * Initialize methods keep shared records, and stage calls go through the controller on the current
 * stage object, so they do nothing while there is none. The player's hooks start and stop the
 * sequence and, on frame updates, set its time from the video frame. Stage objects are reused by
 * record until OnDestroy, whereas a sequence is built anew for each record given.
 */
#include "content/volumetric/staging/staged_performer.h"

#include "content/volumetric/staging/stage_controller.h"
#include "core/logging/dev_tool.h"
#include "platform/animation/animator.h"
#include "platform/animation/director.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/log.h"

namespace quorva::volumetric {
namespace {

constexpr double kSequenceFramesPerSecond = 30;
constexpr float kCustomFade = 0.3f;  ///< Of the state's length.

}  // namespace

Ref<Animator> QuorvaAR4DCustom::GetAnimator() {
  if (!animator) animator = GetComponent<Animator>();
  return animator;
}

Ref<Quorva4D_StageController> QuorvaAR4DCustom::StageController() const {
  return stage ? stage->GetComponent<Quorva4D_StageController>() : nullptr;
}

// Hooks.

Quorva4D_Interface* QuorvaAR4DCustom::PlayerHooks() {
  // The hooks do nothing while this is null, which is why each of them tests it first.
  hooks_.performer = Ref<QuorvaAR4DCustom>(this);
  return &hooks_;
}

void QuorvaAR4DCustom::Hooks::FrameUpdate() {
  if (performer) performer->UpdateTimeLine();
}

void QuorvaAR4DCustom::Hooks::Start_Stream() {
  if (!performer) return;
  performer->PlayTimeLine();
  performer->PlayAnimation();
}

void QuorvaAR4DCustom::Hooks::Ended_Stream() {
  if (performer) performer->StopTimeLine();
}

void QuorvaAR4DCustom::Hooks::Open() {
  if (performer) performer->GetAnimator();
}

void QuorvaAR4DCustom::UpdateTimeLine() {
  // Frame 45 gives 45 / 30 = 1.5 seconds. A record may lack a sequence, so the record alone does
  // not prove that there is a director.
  if (vfxVOP && timeline) timeline->SetTime(GetFrame() / kSequenceFramesPerSecond);
}

void QuorvaAR4DCustom::PlayTimeLine() {
  if (vfxVOP && timeline) timeline->Play();
}

void QuorvaAR4DCustom::StopTimeLine() {
  if (vfxVOP && timeline) timeline->Stop();
}

void QuorvaAR4DCustom::PlayAnimation() {
  const Ref<Animator> custom = GetAnimator();
  if (!custom || !custom->Controller() || !animationVOP) return;
  const AnimatorStateInfo state = custom->CurrentState();
  // A state of length 2 fades over 0.6; a length of 0 counts as 1 and gives 0.3, so the fade keeps
  // some length.
  custom->CrossFade("CustomAnimation", kCustomFade * (state.length > 0 ? state.length : 1));
  LogInfo("~~~PlayCustom");
}

// Stage.

void QuorvaAR4DCustom::HideStage() {
  if (!stage) return;
  stage->GetTransform()->SetParent(nullptr);
  stage->SetActive(false);
}

void QuorvaAR4DCustom::InitializeStage(const Shared<Quorva4D_Stage_VOP>& record) {
  if (!record) {
    stageVOP = nullptr;
    HideStage();
    stage = nullptr;
    return;
  }
  if (stage && !(record == stageVOP)) {
    HideStage();
    stageVOP = nullptr;
  }
  stageVOP = record;
  const auto known = std::find_if(stageList.begin(), stageList.end(), [&](const auto& e) { return e.first == record; });
  // An entry may hold no object, as when its record has no stageObj. It is then filled in place,
  // so a record has one entry at most.
  if (known != stageList.end() && known->second) {
    stage = known->second;
    stage->SetActive(true);
  } else {
    stage = record->stageObj ? Instantiate(record->stageObj) : nullptr;
    if (known != stageList.end()) {
      known->second = stage;
    } else {
      stageList.emplace_back(record, stage);
    }
  }
  // Reused stages need this too, because HideStage took them out from under the performer.
  if (const Ref<Quorva4D_StageController> controller = StageController()) {
    controller->StageTransformInit(GetTransform());
  }
}

void QuorvaAR4DCustom::SetStageAnimation(const std::string& stateName) {
  if (const Ref<Quorva4D_StageController> controller = StageController()) controller->StageAnimationStart(stateName);
}

void QuorvaAR4DCustom::SetStageAudio(const std::string& audioKey) {
  const Ref<Quorva4D_StageController> controller = StageController();
  if (!controller) return;
  if (audioKey.empty()) return controller->StageAudioStop();
  if (!stageVOP) return;
  for (const BgmData& entry : stageVOP->bgmList) {
    if (entry.key != audioKey) continue;
    constexpr std::string_view kCategory = "Quorva4DCustom";
    core::DevTool::SystemLog(kCategory, "SetAudio {}", audioKey);
    core::DevTool::SystemLog(kCategory, "bgmkey {}", entry.key);
    core::DevTool::SystemLog(kCategory, "bgmClip {}", entry.cilp ? AssetRef<Asset>(entry.cilp)->Name() : "");
    return controller->StageAudioStart(entry.cilp);
  }
}

// Effect sequence.

void QuorvaAR4DCustom::InitializeVFX(const Shared<Quorva4D_VFX_VOP>& record) {
  if (!record) {
    if (timeline) {
      timeline->Stop();
      Destroy(timeline->Owner());
    }
    timeline = nullptr;
    vfxVOP = nullptr;
    return;
  }
  vfxVOP = record;
  // Even the same record replaces its sequence. Clearing the reference next keeps a record without
  // timeLine from leaving the old director in use.
  if (timeline) Destroy(timeline->Owner());
  timeline = nullptr;
  if (record->timeLine) {
    const Ref<SceneObject> sequence = Instantiate(record->timeLine, GetTransform());
    timeline = sequence->GetComponent<Director>();
  }
}

void QuorvaAR4DCustom::OnDestroy() {
  // Hidden stages have no parent, so they would not go with the performer's object and are
  // destroyed here one by one.
  for (auto& [record, object] : stageList) {
    if (object) Destroy(object);
  }
  stageList.clear();
  stage = nullptr;
  Quorva4D_Player::OnDestroy();
}

}  // namespace quorva::volumetric
