#pragma once

#include <string>
#include <vector>

#include "platform/animation/animation_clip.h"

namespace quorva {

/// What a track drives in the object bound to it. `Animation` poses the objects under a bound animator with its clips;
/// `Activation` keeps a bound object active within its clips, and inactive outside them.
QUORVA_ENUM(TrackKind, Animation, Activation);

/// A stretch of a track's time.
struct TimelineClip {
  /// Seconds on the timeline at which it ends.
  float End() const { return start + duration; }

  float start = 0;               ///< Seconds on the timeline.
  float duration = 0;            ///< Seconds; for an animation clip, 0 stands for its clip's length.
  AssetRef<AnimationClip> clip;  ///< What an animation track plays; past its length it holds its last pose.

  QUORVA_DESCRIBE(TimelineClip, void, Fields(start, duration, clip));
};

/// An output of a timeline. A director binds it, by its name, to what it drives.
struct TimelineTrack {
  std::string name;
  TrackKind kind = TrackKind::Animation;
  std::vector<TimelineClip> clips;  ///< In order of their start once loaded.

  /// The clip whose stretch holds `time`: of those begun, the one begun last. Null before the first, or, with `hold`
  /// false, after the one found has ended.
  const TimelineClip* ClipAt(double time, bool hold) const;

  QUORVA_DESCRIBE(TimelineTrack, void, Fields(name, kind, clips));
};

/// Clips laid out in time on named tracks, which a `Director` plays on the objects bound to them:
///
///     {"$type": "Timeline", "duration": 4, "tracks": [
///       {"name": "Pet Animation", "clips": [{"clip": "nod"}, {"clip": "pet.glb#Bow", "start": 1.5}]},
///       {"name": "Ball", "kind": "Activation", "clips": [{"start": 2, "duration": 1.5}]}]}
///
/// An animation track holds the last pose of a clip until the next begins; before its first clip the objects are as
/// they were before it posed them. Track names are unique.
class Timeline final : public Asset {
 public:
  /// Seconds: as authored, or else to where the last clip ends.
  double Duration() const { return duration_; }

  /// In the authored order.
  const std::vector<TimelineTrack>& Tracks() const { return tracks_; }

  /// Null if there is none of that name.
  const TimelineTrack* FindTrack(std::string_view name) const;

 private:
  void AfterLoad();

  float duration_ = 0;
  std::vector<TimelineTrack> tracks_;

  QUORVA_DESCRIBE(Timeline, Asset, Fields(duration_, tracks_));
};

}  // namespace quorva
