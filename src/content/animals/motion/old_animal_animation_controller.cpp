/*
 * Runs motion sets by writing parameters to an animator and listening to events that it adds to
 * the clips. A request enters at Start_Animation: with nothing playing it goes straight to
 * StartSelected, otherwise it waits in onNextAnimStart while End_Animation winds the playing set
 * down. A one-shot set then reports its end through OnEndMotion, while a looping one is ended by
 * the EndLoop task. currentStartedData marks the player as busy throughout. Set_AnimatorController
 * must come before Set_Animation, because registering a clip looks into the override controller.
 */
#include "content/animals/motion/old_animal_animation_controller.h"

#include "content/animals/effects/animation_effect_controller.h"
#include "content/animals/motion/animal_audio_controller.h"
#include "content/animals/pet/animal_manager.h"
#include "content/animals/props/animation_prop_controller.h"
#include "core/util/animation_events.h"
#include "platform/base/text.h"

namespace quorva::animals {
namespace {

using core::C_Native;

constexpr float kSoundFadeSeconds = 0.1f;
constexpr float kLoopExitShare = 0.08f;  ///< Of its last clip, which a looping set plays before the next may start.

/// The clip is shared, and keeps the events of the first set that brought it.
void AddEventOnce(const AnimationInfo& info, const std::string& function, float time, const std::string& parameter) {
  if (core::UtilFunctions::IsNeedAnimationEventAdd(info.animationClip, function, info.clipName)) {
    info.animationClip->AddEvent({function, time, parameter});
  }
}

void ForEachChildClip(const AnimationSettingData& set, auto visit) {
  for (const ChildAnimationInfo& child : set.childAnimationInfos) std::ranges::for_each(child.animationInfos, visit);
}

}  // namespace

// Prop and effect controllers that are already assigned are kept; a missing one is looked up
// beside the animator before it is added.
void OldAnimalAnimationController::Awake() {
  animator_ = GetComponent<Animator>();
  if (!animationPropController) animationPropController = GetOrAddComponent<AnimationPropController>();
  if (!animationEffectController) animationEffectController = GetOrAddComponent<AnimationEffectController>();
}

void OldAnimalAnimationController::OnEnable() {
  QuorvaARBehavior::OnEnable();
  ResumeSelected();
}

void OldAnimalAnimationController::SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) {
  customer.Subscription_EventMessage(C_Native::Cb_ApplicationPause, this, &OldAnimalAnimationController::OnHostPause);
}

// The timer moves only while random motion is on, nothing plays and no user choice is in force.
// Otherwise it holds its value instead of starting over.
void OldAnimalAnimationController::Update() {
  if (!IsRandomMotion || isAnimSelected || currentStartedData) return;
  animTimer += Time::Delta();
  if (animTimer < RandomAnimTerm) return;
  animTimer = 0;
  Start_RandomAnimation();
}

void OldAnimalAnimationController::OnDisable() {
  QuorvaARBehavior::OnDisable();
  ClearPropsAndEffects();
}

void OldAnimalAnimationController::OnApplicationPause(bool paused) {
  animator_->speed = paused ? 0 : 1;
  if (animalAudioController) animalAudioController->SetPause(paused);
  animationEffectController->OnNativeApplicationPause(paused);
}

void OldAnimalAnimationController::Set_AnimatorController(const AssetRef<AnimatorController>& baseController) {
  if (InteractionAnimalManager) InteractionAnimalManager->SetAnimalAnimator(animator_);
  animalAudioController = GetComponent<AnimalAudioController>();

  overrideController = MakeAsset<AnimatorOverrideController>(baseController);
  overrideController->SetName("OverrideRunTimeController");
  // The names are gathered before any slot is overridden, so they are those of the base
  // controller's clips. FillSlot and WillReportItsEnd treat them as the list of slots that exist.
  overrideClipNames.clear();
  for (const AnimatorState& state : overrideController->States()) {
    if (state.clip) overrideClipNames.insert(state.clip->Name());
  }
  animator_->SetController(overrideController);
}

void OldAnimalAnimationController::Set_Animation(const Shared<AnimationSettingData>& settingData) {
  const AnimationSettingData& set = *settingData;
  // The first set under a name wins; a later one with the same name is dropped before it reaches
  // the props, events or effects.
  if (!addedAnimationDatasByName.TryAdd(set.name, settingData)) return;
  animationPropController->Set_Animation(set);

  if (!set.animationInfos.empty()) {
    const AnimationInfo& last = set.animationInfos.back();
    // The pair of motion events spans the whole set: the start sits at 0 on the first clip and the
    // end at the full length of the last. With a single clip both land on it. Child clips get only
    // the events for single clips.
    AddEventOnce(set.animationInfos.front(), "OnStartMotion", 0, set.name);
    AddEventOnce(last, "OnEndMotion", last.Length(), set.name);
  }
  for (const AnimationInfo& info : set.animationInfos) RegisterClip(set.name, info);
  ForEachChildClip(set, [&](const AnimationInfo& info) { RegisterClip(set.name, info); });
}

