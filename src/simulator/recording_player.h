#pragma once

#include <filesystem>
#include <memory>

#include "platform/media/media_decoder.h"
#include "platform/render/texture_2d.h"
#include "simulator/recording.h"

namespace quorva::simulator {

/// Reads a recorded session forward, picture by picture, as time passes. The pictures are decoded ahead on a worker,
/// and the texture takes each over as it was decoded; only a picture that is cut is copied, and only the part shown.
/// The picture after the current one is taken ahead and staged in the texture, cut as the current one is, so that the
/// frame that shows it waits for no upload. The player owns the texture, which lives as long as the player.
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
  /// The picture due at `time`: the one taken ahead, or a later one that is due as well.
  std::optional<VideoFrame> TakeDue(double time);
  void ShowPicture();
  /// Puts the staged picture in place; false, with nothing changed, when it is not staged.
  bool ShowStaged(VideoFrame& picture);
  /// Takes the next picture ahead, unless one is, and stages it when it has the size shown now.
  void StageNext();
  /// Drops the staged picture, keeping the one taken ahead for its frame.
  void Unstage();
  Vec2i ShownSize() const;
  /// The middle of `whole`, a picture of `wholeSize_`, `size` large, into `part`.
  void Cut(ByteView whole, Vec2i size, Bytes& part) const;

  std::vector<RecordedFrame> frames_;
  std::unique_ptr<MediaDecoder> video_;
  std::size_t current_ = 0;
  /// The current frame's picture before it is cut, rows from the bottom up; empty while `picture_` holds it whole.
  Bytes whole_;
  Vec2i wholeSize_{0};
  bool shownWhole_ = false;
  Bytes part_;  ///< Texels for the cut picture, the texture's pixels of the one before.
  /// The picture after the current one. While `aheadStaged_`, the texture holds it, or its cut part, staged: a whole
  /// picture's texels have then gone there, and a cut one's part is `part_`'s memory.
  std::optional<VideoFrame> ahead_;
  bool aheadStaged_ = false;
  AssetRef<Texture2D> picture_;
  Vec2 shown_{1, 1};  ///< The fractions of the pictures' width and height that the screen shows.
};

}  // namespace quorva::simulator
