#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/bytes.h"
#include "platform/base/shared_bytes.h"
#include "platform/media/image.h"

namespace quorva {

/// Where a media comes from: a file, bytes in memory, or an http(s) URL that the platform's HTTP client fetches.
struct MediaSource {
  enum class Kind { File, Memory, Url };

  static MediaSource FromFile(std::filesystem::path path) { return {Kind::File, std::move(path), {}, {}}; }
  static MediaSource FromMemory(Bytes bytes) { return {Kind::Memory, {}, SharedBytes::Of(std::move(bytes)), {}}; }
  /// Bytes that others hold too, read where they lie.
  static MediaSource FromSharedMemory(SharedBytes bytes) { return {Kind::Memory, {}, std::move(bytes), {}}; }
  static MediaSource FromUrl(std::string url) { return {Kind::Url, {}, {}, std::move(url)}; }
  /// As a user writes one: "http://" and "https://" make a URL, "file://" and a text without a scheme a path.
  /// Throws for any other scheme.
  static MediaSource Parse(std::string_view text);

  Kind kind = Kind::File;
  std::filesystem::path path;
  SharedBytes bytes;
  std::string url;
};

/// One decoded picture.
struct VideoFrame {
  Image image;  ///< Rows from the top, four bytes a texel, red first; empty for a decoder that gives texels.
  /// The same pixels with the rows from the bottom up, as a texture holds them, from a decoder asked for them.
  Bytes texels;
  int width = 0;  ///< Of the picture, in pixels.
  int height = 0;
  double time = 0;  ///< When it is shown, in seconds from the start of the media.
  int index = 0;    ///< Its number from 0, by its time and the frame rate.
};

/// What an open media holds.
struct MediaInfo {
  int width = 0;  ///< Of the picture, in pixels; 0 without one.
  int height = 0;
  double duration = 0;   ///< In seconds.
  double frameRate = 0;  ///< Frames a second; 0 without a picture.
  int frameCount = 0;
  bool hasVideo = false;
  bool hasSound = false;
};

/// Decodes one media on a worker of its own: pictures into a short queue of RGBA frames, and the sound, resampled to
/// the mixer's 48 kHz stereo, into a buffer beside them. A seek is exact: decoding starts at the key frame before
/// and drops what comes before the target. Any thread may call it; destroying it stops and joins the worker.
///
/// Only self-contained containers are opened (no playlists, no references to other files or addresses), and a file
/// that is broken, cut short or too large to be held ends in `Error`, never in a crash.
class MediaDecoder final {
 public:
  static constexpr int kSampleRate = 48000;
  static constexpr int kChannelCount = 2;
  /// What a file, or a fetched URL, may weigh.
  static constexpr std::size_t kMaxBytes = std::size_t{1} << 30;
  /// The longest side of a picture.
  static constexpr int kMaxSide = 4096;

  struct Options {
    int queueLength = 6;  ///< Frames decoded ahead; fewer for large pictures, at least 2.
    bool sound = true;    ///< Decode the sound track, if there is one.
    /// Give each picture as `VideoFrame::texels`, which a texture takes over as they are, rather than as an image.
    bool texels = false;
    /// Threads that convert each picture in bands: converting took the largest share of a worker's time, more than
    /// the decoder on its two threads. One converts on the worker alone, for pictures taken well ahead of their frame,
    /// where what counts is how many a second the worker makes and handing out bands costs more than it saves.
    int converterThreads = 4;
  };

  /// Starts opening at once, on the worker.
  explicit MediaDecoder(MediaSource source) : MediaDecoder(std::move(source), Options{}) {}
  MediaDecoder(MediaSource source, Options options);
  ~MediaDecoder();
  MediaDecoder(const MediaDecoder&) = delete;
  MediaDecoder& operator=(const MediaDecoder&) = delete;

  /// Whether the media is open and `Info` is known; false again after an error.
  bool IsOpen() const;
  /// Null until the media is open.
  std::optional<MediaInfo> Info() const;
  /// Empty unless opening or decoding failed; then nothing more comes.
  std::string Error() const;
  /// Blocks until the media is open or has failed, and says which.
  bool WaitUntilOpen() const;

  /// Decoding goes on from the frame shown at `seconds` (held to the media's length). What was queued is dropped.
  void Seek(double seconds);

  /// The frame due at `time` (the last whose time is not later) when it differs from those taken before; older ones
  /// are dropped. Null when the frame last taken is still due, when nothing is decoded yet, or at the end.
  /// With `wait`, blocks until the frame due has been decoded, so that every run shows the same frames.
  std::optional<VideoFrame> TakeFrame(double time, bool wait);
  /// The frame after those taken, whatever its time, for a caller that makes it ready ahead of the frame that shows
  /// it; the caller then takes its place in the queue, and `TakeFrame` a later one only when that is due as well.
  /// Null while a seek is on its way, at the end, and, without `wait`, when it is not decoded yet.
  std::optional<VideoFrame> TakeNext(bool wait);
  /// Whether `frame` is due at `time`, by the measure of `TakeFrame`.
  static bool IsDue(const VideoFrame& frame, double time);
  /// Hands back the picture of a frame taken before, once its pixels are no longer wanted: a later frame of the same
  /// size is converted into that memory rather than into new memory, which the system would map and clear first.
  /// The decoder keeps as many of the last given back as its queue holds, and two more. Texels of that size, from a
  /// texture or a frame, are taken alike.
  void GiveBack(Image picture);
  void GiveBack(Bytes texels);
  /// Whether every frame has been decoded and taken.
  bool IsAtEnd() const;

  /// Fills `samples` (stereo, interleaved) with the sound from `time` on, and drops what lies before it. What has not
  /// been decoded is silence. With `wait`, blocks until it is decoded, as far as the picture queue lets the worker
  /// run ahead. Returns the number of frames that came from the media.
  std::size_t ReadSound(double time, std::span<float> samples, bool wait);

 private:
  class Worker;
  std::unique_ptr<Worker> worker_;
};

}  // namespace quorva
