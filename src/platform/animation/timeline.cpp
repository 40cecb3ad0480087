/*
 * Loading checks the tracks, fills in durations left at 0 and sorts each track's clips by start,
 * the order that the binary search in `ClipAt` needs.
 */
#include "platform/animation/timeline.h"

#include <algorithm>

namespace quorva {

const TimelineClip* TimelineTrack::ClipAt(double time, bool hold) const {
  const auto next = std::ranges::upper_bound(clips, time, {}, [](const TimelineClip& clip) { return clip.start; });
  if (next == clips.begin()) return nullptr;
  const TimelineClip& begun = next[-1];
  // The end is exclusive: a clip from 1.5 lasting 1 s holds 2.4 but not 2.5.
  return hold || time < begun.End() ? &begun : nullptr;
}

const TimelineTrack* Timeline::FindTrack(std::string_view name) const {
  const auto found = std::ranges::find(tracks_, name, &TimelineTrack::name);
  return found == tracks_.end() ? nullptr : &*found;
}

void Timeline::AfterLoad() {
  float end = 0;
  for (TimelineTrack& track : tracks_) {
    // `FindTrack` gives the first match, so a later namesake finds another track than itself.
    if (FindTrack(track.name) != &track) Fail("there are two tracks named \"{}\"", track.name);
    for (TimelineClip& clip : track.clips) {
      // Negated comparisons reject NaN too.
      if (!(clip.start >= 0) || !(clip.duration >= 0)) Fail("a clip of \"{}\" starts or lasts less than 0", track.name);
      if (clip.duration == 0 && clip.clip) clip.duration = clip.clip->Length();
      end = std::max(end, clip.End());
    }
    std::ranges::stable_sort(track.clips, {}, &TimelineClip::start);
  }
  if (!(duration_ >= 0)) Fail("a timeline lasts at least 0 s");
  if (duration_ == 0) duration_ = end;
}

}  // namespace quorva
