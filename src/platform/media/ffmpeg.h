#pragma once

// Owners and checks for FFmpeg's libraries. Only this module's .cpp files include it.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/media/ffmpeg_library.h"
#include "platform/media/image.h"

namespace quorva::ffmpeg {

struct Release {
  void operator()(AVCodecContext* codec) const { Lib().avcodec_free_context(&codec); }
  void operator()(AVFrame* frame) const { Lib().av_frame_free(&frame); }
  void operator()(AVPacket* packet) const { Lib().av_packet_free(&packet); }
  void operator()(SwrContext* resampler) const { Lib().swr_free(&resampler); }
  void operator()(SwsContext* scaler) const { Lib().sws_freeContext(scaler); }
};

template <class T>
using Owned = std::unique_ptr<T, Release>;

/// Passes a result on, or throws "`step`: the library's reason" when it is an error code.
int Check(int result, std::string_view step);

/// Tells a converter between RGB and YUV, in either direction, what its YUV side means.
void SetColorSpace(SwsContext& converter, AVColorSpace space, AVColorRange range);

/// Converts decoded pictures to RGBA of the same size, as BT.601 or BT.709 in the range that each frame names, with
/// chroma filtered bilinearly. With more than one thread the rows are converted in bands on threads that the
/// converter owns; the bytes are the same whatever the number of threads. Not for two threads at once.
class RgbaConverter final {
 public:
  explicit RgbaConverter(int threads) : threads_(threads) {}

  /// Writes every pixel of `image`, which must have the frame's size. Throws for a format that cannot be converted.
  void Convert(const AVFrame& frame, Image& image);
  /// The same into `texels`, four bytes a pixel of the frame's size, with the rows from the bottom up, as a texture
  /// holds them.
  void ConvertBottomUp(const AVFrame& frame, std::span<std::uint8_t> texels);

 private:
  void Prepare(const AVFrame& frame);
  /// Into memory that the converter borrows and never frees, the top row at `top`, rows `stride` bytes apart.
  void Write(const AVFrame& frame, std::uint8_t* top, int stride, std::size_t size);
  /// The frame that lends the converter that memory, made once for each memory that pictures come in.
  AVFrame& TargetFor(std::uint8_t* top, int stride, std::size_t size, int width, int height);

  int threads_;
  Owned<SwsContext> context_;
  /// Targets of the pictures converted into lately, the latest last. Their buffers borrow the pictures' memory and
  /// free nothing, so one that outlives its picture is merely never matched again, or matched by memory of the same
  /// place and size, which it serves as well.
  std::vector<Owned<AVFrame>> targets_;
  int width_ = 0;
  int height_ = 0;
  int format_ = AV_PIX_FMT_NONE;
  AVColorSpace space_ = AVCOL_SPC_UNSPECIFIED;
  AVColorRange range_ = AVCOL_RANGE_UNSPECIFIED;
};

/// Decodes one stream of a media file that lies in memory and outlives the decoder.
class StreamDecoder final {
 public:
  /// Throws when the file is of no known container or its stream cannot be decoded.
  StreamDecoder(ByteView file, AVMediaType type);

  /// False when the file has no stream of the type asked for. Nothing else may be called then.
  bool HasStream() const { return stream_ != nullptr; }
  const AVStream& Stream() const { return *stream_; }

  /// The next frame, valid until the next call; null at the end. Throws on damaged data.
  const AVFrame* NextFrame();

 private:
  struct Close {
    void operator()(AVIOContext* io) const;
    void operator()(AVFormatContext* format) const { Lib().avformat_close_input(&format); }
  };

  static int Read(void* self, std::uint8_t* buffer, int size);
  static std::int64_t Seek(void* self, std::int64_t offset, int origin);

  void OpenContainer();
  void FeedDecoder();

  ByteView file_;
  std::int64_t position_ = 0;
  std::unique_ptr<AVIOContext, Close> io_;
  std::unique_ptr<AVFormatContext, Close> format_;
  AVStream* stream_ = nullptr;
  Owned<AVCodecContext> codec_;
  Owned<AVPacket> packet_{Lib().av_packet_alloc()};
  Owned<AVFrame> frame_{Lib().av_frame_alloc()};
};

}  // namespace quorva::ffmpeg
