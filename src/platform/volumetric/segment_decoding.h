#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stop_token>

#include "platform/base/bytes.h"
#include "platform/volumetric/volumetric_capture.h"

namespace quorva::volumetric {

// The player's second step: the frames of one read file decoded in order and placed on the player's time line, on the
// player's decoder thread. `DecodeSegment` hands each frame to the player's queue, which the third step takes the due
// frame from; the queue hands back the memory of frames that were shown (texels, positions, normals), for the next
// frames to decode into.

/// A decoded frame, placed on the time line, which runs on over the laps of a looping capture.
struct QueuedFrame {
  DecodedFrame frame;
  std::uint64_t position = 0;
  std::uint64_t captureTime = 0;
  bool last = false;  ///< The capture's last frame.
  std::uint64_t serial = 0;
};

/// Where one segment's frames go on the time line, taken under the player's lock for a worker that runs without it.
struct Placing {
  std::uint64_t start = 0;  ///< Of the segment.
  std::uint64_t from = 0;   ///< Frames that end before it are left out.
  std::uint64_t duration = 0;
  std::uint64_t frameTicks = 0;
  bool lastSegment = false;
  bool normals = false;
  /// The time line goes on with the same file from its first frame: a looping capture of one file.
  bool startsOver = false;
};

/// Takes a decoded frame; false once the player wants no more. `spare` may receive memory to decode the next into.
using HandFrame = std::function<bool(QueuedFrame&& frame, FrameMemory& spare)>;

/// Decodes the frames that `frames` has left of its file, leaving out those before `placing.from`, and hands each to
/// `hand`, until the file ends, `stop` is asked, or `hand` says no. Once the last frame is decoded and the file
/// `startsOver`, `frames` is rewound before that frame is handed over, so that the next lap's first pictures decode
/// while the player takes this lap's last frames. Throws `FormatError` on damaged data.
void DecodeSegment(const std::stop_token& stop, FrameDecoder& frames, const Placing& placing, const HandFrame& hand);

}  // namespace quorva::volumetric
