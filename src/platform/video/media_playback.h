#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/voice.h"
#include "platform/media/media_decoder.h"
#include "platform/render/texture_2d.h"

namespace quorva {

/// The playing of one media, which both video fronts share: the decoder, the clock, the frame on show and the sound.
/// The clock advances only by `Advance`, once a frame; the frame due then fills one texture. The frame after it is
/// taken then too, and uploaded on the GL worker while the frames before it run, so that showing it waits for nothing.
/// Main thread only.
class MediaPlayback final {
 public:
  enum class Notice { Opened, Error, ResolutionChanged, FirstFrame, LoopPoint, Finished };

  /// Closes what was open, and starts opening on a worker.
  void Open(MediaSource source);
  void Close();

  /// Whether a media has been asked for and not closed, open or not yet.
  bool HasMedia() const { return decoder_ != nullptr; }
  /// Whether the media is open without an error.
  bool IsOpen() const { return info_.has_value() && error_.empty(); }
  /// Why opening or decoding failed; empty while neither did.
  const std::string& Error() const { return error_; }
  /// Zeros until the media is open.
  const MediaInfo& Info() const { return info_ ? *info_ : kNone; }

  /// Both do nothing while nothing is open or opening. The clock moves on from the next frame.
  void Play();
  void Pause();
  bool IsPlaying() const { return playing_ && IsOpen(); }
  /// At the end of a media that does not loop.
  bool IsFinished() const { return finished_; }

  /// In seconds from the start.
  double Time() const { return time_; }
  /// Held to the media's length; does nothing while nothing is open or opening.
  void Seek(double seconds);

  /// Runs the clock on by `seconds` when it played through the last frame too, takes the frame due and tells
  /// what happened. With `wait`, blocks for the worker, so that every run shows the same frames.
  std::vector<Notice> Advance(double seconds, bool wait);

  /// The frame on show; null before the first.
  const AssetRef<Texture2D>& Texture() const { return texture_; }
  /// Its number from 0; -1 before the first.
  int FrameIndex() const { return frameIndex_; }

  /// Adds the sound from the clock on, times `gain`, while playing.
  void Mix(const MixBlock& block, float gain, bool wait);

  bool looping = false;

 private:
  static inline const MediaInfo kNone{};

  void TakeOpening(bool wait, std::vector<Notice>& notices);
  void RunClock(double seconds, std::vector<Notice>& notices);
  void ShowDueFrame(bool wait, std::vector<Notice>& notices);
  /// The frame taken ahead when it is due and no later one is; a later one when that is due.
  std::optional<VideoFrame> TakeDueFrame(bool wait);
  void Show(VideoFrame& frame, std::vector<Notice>& notices);
  void TakeAhead(bool wait);
  /// Gives the frame taken ahead back to the decoder.
  void DropAhead();

  std::unique_ptr<MediaDecoder> decoder_;
  std::optional<MediaInfo> info_;
  std::string error_;
  bool playing_ = false;
  bool ranLastFrame_ = false;  ///< It played through the previous frame, whose length now counts.
  bool finished_ = false;
  double time_ = 0;
  double soundTime_ = 0;
  AssetRef<Texture2D> texture_;
  int frameIndex_ = -1;
  /// The next frame, taken ahead; its texels are in the texture while `aheadStaged_`.
  std::optional<VideoFrame> ahead_;
  bool aheadStaged_ = false;
  std::vector<float> sound_;
};

}  // namespace quorva
