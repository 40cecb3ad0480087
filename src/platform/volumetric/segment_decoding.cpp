/*
 * Decodes one file's frames in a loop, reusing the memory that `hand` returns through `spare`, and
 * gives each its place on the time line and within the lap.
 */
#include "platform/volumetric/segment_decoding.h"

#include <algorithm>
#include <utility>

namespace quorva::volumetric {

void DecodeSegment(const std::stop_token& stop, FrameDecoder& frames, const Placing& placing, const HandFrame& hand) {
  const std::uint64_t origin = frames.File()->FirstTimeStamp();
  QueuedFrame queued;
  FrameMemory spare;
  while (!stop.stop_requested() && frames.Next(queued.frame, placing.normals, std::exchange(spare, {}))) {
    // Asked before `Rewind`, which sets the decoder back to its first frame.
    const bool atEnd = frames.AtEnd();
    queued.position = placing.start + (queued.frame.entry.timeStamp - origin);
    queued.captureTime = queued.position % std::max<std::uint64_t>(placing.duration, 1);
    queued.last = placing.lastSegment && atEnd;
    if (atEnd && placing.startsOver) frames.Rewind();
    // A frame ending exactly at `from` is left out: one at 100 lasting 30 is dropped for 130 and
    // kept for 129.
    const bool before = queued.position + placing.frameTicks <= placing.from && !queued.last;  // The place sought.
    if (!before && !hand(std::exchange(queued, {}), spare)) return;
    if (atEnd) return;
  }
}

}  // namespace quorva::volumetric
