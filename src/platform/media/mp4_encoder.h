#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

#include "platform/media/ffmpeg.h"
#include "platform/media/mp4_writer.h"

namespace quorva::ffmpeg {

/// A new, empty file, open for the container to write and seek in. Making it is cheap, unlike setting the encoders up.
class OutputFile final {
 public:
  /// Creates the file, or empties the one of that name. Throws when it cannot.
  explicit OutputFile(std::filesystem::path path);
  OutputFile(OutputFile&& other) noexcept
      : path_(std::move(other.path_)), descriptor_(std::exchange(other.descriptor_, -1)) {}
  OutputFile& operator=(OutputFile&&) = delete;
  ~OutputFile();

  const std::filesystem::path& Path() const { return path_; }
  /// Throws when the file cannot be closed, which may be where a late write of the system's fails.
  void Close();

 private:
  friend class Mp4Encoder;
  // As the container's output calls them: a negative error code on failure.
  static int Write(void* file, std::uint8_t* bytes, int size);
  static std::int64_t Seek(void* file, std::int64_t offset, int origin);

  std::filesystem::path path_;
  int descriptor_ = -1;
};

/// The two encoders and the container behind `Mp4Writer`, without its queue. Every call throws on failure.
class Mp4Encoder final {
 public:
  /// Sets the encoders up and writes the file's header: some milliseconds, and the first time in a process also the
  /// libraries' loading. The format must have passed `Mp4Writer`'s checks.
  Mp4Encoder(OutputFile file, const Mp4Format& format);
  // The container's output holds the file's address.
  Mp4Encoder(const Mp4Encoder&) = delete;
  Mp4Encoder& operator=(const Mp4Encoder&) = delete;

  void Encode(const PixelRows& image, std::chrono::nanoseconds time);
  void Encode(std::span<const float> samples, std::chrono::nanoseconds time);
  /// Drains the encoders, writes the index and closes the file.
  void Finish();

 private:
  struct Close {
    void operator()(AVFormatContext* container) const { Lib().avformat_free_context(container); }
    void operator()(AVIOContext* output) const;
  };

  struct Track {
    Owned<AVCodecContext> codec;
    AVStream* stream = nullptr;
    Owned<AVFrame> frame{Lib().av_frame_alloc()};
  };

  void AddVideoTrack();
  void AddSoundTrack();
  void Open(Track& track);
  bool TakeKeyFrame(std::int64_t ticks);
  void EncodePendingSound(int frameCount);
  int PendingSoundFrames() const { return static_cast<int>(pendingSound_.size()) / format_.channelCount; }
  /// A null frame drains the encoder.
  void Send(Track& track, const AVFrame* frame);

  Mp4Format format_;
  OutputFile file_;
  std::unique_ptr<AVIOContext, Close> output_;  ///< Writes into `file_`.
  std::unique_ptr<AVFormatContext, Close> container_;
  Track video_;
  Track sound_;
  Owned<AVPacket> packet_{Lib().av_packet_alloc()};

  std::int64_t lastFrameTicks_ = -1;
  std::int64_t nextKeyFrameTicks_ = 0;
  std::vector<float> pendingSound_;      ///< Less than one block of the sound encoder.
  std::int64_t pendingSoundStart_ = -1;  ///< In sound frames; negative until the first samples come.
};

}  // namespace quorva::ffmpeg
