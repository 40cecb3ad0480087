/*
 * Runs one controller as a stack of playbacks: the last is the current state, and those before it
 * are fading out beneath it. `Advance` picks a transition from the current state's new time, moves
 * each playback and collects its events, raises the fades, and enters the target state last. Time
 * is counted in clip lengths, so 2.25 means a quarter into the third loop. The first playback
 * keeps a weight of 1, which `DropHidden` relies on.
 */
#include "platform/animation/state_machine.h"

#include <algorithm>

namespace quorva {
namespace {

/// Frame times do not add up exactly, and a clip should not end a frame late for that.
double SnappedToLoop(double time) { return std::abs(time - std::round(time)) < 1e-6 ? std::round(time) : time; }

/// Bounds the work of a frame, whatever the speed and however long the fades.
constexpr double kMaxLoopsInAFrame = 8;
constexpr std::size_t kMaxPlaybacks = 8;

}  // namespace

StateMachine::StateMachine(AssetRef<AnimatorController> controller) : controller_(std::move(controller)) {
  for (const AnimatorParameter& parameter : controller_->Parameters()) parameters_.push_back(parameter.value);
  Enter(0, 0);
}

double StateMachine::Get(std::string_view parameter) const {
  const int index = controller_->FindParameter(parameter);
  return index < 0 ? 0 : parameters_[index];
}

void StateMachine::Set(std::string_view parameter, double value) {
  const int index = controller_->FindParameter(parameter);
  if (index < 0) return;
  const ParameterType type = controller_->Parameters()[index].type;
  parameters_[index] = type == ParameterType::Float ? value
                       : type == ParameterType::Int ? TruncateToInt(value)
                                                    : value != 0;
}

// A negative or NaN time starts at 0. Without a fade the new playback is opaque at once and
// `DropHidden` removes the rest. A ninth playback makes the second one opaque, so the oldest goes
// and eight remain.
void StateMachine::Enter(int state, float fadeSeconds, double time) {
  playbacks_.push_back({state, time > 0 ? std::min(time, 1e9) : 0, fadeSeconds, fadeSeconds > 0 ? 0.0f : 1.0f});
  if (playbacks_.size() > kMaxPlaybacks) playbacks_[1].weight = 1;
  DropHidden();
}

void StateMachine::Advance(float seconds, std::vector<AnimationEvent>& events) {
  // Chosen before anything moves, because `IsOpen` compares the current playback's old time with
  // the new one.
  const AnimatorTransition* const transition = FindOpenTransition(TimeAfter(playbacks_.back(), seconds));
  for (Playback& playback : playbacks_) {
    MoveTo(playback, TimeAfter(playback, seconds), transition || &playback != &playbacks_.back(), events);
    // A weight below 1 implies a fade longer than 0, so the division is sound.
    if (playback.weight < 1) playback.weight = Clamp01(playback.weight + seconds / playback.fadeSeconds);
  }
  DropHidden();
  if (!transition) return;
  Take(*transition);
  // The new state starts at 0 without a share of this frame's time; this call only fires its
  // events at 0.
  MoveTo(playbacks_.back(), 0, false, events);
}

AssetRef<AnimationClip> StateMachine::ClipOf(const Playback& playback) const {
  const AssetRef<AnimationClip> clip = controller_->ClipOf(StateOf(playback));
  return clip && !clip->legacy ? clip : nullptr;
}

float StateMachine::LengthOf(const Playback& playback) const {
  const AssetRef<AnimationClip> clip = ClipOf(playback);
  // Without a usable clip a length is 1 s, so times and exit times of such a state count seconds.
  return clip && clip->Length() > 0 ? clip->Length() : 1;
}

float StateMachine::ClipTimeOf(const Playback& playback) const {
  const double share =
      StateOf(playback).loop ? playback.time - std::floor(playback.time) : std::min(playback.time, 1.0);
  return static_cast<float>(share) * LengthOf(playback);
}

double StateMachine::TimeAfter(const Playback& playback, float seconds) const {
  const AnimatorState& state = StateOf(playback);
  const double speed = state.speed * (state.speedParameter.empty() ? 1 : Get(state.speedParameter));
  const double step = seconds * speed / LengthOf(playback);
  // A step that is zero, negative or NaN leaves the time alone. Half a second at speed 2 in a 4 s
  // clip adds 0.25. The maximum keeps snapping from turning time back.
  return step > 0 ? std::max(playback.time, SnappedToLoop(playback.time + std::min(step, kMaxLoopsInAFrame)))
                  : playback.time;
}

const AnimatorTransition* StateMachine::FindOpenTransition(double newTime) const {
  const AnimatorState& current = StateOf(playbacks_.back());
  for (const AnimatorTransition& transition : controller_->AnyStateTransitions()) {
    // Skipping the current state keeps a condition that stays true from restarting it every frame.
    if (transition.to != current.name && IsOpen(transition, newTime)) return &transition;
  }
  for (const AnimatorTransition& transition : current.transitions) {
    if (IsOpen(transition, newTime)) return &transition;
  }
  return nullptr;
}

bool StateMachine::IsOpen(const AnimatorTransition& transition, double newTime) const {
  if (const std::optional<float> exit = transition.exitTime) {
    const Playback& current = playbacks_.back();
    const bool eachLoop = StateOf(current).loop && *exit <= 1;
    // With an exit time of 0.75, a looping state opens on the step from 0.7 to 0.8, not from 0.8
    // to 0.9, and again from 1.7 to 1.8. Otherwise it stays open once the exit time is reached.
    if (newTime < *exit || (eachLoop && std::floor(newTime - *exit) == std::floor(current.time - *exit))) return false;
  }
  return std::ranges::all_of(transition.when, [&](const AnimatorCondition& c) { return c.HoldsFor(Get(c.parameter)); });
}

void StateMachine::Take(const AnimatorTransition& transition) {
  for (const AnimatorCondition& condition : transition.when) {
    const int index = controller_->FindParameter(condition.parameter);
    if (controller_->Parameters()[index].type == ParameterType::Trigger) parameters_[index] = 0;
  }
  Enter(controller_->FindState(transition.to), transition.duration);
}

/// A state that is being left plays out the events of its present loop, and begins no other.
void StateMachine::MoveTo(Playback& playback, double newTime, bool leaving, std::vector<AnimationEvent>& events) const {
  const double from = std::exchange(playback.time, newTime);
  const bool fresh = std::exchange(playback.fresh, false);
  const AssetRef<AnimationClip> clip = ClipOf(playback);
  if (!clip) return;

  const bool loops = StateOf(playback).loop;
  const double firstLoop = loops ? std::floor(from) : 0;
  // `lastLoop` freezes when leaving begins. Going from 1.7 to 2.3, a state being left fires an
  // event at 1.9 but not one at 2.1; a current state fires both.
  if (!leaving || fresh) playback.lastLoop = loops ? std::floor(leaving ? from : newTime) : 0;
  for (double loop = firstLoop; loop <= playback.lastLoop; ++loop) {
    for (const AnimationEvent& event : clip->Events()) {
      const double at = loop + Clamp01(event.time / LengthOf(playback));
      // The start is excluded unless fresh and the end included, so an event on a frame boundary
      // fires once.
      if ((at > from || (fresh && at == from)) && at <= newTime) events.push_back(event);
    }
  }
}

void StateMachine::DropHidden() {
  const auto opaque =
      std::find_if(playbacks_.rbegin(), playbacks_.rend(), [](const Playback& p) { return p.weight >= 1; });
  // The base of the next reverse iterator is the opaque playback itself, so it stays and those
  // beneath it go.
  playbacks_.erase(playbacks_.begin(), std::next(opaque).base());
}

}  // namespace quorva
