/*
 * Decodes a video held in memory one frame at a time, and keeps a pointer to the decoder's latest
 * frame as the current one. The size, duration and codec come from the stream's parameters and can
 * be read at once. The frame's time, key flag and image throw until `NextFrame` has returned true,
 * and again after it has returned false.
 */
#include "platform/media/video_reader.h"

#include "platform/base/error.h"
#include "platform/media/ffmpeg.h"

namespace quorva {

using ffmpeg::Lib;

struct VideoReader::State {
  explicit State(Bytes bytes) : file(std::move(bytes)), decoder(file, AVMEDIA_TYPE_VIDEO) {}

  const AVFrame& Frame() const {
    if (!frame) Fail("The video reader stands on no frame");
    return *frame;
  }

  double Seconds(std::int64_t ticks) const { return static_cast<double>(ticks) * av_q2d(decoder.Stream().time_base); }

  // Declared before the decoder, which reads from it: members are built in this order and
  // destroyed in reverse.
  Bytes file;
  ffmpeg::StreamDecoder decoder;
  const AVFrame* frame = nullptr;
  /// Kept from frame to frame, with the scaler that it sets up for the video's size and format.
  ffmpeg::RgbaConverter converter{1};
};

VideoReader::VideoReader(Bytes file) : state_(std::make_unique<State>(std::move(file))) {
  if (!state_->decoder.HasStream()) Fail("The file holds no video");
}

VideoReader::~VideoReader() = default;

int VideoReader::Width() const { return state_->decoder.Stream().codecpar->width; }

int VideoReader::Height() const { return state_->decoder.Stream().codecpar->height; }

double VideoReader::Duration() const { return state_->Seconds(state_->decoder.Stream().duration); }

std::string VideoReader::CodecName() const {
  return Lib().avcodec_get_name(state_->decoder.Stream().codecpar->codec_id);
}

bool VideoReader::NextFrame() {
  // Cleared first, so that no old frame stays current if the decoder throws.
  state_->frame = nullptr;
  state_->frame = state_->decoder.NextFrame();
  return state_->frame != nullptr;
}

// In ticks of the stream's time base: with 1/90000, a stamp of 45000 is 0.5 seconds.
double VideoReader::FrameTime() const { return state_->Seconds(state_->Frame().best_effort_timestamp); }

bool VideoReader::IsKeyFrame() const { return state_->Frame().key_frame; }

Image VideoReader::FrameImage() const {
  const AVFrame& frame = state_->Frame();
  Image image(frame.width, frame.height);
  state_->converter.Convert(frame, image);
  return image;
}

}  // namespace quorva
