#pragma once

#include <filesystem>

#include "platform/media/mp4_writer.h"
#include "simulator/recording.h"

namespace quorva::simulator {

/// Records what the scene's AR session delivers into a file of docs/recording-format.md. Frames without a new camera
/// picture are passed over.
class SessionRecorder final {
 public:
  /// The pictures are scaled to `size`, whose sides must be even. Throws when the file cannot be made.
  SessionRecorder(std::filesystem::path path, Vec2i size);

  /// Call once a scene frame, after it has run.
  void Capture();
  /// Writes the file; it blocks. Throws when nothing was captured or the file could not be written.
  void Finish();

  const std::vector<RecordedFrame>& Frames() const { return frames_; }

 private:
  RecordedFrame Describe(const ARFrame& frame) const;

  Mp4Writer writer_;
  Vec2i size_;
  std::vector<RecordedFrame> frames_;
};

}  // namespace quorva::simulator
