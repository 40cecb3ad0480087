/*
 * Decodes one stream of a media file held in memory and converts decoded frames to RGBA. Decoding
 * is pulled: a request for a frame feeds packets until the decoder yields one, and the demuxer
 * fetches its bytes through callbacks into the file's memory. Conversion keeps its context and its
 * target frames from one picture to the next, and rebuilds them when the size, format or memory
 * changes.
 */
#include "platform/media/ffmpeg.h"

#include <algorithm>

#include "platform/base/error.h"

namespace quorva::ffmpeg {
namespace {

constexpr int kReadBufferSize = 32 * 1024;

// Files come from downloaded packages, and a playlist among them could name any other file or address.
constexpr const char* kSelfContainedFormats = "wav,ogg,mp3,flac,aac,aiff,mov";

}  // namespace

int Check(int result, std::string_view step) {
  // Results that are not negative carry meaning for some callers, such as the stream index in the
  // `StreamDecoder` constructor.
  if (result >= 0) return result;
  char reason[AV_ERROR_MAX_STRING_SIZE];
  Lib().av_strerror(result, reason, sizeof reason);
  Fail("{}: {}", step, reason);
}

void SetColorSpace(SwsContext& converter, AVColorSpace space, AVColorRange range) {
  // Contrast and saturation are 16.16 fixed point, so 65536 means 1.0.
  constexpr int kUnchanged = 1 << 16;
  const int* matrix = Lib().sws_getCoefficients(space);
  // An unspecified range counts as limited.
  const bool fullRange = range == AVCOL_RANGE_JPEG;
  // Both sides get the same matrix and range, so the call fits whichever of them is YUV.
  Lib().sws_setColorspaceDetails(&converter, matrix, fullRange, matrix, fullRange, 0, kUnchanged, kUnchanged);
}

void RgbaConverter::Convert(const AVFrame& frame, Image& image) {
  if (image.Width() != frame.width || image.Height() != frame.height) Fail("The picture has not the frame's size");
  Write(frame, &image.Pixels().data()->r, frame.width * static_cast<int>(sizeof(Pixel)), image.Pixels().size_bytes());
}

void RgbaConverter::ConvertBottomUp(const AVFrame& frame, std::span<std::uint8_t> texels) {
  const int rowBytes = frame.width * static_cast<int>(sizeof(Pixel));
  // Sizes below 1 must fail before the pointer arithmetic, where `height - 1` would wrap for an
  // empty frame. A 16 by 4 frame has rows of 64 bytes and needs 256, so its top row goes to byte
  // 192 and the stride is -64.
  if (frame.width < 1 || frame.height < 1 || texels.size() != static_cast<std::size_t>(rowBytes) * frame.height) {
    Fail("The texels have not the frame's size");
  }
  // The last row in memory is the picture's top; the converter walks up from there.
  Write(frame, texels.data() + static_cast<std::size_t>(rowBytes) * (frame.height - 1), -rowBytes, texels.size());
}

void RgbaConverter::Prepare(const AVFrame& frame) {
  // A new size or format needs a new context; a change of colour space or range alone is set on
  // the one in use.
  if (!context_ || frame.width != width_ || frame.height != height_ || frame.format != format_) {
    context_.reset(Lib().sws_alloc_context());
    if (!context_) Fail("The video's pixel format cannot be converted");
    SwsContext* const context = context_.get();
    // The fast conversion takes 16 pixels at a time and writes past the end of rows of any other length; the exact
    // one never does, but takes some forty times as long.
    const int flags = frame.width % 16 == 0 ? SWS_BILINEAR | SWS_FULL_CHR_H_INT
                                            : SWS_BILINEAR | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT;
    // These options must be set before `sws_init_context`, which builds the conversion from them.
    Lib().av_opt_set_int(context, "sws_flags", flags, 0);
    Lib().av_opt_set_int(context, "srcw", frame.width, 0);
    Lib().av_opt_set_int(context, "srch", frame.height, 0);
    Lib().av_opt_set_pixel_fmt(context, "src_format", static_cast<AVPixelFormat>(frame.format), 0);
    Lib().av_opt_set_int(context, "dstw", frame.width, 0);
    Lib().av_opt_set_int(context, "dsth", frame.height, 0);
    Lib().av_opt_set_pixel_fmt(context, "dst_format", AV_PIX_FMT_RGBA, 0);
    Lib().av_opt_set_int(context, "threads", threads_, 0);
    if (Lib().sws_init_context(context, nullptr, nullptr) < 0) {
      // Dropping the context makes the next call start over instead of converting with one that
      // was never initialised.
      context_.reset();
      Fail("The video's pixel format cannot be converted");
    }
    width_ = frame.width;
    height_ = frame.height;
    format_ = frame.format;
    space_ = frame.colorspace;
    range_ = frame.color_range;
    SetColorSpace(*context, space_, range_);
  } else if (frame.colorspace != space_ || frame.color_range != range_) {
    space_ = frame.colorspace;
    range_ = frame.color_range;
    SetColorSpace(*context_, space_, range_);
  }
}

void RgbaConverter::Write(const AVFrame& frame, std::uint8_t* top, int stride, std::size_t size) {
  // Must come first: it makes or updates the context used next.
  Prepare(frame);
  Check(Lib().sws_scale_frame(context_.get(), &TargetFor(top, stride, size, frame.width, frame.height), &frame),
        "Converting a picture");
}

AVFrame& RgbaConverter::TargetFor(std::uint8_t* top, int stride, std::size_t size, int width, int height) {
  // Address and size alone would not do: 32 by 8 and 16 by 16 pixels both take 1024 bytes, but in
  // rows of 128 and 64.
  const auto kept = std::ranges::find_if(targets_, [&](const Owned<AVFrame>& target) {
    return target->data[0] == top && target->linesize[0] == stride && target->buf[0]->size == size &&
           target->width == width && target->height == height;
  });
  if (kept != targets_.end()) {
    // Moves the match to the back, so that the front is the one unused for longest: matching A in
    // A, B, C leaves B, C, A.
    std::rotate(kept, kept + 1, targets_.end());
    return *targets_.back();
  }

  // The converter writes into the picture's own memory, which it borrows and never frees. The buffer only marks that
  // memory as the caller's: from its lowest address, whichever way the rows run.
  Owned<AVFrame> target(Lib().av_frame_alloc());
  if (!target) Fail("Converting a picture: out of memory");
  // With four rows and a stride of -64, this lies 192 bytes below `top`.
  std::uint8_t* const lowest = stride < 0 ? top + static_cast<std::ptrdiff_t>(stride) * (height - 1) : top;
  // Dropping the last reference runs the empty callback, so the picture's memory stays with its
  // owner.
  target->buf[0] = Lib().av_buffer_create(
      lowest, size, [](void*, std::uint8_t*) {}, nullptr, 0);
  if (!target->buf[0]) Fail("Converting a picture: out of memory");
  target->data[0] = top;
  target->linesize[0] = stride;
  target->width = width;
  target->height = height;
  target->format = AV_PIX_FMT_RGBA;
  // A decoder's pool holds a few pictures; more than this many memories means that pictures are not reused at all.
  constexpr std::size_t kKeptTargets = 8;
  if (targets_.size() == kKeptTargets) targets_.erase(targets_.begin());
  // The reference is to the frame itself, not to the vector's slot, so it survives the vector's
  // growth and lasts until the entry is evicted.
  return *targets_.emplace_back(std::move(target));
}

StreamDecoder::StreamDecoder(ByteView file, AVMediaType type) : file_(file) {
  OpenContainer();
  const AVCodec* decoder = nullptr;
  const int index = Lib().av_find_best_stream(format_.get(), type, -1, -1, &decoder, 0);
  // A missing stream is no error: `stream_` stays null and `HasStream` reports it. Other failures,
  // such as a stream without a decoder, throw in `Check`.
  if (index == AVERROR_STREAM_NOT_FOUND) return;
  stream_ = format_->streams[Check(index, "Finding a decoder")];
  codec_.reset(Lib().avcodec_alloc_context3(decoder));
  Check(Lib().avcodec_parameters_to_context(codec_.get(), stream_->codecpar), "Setting the decoder up");
  codec_->pkt_timebase = stream_->time_base;
  // Makes the decoder report damage as an error. It has to be set before the decoder is opened.
  codec_->err_recognition = AV_EF_EXPLODE;
  Check(Lib().avcodec_open2(codec_.get(), decoder, nullptr), "Opening the decoder");
}

void StreamDecoder::OpenContainer() {
  auto* buffer = static_cast<std::uint8_t*>(Lib().av_malloc(kReadBufferSize));
  // The callbacks receive `this`, so the decoder must keep its address while the container is
  // open.
  io_.reset(Lib().avio_alloc_context(buffer, kReadBufferSize, 0, this, Read, nullptr, Seek));
  AVFormatContext* format = Lib().avformat_alloc_context();
  format->pb = io_.get();
  Lib().av_opt_set(format, "format_whitelist", kSelfContainedFormats, 0);
  Check(Lib().avformat_open_input(&format, nullptr, nullptr, nullptr), "Opening the media file");
  // Ownership passes only now, because `avformat_open_input` frees the context itself when it
  // fails.
  format_.reset(format);
  Check(Lib().avformat_find_stream_info(format, nullptr), "Reading the media file's streams");
}

const AVFrame* StreamDecoder::NextFrame() {
  while (true) {
    // Asking before feeding drains all the frames that one packet may hold. `EAGAIN` means that
    // the decoder needs more input.
    const int result = Lib().avcodec_receive_frame(codec_.get(), frame_.get());
    if (result == AVERROR_EOF) return nullptr;
    if (result != AVERROR(EAGAIN)) {
      Check(result, "Decoding");
      return frame_.get();
    }
    FeedDecoder();
  }
}

void StreamDecoder::FeedDecoder() {
  int result = 0;
  do {
    // `av_read_frame` does not release what the packet held, so each round must, also for packets
    // of other streams.
    Lib().av_packet_unref(packet_.get());
    result = Lib().av_read_frame(format_.get(), packet_.get());
  } while (result >= 0 && packet_->stream_index != stream_->index);
  const bool ended = result == AVERROR_EOF;
  if (!ended) Check(result, "Reading the media file");
  // At the end of the file, a null packet tells the decoder to hand out the frames it still holds
  // back; after them `NextFrame` sees the end.
  Check(Lib().avcodec_send_packet(codec_.get(), ended ? nullptr : packet_.get()), "Decoding");
}

int StreamDecoder::Read(void* self, std::uint8_t* buffer, int size) {
  auto& decoder = *static_cast<StreamDecoder*>(self);
  // The difference is signed, as `Seek` may have gone past the end. With 100 bytes, position 80
  // and a request for 32, this gives 20; the next call finds 0 left and reports the end.
  const auto count = std::min<std::int64_t>(size, std::ssize(decoder.file_) - decoder.position_);
  if (count <= 0) return AVERROR_EOF;
  std::copy_n(decoder.file_.begin() + decoder.position_, count, buffer);
  decoder.position_ += count;
  return static_cast<int>(count);
}

std::int64_t StreamDecoder::Seek(void* self, std::int64_t offset, int origin) {
  auto& decoder = *static_cast<StreamDecoder*>(self);
  // A question about the size, which must not move the position.
  if (origin == AVSEEK_SIZE) return std::ssize(decoder.file_);
  if (origin != SEEK_SET || offset < 0) return AVERROR(EINVAL);
  return decoder.position_ = offset;
}

void StreamDecoder::Close::operator()(AVIOContext* io) const {
  // The library may have replaced the buffer it was given, so the current one is freed, and before
  // the context, which does not free it.
  Lib().av_freep(&io->buffer);
  Lib().avio_context_free(&io);
}

}  // namespace quorva::ffmpeg
