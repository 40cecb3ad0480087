/*
 * Encodes pictures as H.264 and float samples as AAC into one MP4 file, through FFmpeg's
 * libraries. The constructor opens both encoders and writes the header. After that each accepted
 * picture is converted to YUV and sent at once, while samples gather until they fill a block of
 * the sound encoder. Both tracks meet in `Send`, which hands finished packets to the container,
 * and its output calls back into `OutputFile`. `Finish` has to come last, because the index can be
 * written only once both encoders are drained.
 */
#include "platform/media/mp4_encoder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "platform/base/error.h"
#include "platform/media/yuv.h"

namespace quorva::ffmpeg {
namespace {

constexpr int kVideoTicksPerSecond = 90'000;
constexpr int kSoundBitRatePerChannel = 64'000;
/// Samples arrive in bursts, so only a longer silence than this is a real gap.
constexpr double kSoundGapSeconds = 0.25;
/// What the container's output gathers before it writes.
constexpr int kOutputBufferSize = 32 * 1024;

// Each time is converted from the start, not from the one before, so rounding does not add up. It
// rounds to the nearest tick: 16,666,667 ns at 90,000 ticks a second gives 1500.
std::int64_t ToTicks(std::chrono::nanoseconds time, int ticksPerSecond) {
  return Lib().av_rescale(time.count(), ticksPerSecond, std::nano::den);
}

Owned<AVCodecContext> NewEncoder(const char* name) {
  const AVCodec* encoder = Lib().avcodec_find_encoder_by_name(name);
  if (!encoder) Fail("The encoder {} is not installed", name);
  Owned<AVCodecContext> codec(Lib().avcodec_alloc_context3(encoder));
  // MP4 keeps the encoder's parameters in the file's header, not in the stream, and the encoder
  // must know that before it is opened.
  codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  return codec;
}

[[noreturn]] void FailOnFile(std::string_view step, const std::filesystem::path& path, int errorNumber) {
  Fail("{} {}: {}", step, path.string(), std::strerror(errorNumber));
}

}  // namespace

OutputFile::OutputFile(std::filesystem::path path) : path_(std::move(path)) {
  // The system would take the text before a NUL for the whole path.
  if (path_.native().find('\0') != std::string::npos) FailOnFile("Creating", path_, EINVAL);
  descriptor_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (descriptor_ < 0) FailOnFile("Creating", path_, errno);
}

OutputFile::~OutputFile() {
  if (descriptor_ >= 0) close(descriptor_);
}

void OutputFile::Close() {
  // The descriptor is given up before the result is known, so after a failure the destructor does
  // not close the same number again, which may belong to another file by then.
  if (close(std::exchange(descriptor_, -1)) != 0) FailOnFile("Closing", path_, errno);
}

int OutputFile::Write(void* file, std::uint8_t* bytes, int size) {
  const int descriptor = static_cast<OutputFile*>(file)->descriptor_;
  // The system may take fewer bytes than offered, so the loop goes on behind those taken, and
  // repeats a call that a signal interrupted. A result of 0 counts as an error, or the loop might
  // never end.
  for (int written = 0; written < size;) {
    const ssize_t result = write(descriptor, bytes + written, size - written);
    if (result > 0) {
      written += static_cast<int>(result);
    } else if (result == 0 || errno != EINTR) {
      return AVERROR(result == 0 ? EIO : errno);
    }
  }
  return size;
}

std::int64_t OutputFile::Seek(void* file, std::int64_t offset, int origin) {
  const int descriptor = static_cast<OutputFile*>(file)->descriptor_;
  // This flag may be added to the origin, and `lseek` does not know it. `AVSEEK_SIZE` asks for the
  // file's length and leaves the position where it is.
  origin &= ~AVSEEK_FORCE;
  if (origin == AVSEEK_SIZE) {
    struct stat status {};
    return fstat(descriptor, &status) == 0 ? status.st_size : AVERROR(errno);
  }
  const off_t result = lseek(descriptor, offset, origin);
  return result < 0 ? AVERROR(errno) : result;
}

Mp4Encoder::Mp4Encoder(OutputFile file, const Mp4Format& format) : format_(format), file_(std::move(file)) {
  auto* buffer = static_cast<std::uint8_t*>(Lib().av_malloc(kOutputBufferSize));
  output_.reset(
      Lib().avio_alloc_context(buffer, kOutputBufferSize, 1, &file_, nullptr, OutputFile::Write, OutputFile::Seek));
  // Without an output nothing owns the buffer yet, so it is freed by hand here.
  if (!output_) {
    Lib().av_freep(&buffer);
    Fail("Making the video's output: out of memory");
  }
  AVFormatContext* container = nullptr;
  Check(Lib().avformat_alloc_output_context2(&container, nullptr, "mp4", nullptr), "Making the MP4 container");
  container_.reset(container);
  // The container only borrows the output. The order of the members frees the container first,
  // then the output, then the file.
  container->pb = output_.get();
  AddVideoTrack();
  AddSoundTrack();
  Check(Lib().avformat_write_header(container, nullptr), "Writing the video's header");
}

void Mp4Encoder::AddVideoTrack() {
  video_.codec = NewEncoder("libx264");
  AVCodecContext& codec = *video_.codec;
  codec.width = video_.frame->width = format_.width;
  codec.height = video_.frame->height = format_.height;
  video_.frame->format = codec.pix_fmt = AV_PIX_FMT_YUV420P;
  // These four only tell a player how to read the colours. The pixels come from `ConvertToYuv420`,
  // so a change to one side needs the same change to the other.
  codec.colorspace = AVCOL_SPC_BT709;
  codec.color_primaries = AVCOL_PRI_BT709;
  codec.color_trc = AVCOL_TRC_BT709;
  codec.color_range = AVCOL_RANGE_MPEG;
  codec.time_base = {1, kVideoTicksPerSecond};
  codec.framerate = {format_.frameRate, 1};
  codec.bit_rate = format_.bitRate;
  // More threads would take turns with those of a software renderer, and each frame waits for the last of these.
  codec.thread_count = 1;
  // The encoder would count frames between key frames; we count time, and ask for each one.
  Lib().av_opt_set(codec.priv_data, "x264-params", "keyint=infinite:scenecut=0", 0);
  // Makes each frame asked for as a key frame an IDR frame: no later frame refers to one before
  // it, so playing can start there.
  Lib().av_opt_set(codec.priv_data, "forced-idr", "1", 0);
  // It shares the processor with the frame loop, and the bit rate is generous.
  Lib().av_opt_set(codec.priv_data, "preset", "ultrafast", 0);
  Open(video_);
}

void Mp4Encoder::AddSoundTrack() {
  sound_.codec = NewEncoder("aac");
  AVCodecContext& codec = *sound_.codec;
  sound_.frame->format = codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
  codec.sample_rate = sound_.frame->sample_rate = format_.sampleRate;
  Lib().av_channel_layout_default(&codec.ch_layout, format_.channelCount);
  Lib().av_channel_layout_default(&sound_.frame->ch_layout, format_.channelCount);
  // One tick is one sample frame, so a count of sample frames serves as a time without conversion.
  codec.time_base = {1, format_.sampleRate};
  codec.bit_rate = kSoundBitRatePerChannel * format_.channelCount;
  Lib().av_opt_set(codec.priv_data, "aac_coder", "fast", 0);
  Open(sound_);
}

void Mp4Encoder::Open(Track& track) {
  Check(Lib().avcodec_open2(track.codec.get(), nullptr, nullptr), "Opening the encoder");
  track.stream = Lib().avformat_new_stream(container_.get(), nullptr);
  // This is only a wish: writing the header may choose another time base, which is why `Send`
  // rescales each packet.
  track.stream->time_base = track.codec->time_base;
  Check(Lib().avcodec_parameters_from_context(track.stream->codecpar, track.codec.get()), "Describing the track");
  // The block size is known only once the encoder is open, and the sound frame's buffer is
  // measured by it. The video frame's buffer follows from its width, height and format.
  track.frame->nb_samples = track.codec->frame_size;
  Check(Lib().av_frame_get_buffer(track.frame.get(), 0), "Making the encoder's frame");
}

void Mp4Encoder::Encode(const PixelRows& image, std::chrono::nanoseconds time) {
  const std::int64_t ticks = ToTicks(time, kVideoTicksPerSecond);
  // Times must rise from frame to frame, so a picture that lands on the last tick or before it is
  // dropped. Starting from -1 lets a first picture at time 0 through.
  if (ticks <= lastFrameTicks_) return;
  lastFrameTicks_ = ticks;

  AVFrame& frame = *video_.frame;
  // The encoder may still hold the pixels of the frame sent before. This gives the frame a buffer
  // of its own in that case, so it must come before the plane pointers are read.
  Check(Lib().av_frame_make_writable(&frame), "Making the encoder's frame");
  ConvertToYuv420(image, {.y = {frame.data[0], frame.linesize[0]},
                          .u = {frame.data[1], frame.linesize[1]},
                          .v = {frame.data[2], frame.linesize[2]}});
  frame.pts = ticks;
  frame.pict_type = TakeKeyFrame(ticks) ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
  Send(video_, &frame);
}

// The first frame is a key frame, as the mark starts at 0. With an interval of 2 seconds the next
// mark is 180,000, and a frame at 179,910 just reaches it. The mark after that counts from this
// frame, 359,910, so a long pause is followed by one key frame, not by several.
bool Mp4Encoder::TakeKeyFrame(std::int64_t ticks) {
  // A frame that rounding puts just ahead of the mark still counts as on it.
  constexpr int kTolerance = kVideoTicksPerSecond / 1000;
  if (ticks + kTolerance < nextKeyFrameTicks_) return false;
  nextKeyFrameTicks_ = ticks + std::llround(format_.keyFrameInterval * kVideoTicksPerSecond);
  return true;
}

void Mp4Encoder::Encode(std::span<const float> samples, std::chrono::nanoseconds time) {
  const std::int64_t start = std::max<std::int64_t>(0, ToTicks(time, format_.sampleRate));
  if (pendingSoundStart_ < 0) pendingSoundStart_ = start;
  // The time given serves only to find gaps; otherwise samples join those before them. At 48,000
  // Hz, a burst 12,000 sample frames late is joined directly, while one 24,000 late gets that many
  // frames of silence first. A burst that comes early makes the gap negative and is appended
  // whole.
  const std::int64_t gap = start - (pendingSoundStart_ + PendingSoundFrames());
  if (gap > kSoundGapSeconds * format_.sampleRate) {
    pendingSound_.resize(pendingSound_.size() + gap * format_.channelCount);
  }
  pendingSound_.insert(pendingSound_.end(), samples.begin(), samples.end());
  while (PendingSoundFrames() >= sound_.codec->frame_size) EncodePendingSound(sound_.codec->frame_size);
}

// Splits interleaved samples into one plane a channel: in stereo, sample frame 3 comes from
// positions 6 and 7. Only the last block, from `Finish`, may be shorter than the encoder's block
// size.
void Mp4Encoder::EncodePendingSound(int frameCount) {
  AVFrame& frame = *sound_.frame;
  Check(Lib().av_frame_make_writable(&frame), "Making the encoder's frame");
  for (int channel = 0; channel < format_.channelCount; ++channel) {
    auto* plane = reinterpret_cast<float*>(frame.extended_data[channel]);
    for (int i = 0; i < frameCount; ++i) plane[i] = pendingSound_[i * format_.channelCount + channel];
  }
  frame.nb_samples = frameCount;
  frame.pts = pendingSoundStart_;
  Send(sound_, &frame);
  pendingSound_.erase(pendingSound_.begin(), pendingSound_.begin() + frameCount * format_.channelCount);
  // Moves on by as much as was erased, so the start plus what is pending still marks the end of
  // the sound received.
  pendingSoundStart_ += frameCount;
}

void Mp4Encoder::Send(Track& track, const AVFrame* frame) {
  Check(Lib().avcodec_send_frame(track.codec.get(), frame), "Encoding");
  while (true) {
    // One frame may yield no packet or several, so packets are taken until the encoder wants more
    // input or, when draining, has no more.
    const int result = Lib().avcodec_receive_packet(track.codec.get(), packet_.get());
    if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return;
    Check(result, "Encoding");
    // Only the last frame is shown for this long: the others last until the next one's time.
    if (&track == &video_) packet_->duration = kVideoTicksPerSecond / format_.frameRate;
    packet_->stream_index = track.stream->index;
    Lib().av_packet_rescale_ts(packet_.get(), track.codec->time_base, track.stream->time_base);
    Check(Lib().av_write_frame(container_.get(), packet_.get()), "Writing the video");
  }
}

void Mp4Encoder::Finish() {
  if (lastFrameTicks_ < 0) Fail("The video has no frame");
  if (PendingSoundFrames() > 0) EncodePendingSound(PendingSoundFrames());
  // After a null frame an encoder takes no further input, so nothing can be encoded once this has
  // run.
  Send(sound_, nullptr);
  Send(video_, nullptr);
  // The trailer's own write includes the output's last: it fails when any write did.
  Check(Lib().av_write_trailer(container_.get()), "Writing the video's index");
  file_.Close();
}

void Mp4Encoder::Close::operator()(AVIOContext* output) const {
  // The buffer is freed through the output, since the library may have replaced the one it was
  // given.
  Lib().av_freep(&output->buffer);
  Lib().avio_context_free(&output);
}

}  // namespace quorva::ffmpeg
