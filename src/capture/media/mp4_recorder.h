#pragma once

#include <memory>

#include "platform/media/mp4_writer.h"
#include "platform/scene/task.h"

namespace quorva::capture {

/// The file of one recording, in the media folder. Dropped unfinished, it leaves no file.
class QuorvaAR_MP4Recorder final {
 public:
  /// Creates the file; throws when it cannot. With a fixed frame time a busy encoder holds the frame loop back, so
  /// that every run gives the same frames; in real time the frame is dropped instead.
  explicit QuorvaAR_MP4Recorder(const Mp4Format& format);

  void CommitFrame(PixelRows frame, std::chrono::nanoseconds time) { writer_->CommitFrame(std::move(frame), time); }
  std::shared_ptr<Mp4Writer::LateFrame> NewLateFrame() { return writer_->NewLateFrame(); }
  void CommitFrame(const Mp4Writer::LateFrame& frame, std::chrono::nanoseconds time) {
    writer_->CommitFrame(frame, time);
  }
  void CommitSamples(std::vector<float> samples, std::chrono::nanoseconds time) {
    writer_->CommitSamples(std::move(samples), time);
  }

  /// Completes the file in the background and yields its path, or throws.
  TaskOf<std::filesystem::path> FinishWriting();

  /// Stops the encoder, deletes the file, finished or not, and tells the media scanner. Throws if the file stays.
  void Cancel();
  bool IsCancelled() const { return cancelled_; }

 private:
  std::shared_ptr<Mp4Writer> writer_;
  bool cancelled_ = false;
};

}  // namespace quorva::capture
