/*
 * Keeps a playback time and turns it into poses and active flags through one output per track.
 * Outputs are built at the first evaluation and remember what to restore; Release puts it back and
 * drops them. Evaluate walks tracks and outputs by the same index, so outputs must go whenever the
 * timeline changes. Targets can run code that calls back into the director, which shapes the order
 * of steps here.
 */
#include "platform/animation/director.h"

#include <cmath>

#include "platform/animation/animation_system.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"

namespace quorva {

void Director::SetTimeline(AssetRef<Timeline> timeline) {
  if (timeline == timeline_) return;
  // Must precede the assignment, since the outputs belong to the old timeline's tracks.
  Stop();
  timeline_ = std::move(timeline);
}

Ref<SceneThing> Director::GetBinding(std::string_view track) const {
  const Ref<SceneThing>* const bound = bindings_.Find(track);
  return bound ? *bound : nullptr;
}

void Director::SetBinding(const std::string& track, Ref<SceneThing> target) { bindings_[track] = target; }

void Director::SetTime(double seconds) {
  // NaN would pass through the clamp, as its comparisons are all false.
  if (!std::isfinite(seconds)) Fail("a director's time must be a number, not {}", seconds);
  time_ = std::clamp(seconds, 0.0, Duration());
}

void Director::Play() {
  if (time_ >= Duration()) time_ = 0;
  playing_ = true;
  paused_ = false;
}

void Director::Pause() {
  playing_ = false;
  paused_ = true;
}

void Director::Resume() {
  if (std::exchange(paused_, false)) playing_ = true;
}

void Director::Stop() {
  playing_ = paused_ = false;
  Release();
  time_ = 0;
  speed_ = 1;
}

void Director::Evaluate() {
  // The local reference also keeps the tracks alive during the loop.
  const AssetRef<Timeline> timeline = timeline_;  // a track's target may change it
  if (!timeline || std::exchange(evaluating_, true)) return;
  const ScopeExit done([this] { evaluating_ = false; });

  if (!outputs_) Build();
  const std::vector<TimelineTrack>& tracks = timeline->Tracks();
  // Driving a track may stop the director or swap its timeline; either ends the loop before the
  // next index is used.
  for (std::size_t i = 0; i < tracks.size() && outputs_ && timeline_ == timeline; ++i) {
    Output& output = (*outputs_)[i];
    // A changed binding is noticed here, not in SetBinding: the old target is restored before the
    // new one is recorded.
    if (const Ref<SceneThing> bound = GetBinding(tracks[i].name); output.bound != bound) {
      PutBack(output);
      output = Make(tracks[i], bound);
    }
    Drive(output, tracks[i]);
  }
}

void Director::RebuildGraph() {
  Release();
  speed_ = 1;
}

void Director::SetSpeed(double speed) {
  if (!(speed >= 0) || !std::isfinite(speed)) Fail("a director's speed must be 0 or more, not {}", speed);
  speed_ = speed;
}

void Director::Advance(float seconds) {
  if (!playing_) return;
  const double end = Duration();
  time_ = std::min(time_ + seconds * speed_, end);
  // Cleared before evaluating, so the final pose is still written. At 1.9 of 2 seconds, a step of
  // 0.2 gives time 2, stops, and evaluates at 2.
  if (time_ >= end) playing_ = false;
  Evaluate();
}

void Director::OnEnable() { Scene::Current().System<detail::AnimationSystem>().directors.emplace_back(this); }

// Time, outputs and the playing flag stay, so an enabled director goes on where it was.
void Director::OnDisable() { std::erase(Scene::Current().System<detail::AnimationSystem>().directors, this); }

void Director::Build() {
  outputs_.emplace();
  // All outputs are made before one is driven, so two tracks on the same object both remember its
  // state from before the timeline.
  for (const TimelineTrack& track : timeline_->Tracks()) outputs_->push_back(Make(track, GetBinding(track.name)));
}

Director::Output Director::Make(const TimelineTrack& track, Ref<SceneThing> target) const {
  Output output{.bound = target};
  if (!target) return output;
  if (track.kind == TrackKind::Activation) {
    output.object = target->Owner();
    output.wasActive = output.object->ActiveSelf();
  } else if (const Ref<Animator> animator = target->GetComponent<Animator>()) {
    output.root = animator->GetTransform();
    output.mixer.emplace(output.root);
  } else {
    LogWarning("Track \"{}\" of the director of \"{}\" is bound to \"{}\", which has no animator", track.name, Name(),
               target->Name());
  }
  return output;
}

/// Writing may run other code, so it comes last.
void Director::Drive(Output& output, const TimelineTrack& track) {
  if (output.object) return output.object->SetActive(track.ClipAt(time_, false) != nullptr);
  if (!output.mixer || !output.root) return;
  if (const TimelineClip* const clip = track.ClipAt(time_, true)) {
    // Past its end a clip holds its last moment: with start 1, duration 2 and time 5, it is
    // sampled at 2.
    output.mixer->Lay(clip->clip, static_cast<float>(std::min(time_ - clip->start, double(clip->duration))), 1);
  }
  output.mixer->Write();
}

void Director::PutBack(Output& output) {
  if (output.object) output.object->SetActive(output.wasActive);
  if (output.mixer) output.mixer->Write();  // with nothing laid, each property goes back to its rest value
}

void Director::Release() {
  // Emptied first, so that code run by putting back finds no outputs to release again.
  std::optional<std::vector<Output>> outputs = std::exchange(outputs_, std::nullopt);
  if (!outputs) return;
  for (Output& output : *outputs) PutBack(output);
}

}  // namespace quorva
