/*
 * Places a stage under its parent and runs its looping sound and its animation, skipping whichever
 * of the two has no component to play it.
 */
#include "content/volumetric/staging/stage_controller.h"

#include "core/logging/dev_tool.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"

namespace quorva::volumetric {

void Quorva4D_StageController::StageTransformInit(Ref<Transform> parent) {
  const Ref<Transform> transform = GetTransform();
  // Parenting comes first because keeping the world pose recomputes the local one; the values set
  // afterwards then put the stage at the parent's origin, unrotated and evenly scaled.
  transform->SetParent(parent, Keep::WorldPose);
  transform->SetLocalPosition(Vec3(0));
  transform->SetLocalRotation(Quat(1, 0, 0, 0));
  transform->SetLocalScale(Vec3(static_cast<float>(scale)));
}

void Quorva4D_StageController::StageAudioStart(const AssetRef<AudioClip>& clip) {
  core::DevTool::SystemLog("Quorva4D_StageController", "StageAudioSorce clip - {}",
                           clip ? AssetRef<Asset>(clip)->Name() : "");
  if (!StageAudio) return;
  StageAudio->loop = true;
  StageAudio->SetClip(clip);
  StageAudio->Play();
}

void Quorva4D_StageController::StageAudioStop() {
  if (!StageAudio) return;
  StageAudio->Stop();
  // Clearing the clip leaves the stopped source with no reference to it.
  StageAudio->SetClip(nullptr);
}

void Quorva4D_StageController::StageAnimationStart(const std::string& stateName) {
  if (StageAnimator) StageAnimator->Play(stateName.empty() ? DefaultAnimationStateName : stateName);
}

}  // namespace quorva::volumetric
