#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/sitetour/games/dog/dog_types.h"
#include "platform/animation/animator.h"
#include "platform/base/callback.h"
#include "platform/scene/behaviour.h"

namespace quorva::trail {
class AnimationEventController;
}

namespace quorva::games {

/// The dog's animation front, beside its animation-event controller. A requested state goes to the animator's
/// integer "State"; when a clip ends the dog returns to `Idle`, and while it idles it now and then plays one of its
/// acts ("Rand" 1 or 2 with the trigger "Action"). The starts and the ends of its clips are told on, with the state.
/// It makes nothing: the animator, its event controller and the two discs are the dog's, authored in its template,
/// and go with the dog.
class MilitaryDogAnimationController final : public Behaviour {
 public:
  void SetAnimState(EDogAnimState animState);
  void PlayAnimation();
  /// Back to the start of the "Intro" state, at once.
  void ResetAnim();

  /// None for a level outside the takes.
  std::optional<DiscAnimData> GetDiscAnimData(int level) const;
  const DiscAnimData& GetFailAnimData() const { return failAnimData; }
  /// 1 shows the disc in the dog's mouth and hides the thrown one; anything else the other way round.
  void SetActiveAnimDisc(int isActive);

  EDogAnimState CurAnimState() const { return curAnimState; }

  float actTimeTerm = 3;  ///< Seconds between acts.
  Ref<SceneObject> animDisc;
  Ref<SceneObject> playerDisc;
  DiscAnimData failAnimData;
  std::vector<DiscAnimData> discAnimDatas;  ///< One for each take.
  Callback<void(EDogAnimState)> onStartAnimationNotify;
  Callback<void(EDogAnimState)> onEndAnimationNotify;

 private:
  void Awake() override;
  void OnStartAnim(const std::string& animName);
  void OnEndAnim(const std::string& animName);
  void RestartRandomAct();
  Task RandomAct();

  Ref<Animator> animator;
  Ref<trail::AnimationEventController> animEventController;
  EDogAnimState curAnimState = EDogAnimState::None;
  TaskHandle coRandomAct;

  QUORVA_DESCRIBE(MilitaryDogAnimationController, Behaviour,
                  Fields(actTimeTerm, animDisc, playerDisc, failAnimData, discAnimDatas),
                  Methods(ResetAnim, SetActiveAnimDisc));
};

}  // namespace quorva::games
