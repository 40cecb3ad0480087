#pragma once

#include <filesystem>
#include <memory>

#include "platform/media/media_decoder.h"
#include "platform/render/texture_2d.h"
#include "simulator/recording.h"

namespace quorva::simulator {

/// Reads a recorded session forward, picture by picture, as time passes. The pictures are decoded ahead on a worker,
/// and the texture takes each over as it was decoded; only a picture that is cut is copied, and only the part shown.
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
  /// The current frame's picture, cut to the shape that `ShowOn` was last given.
  const AssetRef<Texture2D>& Picture() const { return picture_; }

  /// Cuts the pictures about their middle to the shape of a screen, as wide over high, which then shows all of them.
  void ShowOn(float screenAspect);
  /// The vertical field of view of a recorded frame on that screen, in degrees.
  float FieldOfViewOnScreen(float recorded) const;

 private:
  void TakePicture(std::size_t frame);
  void ShowPicture();

  std::vector<RecordedFrame> frames_;
  std::unique_ptr<MediaDecoder> video_;
  std::size_t current_ = 0;
  /// The current frame's picture before it is cut, rows from the bottom up; empty while `picture_` holds it whole.
  Bytes whole_;
  Vec2i wholeSize_{0};
  bool shownWhole_ = false;
  Bytes part_;  ///< Texels for the cut picture, the texture's pixels of the one before.
  AssetRef<Texture2D> picture_;
  Vec2 shown_{1, 1};  ///< The fractions of the pictures' width and height that the screen shows.
};

}  // namespace quorva::simulator
