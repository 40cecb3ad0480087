#pragma once

#include <string>

#include "platform/assets/asset.h"
#include "platform/scene/behaviour.h"

namespace quorva {
class Animator;
class AudioClip;
class AudioSource;
}  // namespace quorva

namespace quorva::volumetric {

/// The root of a stage object: seats the stage under its performer, and plays its music and its animation.
/// The performer makes each stage once per record, hides it at the scene's root between uses, and destroys it with
/// itself; the audio source and animator are the stage's own.
class Quorva4D_StageController final : public Behaviour {
 public:
  /// Under `parent`, at its origin, unturned, at `scale` on all three axes.
  void StageTransformInit(Ref<Transform> parent);
  /// Loops the clip in place of what played before.
  void StageAudioStart(const AssetRef<AudioClip>& clip);
  void StageAudioStop();
  /// An empty name plays `DefaultAnimationStateName`.
  void StageAnimationStart(const std::string& stateName);

  Ref<AudioSource> StageAudio;
  Ref<Animator> StageAnimator;
  std::string DefaultAnimationStateName;
  int scale = 1;

 private:
  QUORVA_DESCRIBE(Quorva4D_StageController, Behaviour,
                  Fields(StageAudio, StageAnimator, DefaultAnimationStateName, scale),
                  Methods(StageAudioStop, StageAnimationStart));
};

}  // namespace quorva::volumetric
