#pragma once

#include <filesystem>
#include <memory>

#include "platform/media/video_reader.h"
#include "platform/render/texture_2d.h"
#include "simulator/recording.h"

namespace quorva::simulator {

/// Reads a recorded session forward, picture by picture, as time passes.
class RecordingPlayer final {
 public:
  /// Throws when the file cannot be read, is no recording, or its first picture cannot be decoded.
  explicit RecordingPlayer(const std::filesystem::path& path);

  const std::vector<RecordedFrame>& Frames() const { return frames_; }
  /// Of the last frame after the first, in seconds.
  double Duration() const;

  /// Moves on to the last frame that is due `seconds` after the first, decoding the pictures up to it. Throws when
  /// the video is damaged or ends before that frame.
  const RecordedFrame& Advance(double seconds);
  std::size_t Current() const { return current_; }
  /// The current frame's picture.
  const AssetRef<Texture2D>& Picture() const { return picture_; }

 private:
  void DecodeNext();

  std::vector<RecordedFrame> frames_;
  std::unique_ptr<VideoReader> video_;
  std::size_t current_ = 0;
  AssetRef<Texture2D> picture_;
};

}  // namespace quorva::simulator