void OldAnimalAnimationController::RegisterClip(const std::string& setName, const AnimationInfo& info) {
  const std::string key = info.Key(setName);
  if (animationInfosByAnimKey.try_emplace(key, info).second) animationEffectController->Set_Animation(key, info);
  AddEventOnce(info, "OnStartAnim", 0, key);
  AddEventOnce(info, "OnEndAnim", info.Length(), info.clipName + "_" + key);

  // Only a slot that still holds an empty clip is filled at registration. One that is already
  // occupied is left alone until StartSelected puts the set's clips in.
  const AssetRef<AnimationClip> occupant = overrideController->Clip(info.clipName);
  if (occupant && occupant->IsEmpty()) FillSlot(info);
}

void OldAnimalAnimationController::FillSlot(const AnimationInfo& info) {
  if (!info.animationClip || !overrideClipNames.contains(info.clipName)) return;
  info.animationClip->legacy = false;
  overrideController->SetClip(info.clipName, info.animationClip);
}

void OldAnimalAnimationController::Start_FallingAnimation(EAnimalFallingState state) {
  // The number of the enum value goes straight to the animator, so renumbering the states changes
  // what the controller receives.
  animator_->SetInteger("FallingState", static_cast<int>(state));
}

// Takes in the trigger sets registered so far. Sets added later join only after another call, and
// repeated calls add nothing twice.
void OldAnimalAnimationController::Confirm_RandomAnimation() {
  for (const auto& [name, set] : addedAnimationDatasByName) {
    if (set->isTrigger) randomAnimationDatasByName.TryAdd(name, set);
  }
}

void OldAnimalAnimationController::Start_RandomAnimation() {
  if (currentStartedData || randomAnimationDatasByName.empty()) return;
  // Each set gets one turn per cycle. With three sets, the fourth call finds 3 names played out of
  // 3 and clears them. As played names come only from this map, at least one candidate is left
  // below.
  if (randomlyPlayedAnimNames.size() == randomAnimationDatasByName.size()) randomlyPlayedAnimNames.clear();

  std::vector<std::string> candidates;
  for (const auto& [name, set] : randomAnimationDatasByName) {
    if (!randomlyPlayedAnimNames.contains(name)) candidates.push_back(name);
  }
  const std::string& pick = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
  randomlyPlayedAnimNames.insert(pick);
  Start_Animation(pick, true);
}

void OldAnimalAnimationController::Start_Animation(const std::string& animationName, bool isRandom) {
  if (isInfeasible) return;
  if (!IsContainsAnim(animationName)) return LogWarning("\"{}\" has no motion \"{}\"", Name(), animationName);

  // Choosing the selected motion again switches it off. The name is then emptied, so the
  // StartSelected that follows has nothing to start and the playing set just ends.
  const bool cancels = !isRandom && animationName == selectedAnimName;
  if (cancels) {
    const std::string& nodeId = addedAnimationDatasByName.At(animationName)->nodeId;
    core::MessageCustomer_Base::SendEventMessage(C_Native::Cb_ToggleNodeCancel, nodeId);
  }
  isAnimSelected = !isRandom && !cancels;
  selectedAnimName = cancels ? "" : animationName;

  if (!currentStartedData) {
    StartSelected();
  } else if (isAnimSelected && IsPlaying(animationName)) {
    animTimer = 0;
    selectedAnimationData = nullptr;
  } else {
    // The start must be stored before End_Animation runs, since that may finish the set at once
    // and run the waiting start within the same call.
    onNextAnimStart = {this, &OldAnimalAnimationController::StartSelected};
    End_Animation();
  }
}

void OldAnimalAnimationController::StartSelected() {
  if (selectedAnimName.empty()) return;
  currentStartedData = selectedAnimationData = addedAnimationDatasByName.At(selectedAnimName);
  // A random motion leaves no name behind, so a user who then picks the same set is not taken to
  // be cancelling it.
  if (!isAnimSelected) selectedAnimName.clear();

  const AnimationSettingData& set = *currentStartedData;
  for (const AnimationInfo& info : set.animationInfos) {
    if (!overrideClipNames.contains(info.clipName)) {
      LogError("The motion \"{}\" does not fit \"{}\", which has no clip \"{}\"", set.name, Name(), info.clipName);
    }
    FillSlot(info);
  }
  ForEachChildClip(set, [&](const AnimationInfo& info) { FillSlot(info); });
  // The parameters come last, so that the slots hold this set's clips by the time the animator
  // reacts.
  set.startParamDatas.WriteTo(*animator_);
}

