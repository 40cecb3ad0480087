#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/event.h"
#include "platform/tween/tween.h"

namespace quorva {

QUORVA_ENUM(TweenProperty, LocalPosition, LocalRotation, Scale, AnchoredPosition, SizeDelta, Alpha, Color);

/// An authored tween of its own object, which can be rewound and played again. `Alpha` changes the object's canvas
/// group or else its graphic, and `Color` the graphic.
class TweenAnimation final : public Behaviour {
 public:
  /// These work on an object that has never been active, too.
  void Play() { Built().Play(); }
  void Pause() { tween_.Pause(); }
  void Rewind() { Built().Rewind(); }
  void Restart();

  /// Stops where it is. The next use builds the tween anew from the fields, and starts from there.
  void Kill() { tween_.Kill(); }

  TweenProperty property = TweenProperty::Scale;
  Vec3 endValue;  ///< Euler angles for a rotation; x and y for a rectangle.
  float endAlpha = 1;
  Color endColor;
  float duration = 1;
  float delay = 0;
  Ease ease = kDefaultEase;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool autoPlay = true;  ///< On its first frame.
  Event<> onComplete;

 private:
  void Start() override;
  void OnDestroy() override { Kill(); }

  Tween Built();
  Tween Make() const;

  Tween tween_;

  QUORVA_DESCRIBE(TweenAnimation, Behaviour,
                  Fields(property, endValue, endAlpha, endColor, duration, delay, ease, loops, loopType, autoPlay,
                         onComplete),
                  Methods(Play, Pause, Rewind, Restart, Kill));
};

}  // namespace quorva
