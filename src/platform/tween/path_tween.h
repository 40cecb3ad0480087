#pragma once

#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/event.h"
#include "platform/tween/tween.h"

namespace quorva {

/// `Linear` runs straight from point to point; `CatmullRom` bends smoothly through them.
QUORVA_ENUM(PathType, Linear, CatmullRom);

/// Moves its own object along authored waypoints, in its parent's space, at an even pace along the way. The path begins
/// where the object stands when the tween starts, and ends at the last waypoint.
///
///     {"$type": "PathTween", "waypoints": [[0, 1, 2], [3, 1, 0]], "duration": 6, "ease": "InOutQuad",
///      "autoPlay": false, "onComplete": [{"target": "Guide", "method": "SetActive", "argument": true}]}
///
/// It outlives its end, so it can be rewound and played again. If something kills the tweens of its transform, the next
/// use builds the tween afresh, from where the object then stands.
class PathTween final : public Behaviour {
 public:
  /// These work on an object that has never been active, too.
  void Play() { Built().Play(); }
  void Pause() { tween_.Pause(); }

  /// Back to the start of the path, paused.
  void Rewind() { Built().Rewind(); }
  void Restart();

  /// Puts the object at the end of the path now and runs the completion listeners, also when it has ended before.
  void Complete();

  /// Stops where it is, without a callback.
  void Kill() { tween_.Kill(); }

  bool IsPlaying() const { return tween_.IsPlaying(); }

  /// The listeners that `onComplete` had, authored ones too, give way to this one.
  void ReplaceCompletionListeners(Action action);

  std::vector<Vec3> waypoints;  ///< In the parent's space. With none, the object stays where it is.
  float duration = 1;           ///< Seconds.
  Ease ease = kDefaultEase;
  PathType pathType = PathType::Linear;
  bool orientToPath = false;  ///< Faces along its way, with its parent's y as up.
  bool autoPlay = true;       ///< On its first frame.
  Event<> onComplete;

 private:
  void Start() override;
  void OnDestroy() override { Kill(); }

  Tween Built();

  Tween tween_;

  QUORVA_DESCRIBE(PathTween, Behaviour, Fields(waypoints, duration, ease, pathType, orientToPath, autoPlay, onComplete),
                  Methods(Play, Pause, Rewind, Restart, Complete, Kill));
};

}  // namespace quorva
