#pragma once

#include <memory>
#include <vector>

#include "platform/scene/scene.h"
#include "platform/tween/tween.h"

namespace quorva::detail {

/// What a `Tween` is a handle to.
class TweenState final : public Object {
 public:
  TweenState(TweenTarget target, float seconds, std::function<Tween::Apply()> begin);

  /// With the delay and all loops; infinite for an endless one.
  double TotalSeconds() const;
  bool IsPlaying() const { return IsAlive() && target && !paused && !complete_; }

  void Advance(float seconds) { MoveTo(elapsed_ + seconds); }
  void Complete();
  void Rewind();
  void Kill();

  /// Makes this a sequence in which `step` begins at `start`.
  void Adopt(TweenState& step, double start);
  double Seconds() const { return seconds_; }
  double LastStepStart() const { return steps_.empty() ? 0 : steps_.back().start; }
  bool IsStep() const { return isStep_; }

  const TweenTarget target;
  Ease ease = kDefaultEase;
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool keepAlive = false;
  bool paused = false;
  Action onStart;
  Action onComplete;

 private:
  struct Step {
    Ref<TweenState> tween;
    double start;
  };

  void MoveTo(double time);
  void Show(double time, bool atEnd);
  void ShowSteps(double time, int loop);
  void Reset();
  void Finish();

  double seconds_;
  std::function<Tween::Apply()> begin_;
  Tween::Apply apply_;
  std::vector<Step> steps_;
  double elapsed_ = 0;
  int loop_ = 0;
  bool started_ = false;
  bool complete_ = false;
  bool isStep_ = false;
};

/// Owns the scene's tweens, and steps them in the order of their making.
class TweenSystem final : public SceneSystem {
 public:
  TweenSystem();

  Ref<TweenState> Add(std::unique_ptr<TweenState> tween) { return tweens_.emplace_back(std::move(tween)).get(); }
  std::vector<Ref<TweenState>> TweensOf(TweenTarget target) const;

  /// Those of sequences go with their sequence.
  void RestartAll();

  void Shutdown() override { tweens_.clear(); }

 private:
  void Step();

  std::vector<std::unique_ptr<TweenState>> tweens_;  ///< The dead stay until a step ends: their code may be running.
};

}  // namespace quorva::detail
