/*
 * Parses and tests transition conditions, looks up states and parameters by name, and checks a
 * loaded machine's references. Lookups return an index or -1, and the checks fail on -1, so a
 * misspelt name surfaces on loading. An override controller copies its base's machine and keeps a
 * map from original clip names to replacements. Both kinds answer through the virtual ClipOf, so
 * the states themselves keep their original clips.
 */
#include "platform/animation/animator_controller.h"

#include <algorithm>

#include "platform/base/text.h"

namespace quorva {
namespace {

using Test = AnimatorCondition::Test;

/// In the order of `Test`.
constexpr std::array<std::string_view, 4> kSigns = {">", "<", "==", "!="};

template <class Named>
int IndexOf(const std::vector<Named>& list, std::string_view name) {
  const auto found = std::ranges::find(list, name, &Named::name);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

bool AnimatorCondition::HoldsFor(double value) const {
  if (test == Test::Greater) return value > operand;
  if (test == Test::Less) return value < operand;
  // Only Equal and NotEqual get here. For NotEqual with 2 against 2 this is true == false, so the
  // condition does not hold.
  return (value == operand) == (test == Test::Equal);
}

void Codec<AnimatorCondition>::Read(AnimatorCondition& condition, const Json& json, ReadContext&) {
  const std::string_view text = Trim(json.AsString());
  // "State == 2" holds neither ">" nor "<", so the third sign matches and gives test 2, Equal. The
  // index is cast to Test, which ties the order of kSigns to the enum.
  for (std::size_t test = 0; test < kSigns.size(); ++test) {
    const std::size_t sign = text.find(kSigns[test]);
    if (sign == text.npos) continue;
    const std::optional<float> operand = ParseNumber<float>(text.substr(sign + kSigns[test].size()));
    if (!operand) Fail("\"{}\" does not compare with a number", text);
    condition = {std::string(Trim(text.substr(0, sign))), static_cast<Test>(test), *operand};
    return;
  }
  // No sign was found, so this is a flag or trigger: "Turn" becomes Turn != 0 and "!Turn" becomes
  // Turn == 0. As an offset, negated counts as 1 and skips the mark.
  const bool negated = text.starts_with('!');
  condition = {std::string(text.substr(negated)), negated ? Test::Equal : Test::NotEqual, 0};
}

Json Codec<AnimatorCondition>::Write(const AnimatorCondition& condition) {
  const std::string_view sign = kSigns[static_cast<std::size_t>(condition.test)];
  return fmt::format("{} {} {}", condition.parameter, sign, static_cast<float>(condition.operand));
}

int AnimatorController::FindParameter(std::string_view name) const { return IndexOf(parameters_, name); }
int AnimatorController::FindState(std::string_view name) const { return IndexOf(states_, name); }

std::vector<AssetRef<AnimationClip>> AnimatorController::Clips() const {
  std::vector<AssetRef<AnimationClip>> clips;
  for (const AnimatorState& state : states_) {
    // Going through ClipOf makes an override controller list its replacements.
    const AssetRef<AnimationClip> clip = ClipOf(state);
    if (clip && std::ranges::count(clips, clip) == 0) clips.push_back(clip);
  }
  return clips;
}

void AnimatorController::CopyMachineOf(const AnimatorController& other) {
  parameters_ = other.parameters_;
  states_ = other.states_;
  anyState_ = other.anyState_;
}

void AnimatorController::AfterLoad() {
  Check(anyState_);
  for (const AnimatorState& state : states_) {
    Check(state.transitions);
    const std::string& speed = state.speedParameter;
    if (!speed.empty() && FindParameter(speed) < 0) Fail("there is no parameter \"{}\"", speed);
  }
}

void AnimatorController::Check(const std::vector<AnimatorTransition>& transitions) const {
  for (const AnimatorTransition& transition : transitions) {
    if (FindState(transition.to) < 0) Fail("there is no state \"{}\"", transition.to);
    for (const AnimatorCondition& condition : transition.when) {
      if (FindParameter(condition.parameter) < 0) Fail("there is no parameter \"{}\"", condition.parameter);
    }
  }
}

AnimatorOverrideController::AnimatorOverrideController(AssetRef<AnimatorController> base) : base_(std::move(base)) {
  AfterLoad();
}

void AnimatorOverrideController::AfterLoad() {
  // The base is let go of here, so overrides that it gets later do not reach this controller.
  const AssetRef<AnimatorController> base = std::exchange(base_, nullptr);
  if (base) CopyMachineOf(*base);
  if (const auto inherited = base.As<AnimatorOverrideController>()) {
    // TryAdd rather than assignment, so that an override of this controller's own wins over an
    // inherited one for the same slot.
    for (const auto& [slot, clip] : inherited->overrides_) overrides_.TryAdd(slot, clip);
  }
  // Checked last, because the states and parameters come from the base.
  AnimatorController::AfterLoad();
}

AssetRef<AnimationClip> AnimatorOverrideController::Clip(std::string_view slot) const {
  for (const AnimatorState& state : States()) {
    // Matched by the original clip's name, so a slot is still found after its clip has been
    // replaced.
    if (state.clip && state.clip->Name() == slot) return ClipOf(state);
  }
  return nullptr;
}

AssetRef<AnimationClip> AnimatorOverrideController::ClipOf(const AnimatorState& state) const {
  const AssetRef<AnimationClip>* const replacement = state.clip ? overrides_.Find(state.clip->Name()) : nullptr;
  // A slot that holds an absent clip falls back to the original, which is how SetClip with none
  // restores it.
  return replacement && *replacement ? *replacement : state.clip;
}

}  // namespace quorva
