#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/animation/animation_clip.h"

namespace quorva {

QUORVA_ENUM(ParameterType, Float, Int, Bool, Trigger);

struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::Float;
  double value = 0;  ///< At the start; 1 for true.

  QUORVA_DESCRIBE(AnimatorParameter, void, Fields(name, type, value));
};

/// Authored as text: "Speed > 0.1", "State == 2" (also < and !=), and for a flag or trigger "Turn" or "!Turn".
struct AnimatorCondition {
  enum class Test { Greater, Less, Equal, NotEqual };

  bool HoldsFor(double value) const;

  std::string parameter;
  Test test = Test::NotEqual;
  double operand = 0;
};

QUORVA_DECLARE_CODEC(AnimatorCondition);

struct AnimatorTransition {
  std::string to;
  std::vector<AnimatorCondition> when;  ///< All must hold. Taking the transition clears the triggers among them.

  /// In lengths of the clip. It is open from then on; but up to 1 in a looping state, only as each loop passes it.
  std::optional<float> exitTime;
  float duration = 0.2f;  ///< Of the cross-fade, in seconds.

  QUORVA_DESCRIBE(AnimatorTransition, void, Fields(to, when, exitTime, duration));
};

struct AnimatorState {
  std::string name;
  AssetRef<AnimationClip> clip;  ///< Without one, or with one of no length, the state lasts a second.
  bool loop = false;
  float speed = 1;
  std::string speedParameter;  ///< If named, multiplies the speed. Nothing plays backward.
  std::vector<AnimatorTransition> transitions;

  QUORVA_DESCRIBE(AnimatorState, void, Fields(name, clip, loop, speed, speedParameter, transitions));
};

/// A state machine of one layer, which starts in its first state. A name that it lacks is an error on loading.
///
///     {"$type": "AnimatorController",
///      "parameters": [{"name": "State", "type": "Int"}, {"name": "Wave", "type": "Trigger"}],
///      "states": [
///        {"name": "Idle", "clip": "pet.glb#Idle", "loop": true, "transitions": [{"to": "Slot", "when": ["Wave"]}]},
///        {"name": "Slot", "clip": {"name": "Motion"}, "transitions": [{"to": "Idle", "exitTime": 1}]},
///        {"name": "Walk", "clip": "pet.glb#Walk", "loop": true}],
///      "anyState": [{"to": "Walk", "when": ["State == 2"], "duration": 0.3}]}
///
/// Each frame the first open transition is taken, even during a cross-fade. Those of "anyState" come first, but lead
/// only to other states than the current one.
class AnimatorController : public Asset {
 public:
  const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
  const std::vector<AnimatorState>& States() const { return states_; }
  const std::vector<AnimatorTransition>& AnyStateTransitions() const { return anyState_; }

  /// -1 if there is none of that name.
  int FindParameter(std::string_view name) const;
  int FindState(std::string_view name) const;

  /// What is played for a state; it may be absent.
  virtual AssetRef<AnimationClip> ClipOf(const AnimatorState& state) const { return state.clip; }

  /// The clips that are played, each once, in the order of the states.
  std::vector<AssetRef<AnimationClip>> Clips() const;

 protected:
  void CopyMachineOf(const AnimatorController& other);
  void AfterLoad();

 private:
  void Check(const std::vector<AnimatorTransition>& transitions) const;

  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> anyState_;

  QUORVA_DESCRIBE(AnimatorController, Asset, Fields(parameters_, states_, anyState_));
};

/// Another controller's state machine with some clips replaced. A slot bears the name of its original clip.
///
///     {"$type": "AnimatorOverrideController", "base": "pet", "overrides": {"Motion": "pet.glb#Wave"}}
class AnimatorOverrideController final : public AnimatorController {
 public:
  AnimatorOverrideController() = default;

  /// Starts with the overrides of `base`, if it has any. Without a base it has no states.
  explicit AnimatorOverrideController(AssetRef<AnimatorController> base);

  /// What the slot holds now; absent if there is no such slot.
  AssetRef<AnimationClip> Clip(std::string_view slot) const;

  /// Takes effect at once, and resets nothing. An absent clip brings the original back; an unknown slot is harmless.
  void SetClip(const std::string& slot, AssetRef<AnimationClip> clip) { overrides_[slot] = std::move(clip); }

  AssetRef<AnimationClip> ClipOf(const AnimatorState& state) const override;

 private:
  void AfterLoad();

  AssetRef<AnimatorController> base_;  ///< Let go of once it has been copied.
  OrderedMap<std::string, AssetRef<AnimationClip>> overrides_;

  QUORVA_DESCRIBE(AnimatorOverrideController, AnimatorController, Fields(base_, overrides_));
};

}  // namespace quorva
