#pragma once

#include <string>
#include <vector>

#include "content/volumetric/staging/stage_records.h"
#include "core/behaviour/quorva_ar_vop_behavior.h"

namespace quorva {
class Animator;
}

namespace quorva::volumetric {

/// Gives the performer's animator the node's controller, and plays the transitions around a change of video: its
/// state "FadeIn" before the new video opens, "FadeOut" once it plays. The change goes on only when "FadeIn" ends.
/// It keeps the node's animation record, shared with its object, until it hands it to the performer or the node's AR
/// object is destroyed; the animator is the performer's, held weakly, and the fade is a task of this behaviour's.
class Quorva4D_AnimationBehavior final : public core::QuorvaARVOPBehavior {
  void SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) override;
  void ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                             const AssetRef<core::IVOPDataProperty>& vop) override;
  void ARObjectDestory(const std::string& nodeId) override;

  void OnSpawnTweeingAnimation(Arguments args);
  void OnChange4DObject(Arguments args);
  void OnVideoPlay(Arguments args);
  void OnSetAnimationFadeIn(Arguments args);

  /// Hands the record's controller, or the default, to the animator and the record to the performer.
  void HandOver(const Ref<class QuorvaAR4DCustom>& performer);
  void Fade(const std::string& state, Action completion, std::vector<Value> followUp);
  Task FadeStream(std::string state, Action completion, std::vector<Value> followUp);

  AssetRef<AnimatorController> DefaultAniamtor;
  Shared<Quorva4D_Animation_VOP> animationVOP;
  Ref<Animator> animator;
  TaskHandle fadeTask;

  QUORVA_DESCRIBE(Quorva4D_AnimationBehavior, QuorvaARVOPBehavior, Fields(DefaultAniamtor));
};

}  // namespace quorva::volumetric
