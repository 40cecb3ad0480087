#pragma once

#include <vector>

#include "content/face/aquarium/aqua_animal_states.h"
#include "platform/animation/animation_clip.h"
#include "platform/scene/behaviour.h"

namespace quorva {
class Animator;
class AnimatorOverrideController;
}  // namespace quorva

namespace quorva::aquarium {

class AquaAnimalManager;

/// Beside the animal's animator: puts it in one of a few states, and plays a random interaction clip in the slot
/// "InteractionAnim".
///
/// The animator's controller has an integer "State", a float "MoveSpeed", a trigger "InteractionAnim" and a state
/// whose clip is named "InteractionAnim"; its intro clip ends with an event that calls `End_IntroAnimation`.
/// It gives the animator an override controller of its own when it wakes, which lives as long as this component holds
/// it.
class AquaAnimalAnimationController final : public Behaviour {
 public:
  /// "State" goes through 0 on each change; it stays 0 for INTERACTION, which the trigger starts.
  void Set_Animation(EAquaAnimalAnimState state);
  void Set_Parameter(const std::string& name, float value);

  void Start_InateractionAnim(Action onStart, Action onEnd);
  void End_InteractionAnim();
  void End_IntroAnimation();

  Ref<AquaAnimalManager> AnimalManager;  ///< Set by the manager when it wakes.
  std::vector<AssetRef<AnimationClip>> InteractionAnimClips;
  EAquaAnimalAnimState CurrentAnimState = EAquaAnimalAnimState::NONE;
  std::string InteractionClipName;

 private:
  void Awake() override;
  void OnEnable() override;

  void AddInteractionEndEvents();

  Ref<Animator> animator_;
  AssetRef<AnimatorOverrideController> overrideController_;
  Action onInteractionEnd;

  QUORVA_DESCRIBE(AquaAnimalAnimationController, Behaviour,
                  Fields(AnimalManager, InteractionAnimClips, CurrentAnimState, InteractionClipName),
                  Methods(End_InteractionAnim, End_IntroAnimation));
};

}  // namespace quorva::aquarium
