/*
 * Advances tweens once a frame and turns elapsed time into eased values. The system's step goes
 * through `Advance` to `MoveTo`, which waits out the delay; `Show` then applies a value or, in a
 * sequence, moves the steps by their own clocks. Callbacks run in the middle of this and may kill
 * or rewind the tween, so its state is checked again after them, and dead tweens are erased only
 * once the frame's pass is over.
 */
#include "platform/tween/tween_system.h"

#include <limits>
#include <ranges>

namespace quorva::detail {
namespace {

/// Frame times do not add up exactly, and a tween should not take a frame longer for that.
constexpr double kSlack = 1e-5;

}  // namespace

TweenState::TweenState(TweenTarget target, float seconds, std::function<Tween::Apply()> begin)
    : target(target), seconds_(seconds > 0 ? seconds : 0), begin_(std::move(begin)) {}

// Three loops of 2 s after a delay of 0.5 s make 6.5. An endless tween of no length still ends
// with its delay, which keeps `Show` from dividing by zero.
double TweenState::TotalSeconds() const {
  return loops < 0 && seconds_ > 0 ? std::numeric_limits<double>::infinity() : delay + seconds_ * std::max(loops, 1);
}

void TweenState::Complete() {
  if (std::isfinite(TotalSeconds())) MoveTo(TotalSeconds());
}

void TweenState::Rewind() {
  paused = true;
  Reset();
}

void TweenState::Kill() {
  if (!IsAlive()) return;
  Retire();
  for (const Step& step : steps_) {
    if (step.tween) step.tween->Kill();
  }
}

void TweenState::Adopt(TweenState& step, double start) {
  if (step.isStep_ || &step == this) Fail("a tween can be a step of only one sequence");
  // Kept alive, a step can finish and still be played again in the sequence's next loop.
  step.isStep_ = step.keepAlive = true;
  steps_.push_back({&step, start});
  seconds_ = std::max(seconds_, start + step.TotalSeconds());
}

void TweenState::MoveTo(double time) {
  if (!target) return Kill();
  if (complete_) return;
  elapsed_ = time;
  if (time + kSlack < delay) return;

  const bool atEnd = time + kSlack >= TotalSeconds();
  const bool sound = Guarded("A tween", [&] {
    if (!std::exchange(started_, true)) Action{onStart}();
    if (IsAlive() && target) Show(std::max(time - delay, 0.0), atEnd);
  });
  if (!sound) return Kill();

  // A callback may have killed, completed or rewound it.
  if (atEnd && IsAlive() && started_ && !complete_) Finish();
}

void TweenState::Show(double time, bool atEnd) {
  // With two yoyo loops the end falls in loop 1, an odd one, so the share of 1 turns to 0 and the
  // tween ends where it began.
  const int loop = atEnd ? std::max(loops, 1) - 1 : TruncateToInt(time / seconds_);
  const double inLoop = atEnd ? seconds_ : loop > 0 ? time - loop * seconds_ : time;
  if (!begin_) return ShowSteps(inLoop, loop);

  if (!apply_) apply_ = begin_();
  const float share = atEnd ? 1 : static_cast<float>(inLoop / seconds_);
  apply_(Eased(ease, loopType == LoopType::Yoyo && loop % 2 == 1 ? 1 - share : share));
}

void TweenState::ShowSteps(double time, int loop) {
  if (std::exchange(loop_, loop) != loop) {
    // A new loop first completes the steps, so that they do not miss their last value, then resets
    // them last to first, so that of two steps on one value the earlier one's start remains. The
    // copy is there because callbacks may change the list.
    for (const Step& step : std::vector(steps_)) {
      if (step.tween) step.tween->Complete();
    }
    for (const Step& step : steps_ | std::views::reverse) {
      if (step.tween) step.tween->Reset();
    }
  }
  for (std::size_t i = 0; i < steps_.size() && started_; ++i) {
    if (const Step step = steps_[i]; step.tween) step.tween->MoveTo(time - step.start);
  }
}

void TweenState::Reset() {
  for (const Step& step : steps_ | std::views::reverse) {
    if (step.tween) step.tween->Reset();
  }
  if (apply_ && target) apply_(0);
  elapsed_ = loop_ = 0;
  started_ = complete_ = false;
}

void TweenState::Finish() {
  complete_ = true;
  // Killed first, so that the callback already finds it over. A kept tween may finish again, and
  // so only lends its callback.
  if (!keepAlive) Kill();
  Guarded("A tween's completion", keepAlive ? Action(onComplete) : std::move(onComplete));
}

TweenSystem::TweenSystem() { Scene::Current().On(Phase::Tweens).Connect(this, &TweenSystem::Step); }

std::vector<Ref<TweenState>> TweenSystem::TweensOf(TweenTarget target) const {
  std::vector<Ref<TweenState>> found;
  for (const auto& tween : tweens_) {
    if (tween->IsAlive() && tween->target == target) found.emplace_back(tween.get());
  }
  return found;
}

void TweenSystem::RestartAll() {
  std::vector<Ref<TweenState>> all;
  for (const auto& tween : tweens_) {
    if (tween->IsAlive() && !tween->IsStep()) all.emplace_back(tween.get());
  }
  for (const Ref<TweenState> tween : all) {
    if (!tween) continue;
    tween->Rewind();
    tween->paused = false;
  }
}

void TweenSystem::Step() {
  // Those that callbacks make wait for the next frame.
  for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
    TweenState& tween = *tweens_[i];
    if (!tween.target) tween.Kill();
    if (tween.IsPlaying() && !tween.IsStep()) tween.Advance(Time::Delta());
  }
  std::erase_if(tweens_, [](const auto& tween) { return !tween->IsAlive(); });
}

}  // namespace quorva::detail
