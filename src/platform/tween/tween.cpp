/*
 * Passes what is asked of a Tween or Sequence handle on to its TweenState, which the scene's
 * TweenSystem holds. The methods check `state_` first, so a dead handle ignores them, and the
 * setters return the handle for chaining. The functions that take a target fetch its tweens from
 * the system and act on each in turn.
 */
#include "platform/tween/tween.h"

#include "platform/tween/tween_system.h"

namespace quorva {
namespace {

using detail::TweenState;
using detail::TweenSystem;

// Returns a list of its own; a scene without a tween system gives an empty one.
std::vector<Ref<TweenState>> TweensOf(TweenTarget target) {
  const TweenSystem* const system = Scene::FindSystem<TweenSystem>();
  return system ? system->TweensOf(target) : std::vector<Ref<TweenState>>();
}

}  // namespace

Tween::Tween(TweenTarget target, float seconds, std::function<Apply()> begin)
    : state_(
          Scene::Current().System<TweenSystem>().Add(std::make_unique<TweenState>(target, seconds, std::move(begin)))) {
}

Tween Tween::SetEase(Ease ease) const {
  if (state_) state_->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  // A negative delay becomes 0, and so does NaN, which fails the comparison.
  if (state_) state_->delay = seconds > 0 ? seconds : 0;
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (state_) {
    state_->loops = count;
    state_->loopType = type;
  }
  return *this;
}

Tween Tween::KeepAlive() const {
  if (state_) state_->keepAlive = true;
  return *this;
}

Tween Tween::OnStart(Action action) const {
  if (state_) state_->onStart = std::move(action);
  return *this;
}

Tween Tween::OnComplete(Action action) const {
  if (state_) state_->onComplete = std::move(action);
  return *this;
}

bool Tween::IsPlaying() const { return state_ && state_->IsPlaying(); }

void Tween::Play() const {
  if (state_) state_->paused = false;
}

void Tween::Pause() const {
  if (state_) state_->paused = true;
}

void Tween::Rewind() const {
  if (state_) state_->Rewind();
}

void Tween::Complete() const {
  if (state_) state_->Complete();
}

void Tween::Kill() const {
  if (state_) state_->Kill();
}

Sequence Sequence::Append(Tween tween) const {
  // After steps of 0.3 and 0.5 seconds, Append places the next one at 0.8, while Join places it at
  // 0.3, beside the last.
  if (state_ && tween.state_) state_->Adopt(*tween.state_, state_->Seconds());
  return *this;
}

Sequence Sequence::Join(Tween tween) const {
  if (state_ && tween.state_) state_->Adopt(*tween.state_, state_->LastStepStart());
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  return state_ ? Append(Tween(state_->target, seconds, nullptr)) : *this;
}

Sequence Sequence::AppendCallback(Action action) const {
  // A step of no length, whose completion runs the action when the sequence gets there.
  return state_ ? Append(Tween(state_->target, 0, nullptr).OnComplete(std::move(action))) : *this;
}

void KillTweens(TweenTarget target) {
  for (const Ref<TweenState> tween : TweensOf(target)) {
    if (tween) tween->Kill();
  }
}

void CompleteTweens(TweenTarget target) {
  for (const Ref<TweenState> tween : TweensOf(target)) {
    // A completion callback may have killed tweens further down the list, so each is checked just
    // before its turn.
    if (tween) tween->Complete();
  }
}

void RestartAllTweens() {
  if (TweenSystem* const system = Scene::FindSystem<TweenSystem>()) system->RestartAll();
}

bool IsTweening(TweenTarget target) {
  return std::ranges::any_of(TweensOf(target), [](Ref<TweenState> tween) { return tween->IsPlaying(); });
}

}  // namespace quorva
