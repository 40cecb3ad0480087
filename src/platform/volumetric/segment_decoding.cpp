#include "platform/volumetric/segment_decoding.h"

#include <algorithm>
#include <utility>

namespace quorva::volumetric {

void DecodeSegment(const std::stop_token& stop, const std::shared_ptr<const CaptureFile>& file, const Placing& placing,
                   const HandFrame& hand) {
  FrameDecoder frames(file);
  const std::uint64_t origin = file->FirstTimeStamp();
  QueuedFrame queued;
  FrameMemory spare;
  while (!stop.stop_requested() && frames.Next(queued.frame, placing.normals, std::exchange(spare, {}))) {
    queued.position = placing.start + (queued.frame.entry.timeStamp - origin);
    queued.captureTime = queued.position % std::max<std::uint64_t>(placing.duration, 1);
    queued.last = placing.lastSegment && frames.AtEnd();
    if (queued.position + placing.frameTicks <= placing.from && !queued.last) continue;  // Before the place sought.
    if (!hand(std::exchange(queued, {}), spare)) return;
  }
}

}  // namespace quorva::volumetric
