#pragma once

#include <map>
#include <set>
#include <string>

#include "content/animals/pet/motion_player.h"
#include "core/behaviour/quorva_ar_behavior.h"

namespace quorva::animals {

class AnimalAudioController;
class AnimationEffectController;
class AnimationPropController;

/// Plays motion sets on the animator beside it, with their props, effects and sounds. It puts a set's clips into the
/// slots of the base controller and writes the set's parameters; the controller does the rest, and events that are
/// added to the clips tell the player how far it has come.
/// It adds the prop and effect controllers beside itself where the model lacks them, and they go with the model. The
/// override controller that it gives the animator is its own, made anew by each `Set_AnimatorController`; the sets
/// are shared with whoever handed them over.
class OldAnimalAnimationController final : public core::QuorvaARBehavior, public IOldAnimalAnimationController {
 public:
  void Set_AnimatorController(const AssetRef<AnimatorController>& baseController) override;
  void Set_Animation(const Shared<AnimationSettingData>& settingData) override;
  bool IsContainsAnim(const std::string& name) const override { return addedAnimationDatasByName.Contains(name); }
  void Start_FallingAnimation(EAnimalFallingState state) override;
  void Confirm_RandomAnimation() override;
  void Start_RandomAnimation() override;
  void Start_Animation(const std::string& animationName, bool isRandom) override;
  void End_Animation() override;
  void Start_MoveControl() override;
  void End_MoveControl() override;

  float RandomAnimTerm = 5;  ///< Idle seconds before a random motion.

 private:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;
  void SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) override;
  void OnHostPause(Arguments args) { OnApplicationPause(args[0].Or<std::string>() == "y"); }

  // Called by the events that are added to the clips.
  void OnStartMotion(const std::string& name);
  void OnEndMotion(const std::string& name);
  void OnStartAnim(const std::string& key);
  void OnEndAnim(const std::string& clipNameAndKey);

  // Called by authored events.
  void OnStartMoveAnimation() { SetMoveable(true); }
  void OnIdleAnim() { SetMoveable(true); }

  void RegisterClip(const std::string& setName, const AnimationInfo& info);
  void FillSlot(const AnimationInfo& info);
  void StartSelected();
  bool WillReportItsEnd(const AnimationSettingData& set) const;
  Task EndLoop(AnimationInfo lastClip);
  void FinishAndGoOn();
  void RunNextStart() { std::exchange(onNextAnimStart, {})(); }
  void ResumeSelected();
  void ClearPropsAndEffects();
  bool IsPlaying(const std::string& name) const { return currentStartedData && currentStartedData->name == name; }
  Ref<AnimalManager> Facade() const;
  void SetMoveable(bool moveable);

  Ref<Animator> animator_;
  Ref<AnimationPropController> animationPropController;
  Ref<AnimationEffectController> animationEffectController;
  Ref<AnimalAudioController> animalAudioController;
  AssetRef<AnimatorOverrideController> overrideController;
  std::set<std::string> overrideClipNames;

  OrderedMap<std::string, Shared<AnimationSettingData>> addedAnimationDatasByName;
  OrderedMap<std::string, Shared<AnimationSettingData>> randomAnimationDatasByName;
  std::map<std::string, AnimationInfo> animationInfosByAnimKey;
  std::set<std::string> randomlyPlayedAnimNames;  ///< In this cycle.

  Shared<AnimationSettingData> currentStartedData;     ///< The set that is playing.
  Shared<AnimationSettingData> selectedAnimationData;  ///< The one started last; it resumes after an interruption.
  Action onNextAnimStart;                              ///< Waits for the playing set to end.
  TaskHandle endOfLoop_;
  std::string selectedAnimName;
  bool isAnimSelected = false;  ///< The playing or waiting set is the user's choice.
  bool isInfeasible = false;    ///< Move control is on.
  float animTimer = 0;

  QUORVA_DESCRIBE(OldAnimalAnimationController, QuorvaARBehavior,
                  Fields(RandomAnimTerm, animationPropController, animationEffectController),
                  Methods(OnStartMotion, OnEndMotion, OnStartAnim, OnEndAnim, OnStartMoveAnimation, OnIdleAnim));
};

}  // namespace quorva::animals
