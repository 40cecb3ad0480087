#pragma once

#include <chrono>
#include <filesystem>
#include <vector>

#include "platform/media/ffmpeg.h"
#include "platform/media/mp4_writer.h"

namespace quorva::ffmpeg {

/// The two encoders and the container behind `Mp4Writer`, without its queue. Every call throws on failure.
class Mp4Encoder final {
 public:
  Mp4Encoder(const std::filesystem::path& path, const Mp4Format& format);

  void Encode(const PixelRows& image, std::chrono::nanoseconds time);
  void Encode(std::span<const float> samples, std::chrono::nanoseconds time);
  /// Drains the encoders, writes the index and closes the file.
  void Finish();

 private:
  struct Close {
    void operator()(AVFormatContext* container) const;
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
