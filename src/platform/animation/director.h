#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/pose_mixer.h"
#include "platform/animation/timeline.h"
#include "platform/scene/behaviour.h"

namespace quorva {

class Animator;

/// Plays a timeline on the objects bound to its tracks. Each frame, after the animators and before late update, a
/// playing director moves its time on by the frame's time and its speed, and evaluates; at the end it holds the last
/// pose and stops playing. A paused one stands still until it is evaluated again.
///
///     {"$type": "Director", "timeline": "show", "bindings": {"Pet Animation": "Pet:Animator", "Ball": "Ball"}}
///
/// A binding names an animator for an animation track (an object stands for its animator), and an object for an
/// activation track (a component stands for its object). An animator is only a place to pose from: it needs no
/// controller, and the director's pose wins over the controller's. Copies of a template bind the copies of its objects.
class Director final : public Behaviour {
 public:
  AssetRef<Timeline> GetTimeline() const { return timeline_; }

  /// Stops, and takes the other timeline; the bindings stay.
  void SetTimeline(AssetRef<Timeline> timeline);

  /// Empty if the track is not bound, or its target is gone.
  Ref<SceneThing> GetBinding(std::string_view track) const;

  /// Takes effect at the next evaluation. What the track drove before is put back as it was.
  void SetBinding(const std::string& track, Ref<SceneThing> target);

  /// Seconds, from 0 to the duration.
  double Time() const { return time_; }

  /// Moves the time without evaluating; clamped to the timeline.
  void SetTime(double seconds);

  /// 0 without a timeline.
  double Duration() const { return timeline_ ? timeline_->Duration() : 0; }

  bool IsPlaying() const { return playing_; }

  /// Plays on from the time that it stands at, or from the start if it stands at the end.
  void Play();
  void Pause();

  /// Plays on if it was paused; a stopped director stays stopped.
  void Resume();

  /// Stops playing, puts back what the tracks drove, and goes to the start.
  void Stop();

  /// Poses the bound objects for the present time, whether or not it plays; each call writes the whole pose again.
  void Evaluate();

  /// Forgets what it knows of the tracks and their targets, and reads them afresh at the next evaluation. The speed
  /// goes back to 1.
  void RebuildGraph();

  /// How fast the time runs while playing: 1 is real time. It belongs to what is built from the timeline, so stopping
  /// and rebuilding set it back to 1. Not negative.
  double Speed() const { return speed_; }
  void SetSpeed(double speed);

  /// The frame loop's work: moves the time on, and evaluates.
  void Advance(float seconds);

 private:
  /// What one track drives, as found at its first evaluation.
  struct Output {
    Ref<SceneThing> bound;  ///< The binding as it was when this was made.
    Ref<Transform> root;    ///< The animator's object, for an animation track.
    std::optional<PoseMixer> mixer;
    Ref<SceneObject> object;  ///< For an activation track.
    bool wasActive = false;
  };

  void OnEnable() override;
  void OnDisable() override;

  void Build();
  Output Make(const TimelineTrack& track, Ref<SceneThing> target) const;
  void Drive(Output& output, const TimelineTrack& track);
  static void PutBack(Output& output);
  void Release();

  AssetRef<Timeline> timeline_;
  OrderedMap<std::string, Ref<SceneThing>> bindings_;
  double time_ = 0;
  double speed_ = 1;
  bool playing_ = false;
  bool paused_ = false;
  bool evaluating_ = false;
  std::optional<std::vector<Output>> outputs_;

  QUORVA_DESCRIBE(Director, Behaviour, Fields(timeline_, bindings_),
                  Methods(Play, Pause, Resume, Stop, Evaluate, RebuildGraph));
};

}  // namespace quorva
