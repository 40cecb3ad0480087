#pragma once

#include <functional>

#include "platform/assets/asset.h"
#include "platform/base/callback.h"
#include "platform/math/color.h"
#include "platform/tween/ease.h"

namespace quorva {

namespace detail {
class TweenState;
}

QUORVA_ENUM(LoopType, Restart, Yoyo);

/// What a tween belongs to and dies with: an `Object` or an asset. It keeps neither alive.
class TweenTarget final {
 public:
  TweenTarget(Object* object) : object_(object) {}
  template <class T>
  TweenTarget(Ref<T> object) : object_(object) {}
  template <class T>
  TweenTarget(const AssetRef<T>& asset)
      : asset_(asset ? AssetRef<Asset>(asset)->weak_from_this() : std::weak_ptr<Asset>()) {}

  explicit operator bool() const { return object_ || Locked(); }
  bool operator==(const TweenTarget& other) const { return object_ == other.object_ && Locked() == other.Locked(); }

  /// The asset, if it is one.
  AssetRef<Asset> Locked() const { return asset_.lock(); }

 private:
  Ref<Object> object_;
  std::weak_ptr<Asset> asset_;
};

/// A handle to a change spread over time; "platform/tween/shortcuts.h" makes the usual ones.
///
///     TweenScale(pin, Vec3(1), 0.3f).SetEase(Ease::OutBack).OnComplete({this, &Pin::Settle});
///
/// The scene runs a tween, in scaled time, from its next tween phase on, whether or not the target is active. The
/// start value is read when the delay has passed. Even a tween of no length completes only in that phase.
/// It dies when it completes, is killed or loses its target; all that is done to a dead one is harmless.
class Tween {
 public:
  /// Takes the eased progress, which runs from 0 to 1.
  using Apply = std::function<void(float)>;

  Tween() = default;

  /// `begin` runs once, when the tween starts, and returns what to do at each step.
  Tween(TweenTarget target, float seconds, std::function<Apply()> begin);

  /// `kDefaultEase` unless set.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;

  /// A negative count loops for ever.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;

  /// Lets it outlive its completion, so that it can be rewound.
  Tween KeepAlive() const;

  /// Each replaces the earlier callback.
  Tween OnStart(Action action) const;
  Tween OnComplete(Action action) const;

  bool IsAlive() const { return static_cast<bool>(state_); }
  bool IsPlaying() const;

  void Play() const;
  void Pause() const;

  /// Pauses at the start value, with the delay still to come.
  void Rewind() const;

  /// Jumps to the end and runs the callbacks now. An endless tween goes on.
  void Complete() const;

  /// Stops where it is, without a callback.
  void Kill() const;

 protected:
  friend class Sequence;

  Ref<detail::TweenState> state_;
};

/// Tweens one after another, or side by side. It takes over those it is given, and they die with it.
class Sequence final : public Tween {
 public:
  explicit Sequence(TweenTarget target) : Tween(target, 0, nullptr) {}

  /// Starts when all before it is over.
  Sequence Append(Tween tween) const;

  /// Starts together with the one appended last.
  Sequence Join(Tween tween) const;

  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Action action) const;
};

/// Takes a number, vector or colour from what `get` returns to `end`. Neither function runs once `target` is gone.
template <class T>
Tween TweenValue(TweenTarget target, auto get, auto set, T end, float seconds) {
  return Tween(target, seconds, [=]() -> Tween::Apply {
    return [=, start = T(get())](float progress) { set(progress == 1 ? end : LerpUnclamped(start, end, progress)); };
  });
}

/// A tween's target is the very thing that it was made for: a transform's tweens are not its object's.
void KillTweens(TweenTarget target);
void CompleteTweens(TweenTarget target);
bool IsTweening(TweenTarget target);

/// Every tween of the scene goes back to its start and plays again, its delay too.
void RestartAllTweens();

}  // namespace quorva