// Writing the end parameters only asks the animator to leave the set. A loop is finished by its
// task, at most one at a time; a one-shot stays current until its event arrives, or finishes here
// if that event cannot come.
void OldAnimalAnimationController::End_Animation() {
  if (!currentStartedData) return;
  const AnimationSettingData& set = *currentStartedData;
  set.endParamDats.WriteTo(*animator_);
  if (set.Loops()) {
    if (!endOfLoop_.IsRunning()) endOfLoop_ = StartTask(EndLoop(set.animationInfos.back()));
  } else if (!WillReportItsEnd(set)) {
    FinishAndGoOn();
  }
}

// The end event sits on the last clip, so it can fire only if that clip exists and the controller
// has a slot for it.
bool OldAnimalAnimationController::WillReportItsEnd(const AnimationSettingData& set) const {
  if (set.animationInfos.empty()) return false;
  const AnimationInfo& last = set.animationInfos.back();
  return last.animationClip && overrideClipNames.contains(last.clipName);
}

Task OldAnimalAnimationController::EndLoop(AnimationInfo lastClip) {
  animationPropController->End_Animation(lastClip.clipName);
  if (animalAudioController) animalAudioController->Stop_CurrentSound(kSoundFadeSeconds);
  co_await Seconds(lastClip.Length() * kLoopExitShare);
  FinishAndGoOn();
}

void OldAnimalAnimationController::FinishAndGoOn() {
  // Cleared before the waiting start runs, because StartSelected stores the next set here and a
  // later reset would wipe it.
  currentStartedData = nullptr;
  RunNextStart();
}

// Requests are refused from here until End_MoveControl, and a waiting start is dropped. The set
// started last is remembered, so that it can resume.
void OldAnimalAnimationController::Start_MoveControl() {
  isInfeasible = true;
  if (currentStartedData) currentStartedData->endParamDats.WriteTo(*animator_);
  onNextAnimStart = {};
  ClearPropsAndEffects();
}

void OldAnimalAnimationController::End_MoveControl() {
  isInfeasible = false;
  // A set that is not resumed would never report its end.
  if (!selectedAnimationData) currentStartedData = nullptr;
  ResumeSelected();
}

void OldAnimalAnimationController::ResumeSelected() {
  if (selectedAnimationData) selectedAnimationData->startParamDatas.WriteTo(*animator_);
}

void OldAnimalAnimationController::OnStartMotion(const std::string& name) {
  core::DevTool::SystemLog("Animation", "OnStartMotion : {}", name);
  if (!IsPlaying(name)) return;
  // Read before the listener runs, because OnMotion may call back into the player and change or
  // clear the current set.
  const bool standsStill = currentStartedData->isTrigger;
  OnMotion(name);
  animationPropController->Start_Animation(name);
  if (standsStill) SetMoveable(false);
}

void OldAnimalAnimationController::OnEndMotion(const std::string& name) {
  core::DevTool::SystemLog("Animation", "OnEndMotion : {}", name);
  animationPropController->End_Animation(name);
  if (isAnimSelected) {
    // A looping set sends this event on every pass, so it stays current and only gives a waiting
    // start its chance.
    if (IsPlaying(name) && !currentStartedData->Loops()) currentStartedData = nullptr;
    RunNextStart();
  } else {
    // End_Animation needs the current set, so it is cleared afterwards. The name is checked again
    // because the call may already have moved on to another set.
    End_Animation();
    if (IsPlaying(name)) currentStartedData = nullptr;
  }
}

void OldAnimalAnimationController::OnStartAnim(const std::string& key) {
  animationEffectController->Start_Animation(key);
  if (animalAudioController) animalAudioController->Start_Sound(key);

  const auto info = animationInfosByAnimKey.find(key);
  // A clip that uses IK clears the flag and one that does not sets it. An unknown key leaves it as
  // the previous clip did.
  if (info != animationInfosByAnimKey.end() && Facade()) Facade()->bUseAnimBone = !info->second.IsUseIK;
}

void OldAnimalAnimationController::OnEndAnim(const std::string& clipNameAndKey) {
  const std::vector<std::string> pieces = Split(clipNameAndKey, "_");
  // This piece is the set's name and not the key, so effects outlast their clip.
  if (pieces.size() > 1) animationEffectController->End_Animation(pieces[1]);
  // The first piece ends at the first underscore, so a clip named Idle_2 would count as Idle too.
  if (pieces[0] == "Idle" && !isAnimSelected) End_Animation();
}

void OldAnimalAnimationController::ClearPropsAndEffects() {
  if (animationPropController) animationPropController->Clear_Props();
  if (animationEffectController) animationEffectController->Clear_Effect();
}

Ref<AnimalManager> OldAnimalAnimationController::Facade() const {
  return InteractionAnimalManager ? InteractionAnimalManager->AnimalMgr() : nullptr;
}

void OldAnimalAnimationController::SetMoveable(bool moveable) {
  if (Facade()) Facade()->Set_Moveable(moveable);
}

}  // namespace quorva::animals
