/*
 * Plays a media file, bytes in memory or a fetched address by decoding it on a worker thread ahead
 * of its reader. The worker opens the container, publishes what it found, and then loops over
 * packets, putting converted pictures and resampled sound into two queues under one mutex. The
 * reader takes from these queues, which makes room and wakes the worker through the one condition
 * variable that both sides share. A seek empties the queues at once and leaves a request, which
 * the worker takes up between packets. A failure on the worker ends it and is kept as text for the
 * reader.
 */
#include "platform/media/media_decoder.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/base/error.h"
#include "platform/base/main_thread.h"
#include "platform/media/ffmpeg.h"
#include "platform/net/http.h"

namespace quorva {
namespace {

using ffmpeg::Check;
using ffmpeg::Lib;
using ffmpeg::Owned;

constexpr int kReadBufferSize = 64 * 1024;
/// Only containers that name no other file or address.
constexpr const char* kSelfContainedFormats = "mov,matroska,webm,avi,ogg,wav,mp3,flac,aac";
/// Decoded pictures held at once, whatever the queue length asked for.
constexpr std::size_t kMaxQueueBytes = std::size_t{256} << 20;
/// Sound decoded ahead of its reader; the oldest is dropped beyond it.
constexpr std::size_t kMaxSoundFrames = 8 * MediaDecoder::kSampleRate;
/// Real seconds without an answer after which a fetch gives up.
constexpr double kFetchTimeout = 30;
/// Half a tick of a 90 kHz clock: times closer than this are the same.
constexpr double kSameTime = 1.0 / 180000;
/// Pictures given back that a decoder keeps for its next frames beyond the length of its queue: one being converted,
/// one waiting. A queue that empties at the end of a media fills again from those it gave back after the seek to the
/// start, rather than from new memory.
constexpr std::size_t kSparePictures = 2;

bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

/// Reads a file, or bytes in memory, for the container library.
class Input final {
 public:
  // `size_` reads the member and not the moved parameter, which works because `bytes_` is declared
  // before it.
  explicit Input(SharedBytes bytes) : bytes_(std::move(bytes)), size_(std::ssize(bytes_.view)) {}
  explicit Input(const std::filesystem::path& path) : file_(std::fopen(path.c_str(), "rb")) {
    if (!file_) Fail("The media file {} cannot be opened", path.string());
    std::fseek(file_, 0, SEEK_END);
    size_ = std::ftell(file_);
    std::fseek(file_, 0, SEEK_SET);
    if (size_ < 0 || static_cast<std::size_t>(size_) > MediaDecoder::kMaxBytes) Fail("The media file is too large");
  }
  ~Input() {
    if (file_) std::fclose(file_);
  }
  Input(const Input&) = delete;

  // Called back by the container library for its next block. The count is cut to what is left:
  // with 100 bytes remaining, a request for 65,536 returns 100, and the next one gets the
  // end-of-file code, since 0 is not how FFmpeg's readers report the end.
  static int Read(void* self, std::uint8_t* buffer, int size) {
    auto& input = *static_cast<Input*>(self);
    const auto count = std::min<std::int64_t>(size, input.size_ - input.position_);
    if (count <= 0) return AVERROR_EOF;
    if (input.file_) {
      if (std::fseek(input.file_, input.position_, SEEK_SET) != 0) return AVERROR(EIO);
      if (std::fread(buffer, 1, count, input.file_) != static_cast<std::size_t>(count)) return AVERROR(EIO);
    } else {
      std::copy_n(input.bytes_.view.begin() + input.position_, count, buffer);
    }
    input.position_ += count;
    return static_cast<int>(count);
  }

  static std::int64_t Seek(void* self, std::int64_t offset, int origin) {
    auto& input = *static_cast<Input*>(self);
    // The library asks for the total size through this pseudo-origin; the position must not move.
    if (origin == AVSEEK_SIZE) return input.size_;
    if (origin == SEEK_CUR) offset += input.position_;
    if (origin == SEEK_END) offset += input.size_;
    if ((origin & ~AVSEEK_FORCE) > SEEK_END || offset < 0) return AVERROR(EINVAL);
    return input.position_ = offset;
  }

 private:
  std::FILE* file_ = nullptr;
  SharedBytes bytes_;
  std::int64_t size_ = 0;
  std::int64_t position_ = 0;
};

struct CloseIo {
  void operator()(AVIOContext* io) const {
    // The buffer is freed through the context, not through the pointer it was made with, because
    // the library may have replaced it meanwhile. `avio_context_free` does not free it.
    Lib().av_freep(&io->buffer);
    Lib().avio_context_free(&io);
  }
};

struct CloseFormat {
  void operator()(AVFormatContext* format) const { Lib().avformat_close_input(&format); }
};

// One chosen stream with its decoder. The stream pointer belongs to the container, so a track is
// usable only while that is open.
struct Track {
  AVStream* stream = nullptr;
  Owned<AVCodecContext> codec;

  explicit operator bool() const { return stream != nullptr; }
  /// Times count from the container's zero, as the writer sets them, for the picture and the sound alike.
  double Seconds(std::int64_t ticks) const { return static_cast<double>(ticks) * av_q2d(stream->time_base); }
};

}  // namespace

MediaSource MediaSource::Parse(std::string_view text) {
  if (StartsWith(text, "http://") || StartsWith(text, "https://")) return FromUrl(std::string(text));
  if (StartsWith(text, "file://")) return FromFile(std::string(text.substr(7)));
  const auto scheme = text.find("://");
  if (scheme != std::string_view::npos && scheme > 0 && text.substr(0, scheme).find('/') == std::string_view::npos) {
    Fail("Only http and https addresses can be played, not {}", text.substr(0, scheme));
  }
  return FromFile(std::string(text));
}

// Holds the queues, the decoders and the thread. The methods of the reader's side touch only what
// the mutex guards; the decoders and the container belong to the worker, which locks just for the
// moments when it exchanges something with the reader.
class MediaDecoder::Worker final {
 public:
  Worker(MediaSource source, Options options)
      : options_(options), thread_([this, s = std::move(source)]() mutable { Run(std::move(s)); }) {}

  ~Worker() {
    {
      // The flag is set under the mutex so that a waiter cannot test it, miss the change and then
      // sleep through the notification. The join must end before any member is destroyed.
      const std::lock_guard lock(mutex_);
      stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }

  // The reader's side.

  bool IsOpen() const {
    const std::lock_guard lock(mutex_);
    // A failure after opening leaves `info_` set, so the error has to be asked for as well.
    return info_.has_value() && error_.empty();
  }

  std::optional<MediaInfo> Info() const {
    const std::lock_guard lock(mutex_);
    return info_;
  }

  std::string Error() const {
    const std::lock_guard lock(mutex_);
    return error_;
  }

  bool WaitUntilOpen() const {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return info_ || !error_.empty(); });
    return error_.empty();
  }

  // Returns at once; the worker moves the container later. Before the media is open, the request
  // simply stays until the first pass of `Decode`. `seekRequested_` tells that a target waits,
  // while `interrupted_` makes the worker abandon the picture or sound in its hands, so that
  // nothing from the old place enters the emptied queues.
  void Seek(double seconds) {
    {
      const std::lock_guard lock(mutex_);
      seekTarget_ = std::isfinite(seconds) ? std::max(seconds, 0.0) : 0.0;
      if (info_) seekTarget_ = std::min(seekTarget_, info_->duration);
      seekRequested_ = true;
      interrupted_ = true;
      frames_.clear();
      samples_.clear();
      // Sound is counted in frames from the media's zero: a seek to 2.5 s makes the buffer start
      // at frame 120,000.
      soundStart_ = std::llround(seekTarget_ * kSampleRate);
      decodedToEnd_ = false;
    }
    changed_.notify_all();
  }

  // Gives the latest picture that is due at `time` and drops those before it. With pictures at 0,
  // 0.04 and 0.08 s, a call for 0.05 drops the first, returns the second and leaves the third.
  std::optional<VideoFrame> TakeFrame(double time, bool wait) {
    std::unique_lock lock(mutex_);
    while (true) {
      if (!error_.empty() || (info_ && !info_->hasVideo) || (seekRequested_ && !wait)) return std::nullopt;
      bool dropped = false;
      while (frames_.size() >= 2 && IsDue(frames_[1], time)) {
        DropOldest();
        dropped = true;
      }
      const bool due = !frames_.empty() && IsDue(frames_.front(), time);
      // A single due picture may not be the latest one, since the next may be due too. A waiting
      // caller therefore gets it only once a later one is queued or nothing more will come; a
      // caller that does not wait takes what there is.
      if (due && (frames_.size() >= 2 || decodedToEnd_ || !wait)) {
        VideoFrame frame = std::move(frames_.front());
        frames_.pop_front();
        lock.unlock();
        changed_.notify_all();
        return frame;
      }
      // The oldest picture lies after `time`, and waiting for further ones cannot change that.
      const bool settled = !frames_.empty() && !due;
      if (dropped) changed_.notify_all();  // A worker that waits for room may go on.
      if (settled || decodedToEnd_ || !wait || stop_) return std::nullopt;
      changed_.wait(lock);
    }
  }

  std::optional<VideoFrame> TakeNext(bool wait) {
    std::unique_lock lock(mutex_);
    while (true) {
      if (!error_.empty() || (info_ && !info_->hasVideo) || seekRequested_) return std::nullopt;
      if (!frames_.empty()) {
        VideoFrame frame = std::move(frames_.front());
        frames_.pop_front();
        lock.unlock();
        changed_.notify_all();
        return frame;
      }
      if (decodedToEnd_ || !wait || stop_) return std::nullopt;
      changed_.wait(lock);
    }
  }

  void GiveBack(Image picture) {
    if (picture.Empty()) return;
    const std::lock_guard lock(mutex_);
    KeepSpare(std::move(picture));
  }

  void GiveBack(Bytes texels) {
    if (texels.empty()) return;
    const std::lock_guard lock(mutex_);
    KeepSpare(std::move(texels));
  }

  bool IsAtEnd() const {
    const std::lock_guard lock(mutex_);
    // Decoding to the end is not enough: pictures may still be queued. A failed media counts as
    // ended, so that a reader's loop stops.
    return !error_.empty() || (decodedToEnd_ && frames_.empty() && !seekRequested_);
  }

  // Fills `samples` with interleaved stereo from `time` on, puts silence where nothing is held,
  // and returns how many frames were real. At 1.0 s, 2,048 floats ask for frames 48,000 to 49,023;
  // if the buffer starts at 48,500, the first 500 are silent.
  std::size_t ReadSound(double time, std::span<float> samples, bool wait) {
    const std::int64_t start = std::llround(time * kSampleRate);
    const auto count = static_cast<std::int64_t>(samples.size() / kChannelCount);
    std::unique_lock lock(mutex_);
    while (wait) {
      // Pictures that are past by the time of this sound are late already; their room lets the worker go on.
      bool dropped = false;
      while (frames_.size() >= 2 && IsDue(frames_[1], time)) {
        DropOldest();
        dropped = true;
      }
      if (dropped) changed_.notify_all();
      const bool soundless = info_ && !info_->hasSound;
      // With a full picture queue the worker sleeps until a picture is taken and so decodes no
      // sound either. Waiting on here would block both threads.
      const bool queueFull = std::ssize(frames_) >= capacity_;
      const bool decoded = !seekRequested_ && soundStart_ + SoundFrames() >= start + count;
      if (stop_ || !error_.empty() || soundless || decodedToEnd_ || queueFull || decoded) break;
      changed_.wait(lock);
    }
    std::size_t filled = 0;
    for (std::int64_t i = 0; i < count; ++i) {
      const std::int64_t at = start + i - soundStart_;
      const bool held = !seekRequested_ && at >= 0 && at < SoundFrames();
      for (int channel = 0; channel < kChannelCount; ++channel) {
        samples[i * kChannelCount + channel] = held ? samples_[at * kChannelCount + channel] : 0.0f;
      }
      filled += held;
    }
    // What was just read stays, as only frames before `start` go: the same time can be read again,
    // an earlier one cannot. During a pending seek the buffer already starts at the target and
    // must not move on.
    if (!seekRequested_) DropSoundBefore(start);
    lock.unlock();
    changed_.notify_all();
    return filled;
  }

 private:
  /// Under the mutex.
  std::ptrdiff_t SparesKept() const { return capacity_ + static_cast<std::ptrdiff_t>(kSparePictures); }

  void KeepSpare(Image picture) {
    // The oldest goes first, so sizes that are no longer in use die out. With a queue of 8, ten
    // are kept.
    if (std::ssize(spare_) >= SparesKept()) spare_.erase(spare_.begin());
    spare_.push_back(std::move(picture));
  }

  void KeepSpare(Bytes texels) {
    if (std::ssize(spareTexels_) >= SparesKept()) spareTexels_.erase(spareTexels_.begin());
    spareTexels_.push_back(std::move(texels));
  }

  /// Under the mutex.
  void DropOldest() {
    VideoFrame& oldest = frames_.front();
    // `PushFrame` fills either the texels or the image, so empty texels mean that the memory to
    // save is the image's.
    if (oldest.texels.empty()) {
      KeepSpare(std::move(oldest.image));
    } else {
      KeepSpare(std::move(oldest.texels));
    }
    frames_.pop_front();
  }

  // The worker's side.

  void Run(MediaSource source) {
    // It and the codec's threads make pictures ahead of their reader, who wakes them as it takes one.
    RunAsBatchWork();
    // An exception that left the thread's function would end the program, so every failure becomes
    // text here. Clearing the queue keeps pictures from before the failure from being shown, and
    // the notification wakes readers who wait for the media to open or for a picture.
    try {
      Open(std::move(source));
      Decode();
    } catch (...) {
      const std::lock_guard lock(mutex_);
      error_ = CurrentErrorText();
      frames_.clear();
    }
    changed_.notify_all();
  }

  void Open(MediaSource source) {
    switch (source.kind) {
      case MediaSource::Kind::File:
        input_.emplace(source.path);
        break;
      case MediaSource::Kind::Memory:
        input_.emplace(std::move(source.bytes));
        break;
      case MediaSource::Kind::Url:
        input_.emplace(SharedBytes::Of(Fetch(source.url)));
        break;
    }
    auto* buffer = static_cast<std::uint8_t*>(Lib().av_malloc(kReadBufferSize));
    // The context gets a reader and a seeker but no writer. It keeps a pointer to the input, so
    // `input_` must stay in place for as long as `io_` lives.
    io_.reset(Lib().avio_alloc_context(buffer, kReadBufferSize, 0, &*input_, Input::Read, nullptr, Input::Seek));
    AVFormatContext* format = Lib().avformat_alloc_context();
    format->pb = io_.get();
    // Lets the library give up a long operation once the destructor has set `stop_`, which would
    // otherwise wait for it in the join.
    format->interrupt_callback = {&Worker::IsInterrupted, this};
    Lib().av_opt_set(format, "format_whitelist", kSelfContainedFormats, 0);
    // On failure the library frees the context itself, so `format_` takes ownership only after the
    // check. Taking it earlier would free it twice.
    Check(Lib().avformat_open_input(&format, nullptr, nullptr, nullptr), "Opening the media");
    format_.reset(format);
    Check(Lib().avformat_find_stream_info(format, nullptr), "Reading the media's streams");

    OpenTrack(video_, AVMEDIA_TYPE_VIDEO);
    if (options_.sound) OpenTrack(sound_, AVMEDIA_TYPE_AUDIO);
    if (!video_ && !sound_) Fail("The media holds neither pictures nor sound");
    if (sound_) OpenResampler();
    // Comes last: from here on the reader sees the media as open, so tracks and resampler must be
    // ready.
    Publish(Describe());
  }

  Bytes Fetch(const std::string& url) {
    HttpTransfer transfer({.url = url, .timeout = kFetchTimeout});
    while (!transfer.IsDone()) {
      std::unique_lock lock(mutex_);
      // Sleeps in steps of 5 ms between looks at the transfer. The predicate ignores a seek's
      // notification and ends the wait early only for a stop.
      if (changed_.wait_for(lock, std::chrono::milliseconds(5), [&] { return stop_; })) Fail("The fetch was stopped");
    }
    const HttpResponse& response = transfer.Response();
    if (!response.error.empty()) Fail("Fetching {} failed: {}", WithoutQuery(url), response.error);
    if (response.body.size() > kMaxBytes) Fail("The media at {} is too large", WithoutQuery(url));
    return Bytes(response.body.begin(), response.body.end());
  }

  void OpenTrack(Track& track, AVMediaType type) {
    const AVCodec* decoder = nullptr;
    // A negative index also comes back when there is a stream but no decoder for it. The track
    // then stays empty, and the media plays with the other one.
    const int index = Lib().av_find_best_stream(format_.get(), type, -1, -1, &decoder, 0);
    if (index < 0) return;
    AVStream* stream = format_->streams[index];
    // Tested before the decoder opens, so that oversized pictures cost no decoder memory.
    if (type == AVMEDIA_TYPE_VIDEO) CheckPictureSize(stream->codecpar->width, stream->codecpar->height);
    track.codec.reset(Lib().avcodec_alloc_context3(decoder));
    Check(Lib().avcodec_parameters_to_context(track.codec.get(), stream->codecpar), "Setting the decoder up");
    track.codec->pkt_timebase = stream->time_base;
    track.codec->thread_count = 2;
    Check(Lib().avcodec_open2(track.codec.get(), decoder, nullptr), "Opening the decoder");
    // Set last, because a track counts as present as soon as it has a stream.
    track.stream = stream;
  }

  static void CheckPictureSize(int width, int height) {
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
      Fail("The video's pictures of {} x {} pixels are too large", width, height);
    }
  }

  void OpenResampler() {
    const AVCodecContext& codec = *sound_.codec;
    AVChannelLayout in{};
    // Some files give only a number of channels, or none. The resampler needs a real layout, so
    // the usual one for that number is taken, and mono for zero.
    if (codec.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || codec.ch_layout.nb_channels < 1) {
      Lib().av_channel_layout_default(&in, std::max(codec.ch_layout.nb_channels, 1));
    } else {
      Check(Lib().av_channel_layout_copy(&in, &codec.ch_layout), "Reading the sound's channels");
    }
    AVChannelLayout out{};
    Lib().av_channel_layout_default(&out, kChannelCount);
    SwrContext* resampler = nullptr;
    const int made = Lib().swr_alloc_set_opts2(&resampler, &out, AV_SAMPLE_FMT_FLT, kSampleRate, &in, codec.sample_fmt,
                                               codec.sample_rate, 0, nullptr);
    Lib().av_channel_layout_uninit(&in);
    // Ownership is taken before the result is checked, so a throw below frees whatever was made.
    resampler_.reset(resampler);
    Check(made, "Setting the resampler up");
    Check(Lib().swr_init(resampler), "Setting the resampler up");
  }

  MediaInfo Describe() const {
    MediaInfo info;
    info.hasVideo = bool(video_);
    info.hasSound = bool(sound_);
    if (format_->duration != AV_NOPTS_VALUE && format_->duration > 0) {
      info.duration = static_cast<double>(format_->duration) / AV_TIME_BASE;
    }
    // The picture's own duration replaces the container's, which may run on with a longer sound.
    // Its end counts from the media's zero: at 90,000 ticks a second, a start of 9,000 and a
    // duration of 900,000 give 10.1 s. Without a stored count, that makes 303 pictures at 30 a
    // second.
    if (video_) {
      info.width = video_.stream->codecpar->width;
      info.height = video_.stream->codecpar->height;
      const AVRational rate = Lib().av_guess_frame_rate(format_.get(), video_.stream, nullptr);
      info.frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0;
      if (video_.stream->duration != AV_NOPTS_VALUE && video_.stream->duration > 0) {
        const std::int64_t start = video_.stream->start_time == AV_NOPTS_VALUE ? 0 : video_.stream->start_time;
        info.duration = video_.Seconds(start + video_.stream->duration);
      }
      info.frameCount = video_.stream->nb_frames > 0 ? static_cast<int>(video_.stream->nb_frames)
                                                     : static_cast<int>(std::lround(info.duration * info.frameRate));
    }
    return info;
  }

  void Publish(const MediaInfo& info) {
    {
      const std::lock_guard lock(mutex_);
      info_ = info;
      frameRate_ = info.frameRate;
      if (info.hasVideo) {
        const std::size_t frameBytes = std::size_t{4} * info.width * info.height;
        const auto fitting = static_cast<std::ptrdiff_t>(kMaxQueueBytes / frameBytes);
        // Two is the least that works, since `TakeFrame` needs the following picture to tell which
        // one is the latest due. At 1920 x 1080 a picture takes 8,294,400 bytes, so 32 fit into
        // the 256 MiB and a wish for 40 is cut to 32.
        capacity_ = std::clamp<std::ptrdiff_t>(std::min<std::ptrdiff_t>(options_.queueLength, fitting), 2, 64);
      }
    }
    changed_.notify_all();
  }

  void Decode() {
    while (true) {
      {
        std::unique_lock lock(mutex_);
        // At the end of the media the worker sleeps here until a seek or a stop; it does not
        // leave, so a loop back to the start needs no reopening.
        changed_.wait(lock, [&] { return stop_ || seekRequested_ || !decodedToEnd_; });
        if (stop_) return;
        // Cleared before the request is looked at: a seek that arrives after this line sets it
        // again and is found in this pass or the next. Clearing it after `TakeSeek` could wipe out
        // the mark of a newer seek.
        interrupted_ = false;
      }
      if (TakeSeek()) continue;
      if (!ReadPacket()) FinishDecoding();
    }
  }

  /// Moves the container and the decoders to a requested seek; true when there was one.
  bool TakeSeek() {
    double target = 0;
    {
      const std::lock_guard lock(mutex_);
      if (!seekRequested_) return false;
      target = seekTarget_;
      // The request is taken in one step with its target, so a seek that comes during the work
      // below stands as a new request.
      seekRequested_ = false;
    }
    // The container is moved by the picture's stream where there is one, in that stream's ticks:
    // 2.5 s is 225,000 at 90,000 a second. The flag asks for a key frame at or before the target,
    // as decoding cannot start between key frames; `seekingTo_` later sorts out what lies before
    // the target.
    const Track& guide = video_ ? video_ : sound_;
    const auto ticks = Lib().av_rescale_q(std::llround(target * AV_TIME_BASE), AV_TIME_BASE_Q, guide.stream->time_base);
    // A failed seek leaves the container where it was; the decoders then run on to the target.
    Lib().av_seek_frame(format_.get(), guide.stream->index, ticks, AVSEEK_FLAG_BACKWARD);
    if (video_) Lib().avcodec_flush_buffers(video_.codec.get());
    if (sound_) {
      Lib().avcodec_flush_buffers(sound_.codec.get());
      // Closing and starting again discards the samples that the resampler still holds from the
      // old place.
      Lib().swr_close(resampler_.get());
      Check(Lib().swr_init(resampler_.get()), "Setting the resampler up");
    }
    seekingTo_ = target;
    candidate_.reset();
    // The next sound frame then sets the numbering from its own timestamp.
    soundNext_.reset();
    return true;
  }

  /// False at the end of the container.
  bool ReadPacket() {
    const int result = Lib().av_read_frame(format_.get(), packet_.get());
    if (result == AVERROR_EOF) return false;
    // A stop broke the read off. This is not the end of the media, so `Decode` goes round and sees
    // `stop_`.
    if (result == AVERROR_EXIT) return true;
    Check(result, "Reading the media");
    // Runs when the method is left, also by a throw. Packets of other streams pass through here
    // unused.
    const ScopeExit unref([&] { Lib().av_packet_unref(packet_.get()); });
    if (video_ && packet_->stream_index == video_.stream->index) Send(video_, packet_.get());
    if (sound_ && packet_->stream_index == sound_.stream->index) Send(sound_, packet_.get());
    return true;
  }

  void FinishDecoding() {
    // Decoders hold pictures back to reorder them, so the last ones come out only when drained.
    // After this a decoder takes no more packets until `TakeSeek` flushes it.
    if (video_) Send(video_, nullptr);
    if (sound_) Send(sound_, nullptr);
    if (Interrupted()) return;
    // The target lay at or after the last picture, so no later one came to release the candidate,
    // and it is shown now.
    if (candidate_) PushFrame(**candidate_);
    candidate_.reset();
    seekingTo_.reset();
    {
      const std::lock_guard lock(mutex_);
      // Asked again under the mutex that sets the flag: a seek since the check above has already
      // cleared `decodedToEnd_`, and setting it now would report the end at the new place.
      if (interrupted_) return;
      decodedToEnd_ = true;
    }
    changed_.notify_all();
  }

  /// A null packet drains the decoder.
  void Send(Track& track, const AVPacket* packet) {
    const int sent = Lib().avcodec_send_packet(track.codec.get(), packet);
    // A decoder that is already drained answers with the end code, which is no fault. One packet
    // may yield no frame or several, so the loop takes frames until the decoder asks for more
    // input or has ended.
    if (sent != AVERROR_EOF) Check(sent, "Decoding");
    while (!Interrupted()) {
      const int received = Lib().avcodec_receive_frame(track.codec.get(), frame_.get());
      if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) return;
      Check(received, "Decoding");
      const ScopeExit unref([&] { Lib().av_frame_unref(frame_.get()); });
      if (&track == &video_) {
        TakeVideoFrame(*frame_);
      } else {
        TakeSoundFrame(*frame_);
      }
    }
  }

  void TakeVideoFrame(const AVFrame& frame) {
    const double time =
        video_.Seconds(frame.best_effort_timestamp == AV_NOPTS_VALUE ? frame.pts : frame.best_effort_timestamp);
    if (seekingTo_ && time <= *seekingTo_ + kSameTime) {
      // The frame shown at the target is the last that is not later; the one after it tells which that is.
      if (!candidate_) candidate_.emplace(Lib().av_frame_alloc());
      Lib().av_frame_unref(candidate_->get());
      Check(Lib().av_frame_ref(candidate_->get(), &frame), "Keeping a frame");
      return;
    }
    // For a seek to 0.05 s with pictures at 0, 0.04 and 0.08, the first two are kept in turn; the
    // third shows that 0.04 was right, and both go into the queue. If the very first picture is
    // later than the target, there is no candidate and it is queued alone.
    if (seekingTo_ && candidate_) PushFrame(**candidate_);
    candidate_.reset();
    seekingTo_.reset();
    PushFrame(frame);
  }

  void PushFrame(const AVFrame& frame) {
    VideoFrame decoded;
    decoded.time =
        video_.Seconds(frame.best_effort_timestamp == AV_NOPTS_VALUE ? frame.pts : frame.best_effort_timestamp);
    // The number comes from the time and not from a counter, so it holds after a seek too: 0.12 s
    // at 25 a second is picture 3.
    decoded.index = frameRate_ > 0 ? static_cast<int>(std::lround(decoded.time * frameRate_)) : 0;
    // The size is checked for each picture, since a stream can change it midway and the check at
    // opening saw only the header's.
    CheckPictureSize(frame.width, frame.height);
    decoded.width = frame.width;
    decoded.height = frame.height;
    if (options_.texels) {
      decoded.texels = TexelsOfSize(std::size_t{4} * frame.width * frame.height);
      // The conversion runs without the mutex, so the reader can go on taking pictures during it.
      converter_.ConvertBottomUp(frame, decoded.texels);
    } else {
      decoded.image = PictureOfSize(frame.width, frame.height);
      converter_.Convert(frame, decoded.image);
    }

    std::unique_lock lock(mutex_);
    // This wait is what keeps the worker from running ahead of its reader. When a seek ends it,
    // the converted picture is dropped: it belongs to the old place, and the queue has been
    // emptied for the new one.
    changed_.wait(lock, [&] { return stop_ || interrupted_ || std::ssize(frames_) < capacity_; });
    if (stop_ || interrupted_) return;
    frames_.push_back(std::move(decoded));
    lock.unlock();
    changed_.notify_all();
  }

  /// One given back when there is one of that size: the converter writes every pixel of it anew.
  Image PictureOfSize(int width, int height) {
    {
      const std::lock_guard lock(mutex_);
      const auto fits = [&](const Image& spare) { return spare.Width() == width && spare.Height() == height; };
      if (const auto found = std::find_if(spare_.begin(), spare_.end(), fits); found != spare_.end()) {
        Image picture = std::move(*found);
        spare_.erase(found);
        return picture;
      }
    }
    return Image(width, height);
  }

  /// The same for texels: memory of that size, given back, is taken as it is.
  Bytes TexelsOfSize(std::size_t size) {
    {
      const std::lock_guard lock(mutex_);
      const auto fits = [&](const Bytes& spare) { return spare.size() == size; };
      if (const auto found = std::find_if(spareTexels_.begin(), spareTexels_.end(), fits);
          found != spareTexels_.end()) {
        Bytes texels = std::move(*found);
        spareTexels_.erase(found);
        return texels;
      }
    }
    return Bytes(size);
  }

  void TakeSoundFrame(const AVFrame& frame) {
    if (frame.nb_samples <= 0 || frame.sample_rate <= 0) return;
    // An upper bound that includes what the resampler holds from earlier frames. `swr_convert`
    // then tells how many frames it really wrote, and only those are used below.
    const int room = Lib().swr_get_out_samples(resampler_.get(), frame.nb_samples);
    if (room <= 0) return;
    resampled_.resize(static_cast<std::size_t>(room) * kChannelCount);
    auto* out = reinterpret_cast<std::uint8_t*>(resampled_.data());
    const int count = Check(Lib().swr_convert(resampler_.get(), &out, room,
                                              const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples),
                            "Resampling the sound");
    // Only the first frame after a start or a seek is placed by its timestamp; the following ones
    // are counted on. Rounding each timestamp to a sample would leave gaps or overlaps of a frame.
    if (!soundNext_) {
      const std::int64_t pts = frame.best_effort_timestamp == AV_NOPTS_VALUE ? frame.pts : frame.best_effort_timestamp;
      soundNext_ = pts == AV_NOPTS_VALUE ? 0 : std::llround(sound_.Seconds(pts) * kSampleRate);
    }
    const std::int64_t first = *soundNext_;
    *soundNext_ += count;
    for (float& sample : std::span(resampled_).first(static_cast<std::size_t>(count) * kChannelCount)) {
      // A NaN passes through a clamp unchanged, so it is tested for first.
      sample = std::isnan(sample) ? 0.0f : std::clamp(sample, -1.0f, 1.0f);
    }
    AppendSound(first, std::span(resampled_).first(static_cast<std::size_t>(count) * kChannelCount));
  }

  void AppendSound(std::int64_t first, std::span<const float> samples) {
    std::unique_lock lock(mutex_);
    // Only media without pictures wait for room. With pictures, the same thread must go on to
    // decode them, and a reader who takes no sound would stop it for good; there the oldest sound
    // is dropped instead.
    if (!video_)
      changed_.wait(
          lock, [&] { return stop_ || interrupted_ || SoundFrames() < static_cast<std::ptrdiff_t>(kMaxSoundFrames); });
    if (stop_ || interrupted_) return;
    std::int64_t skip = 0;
    if (samples_.empty()) {
      // After a seek the buffer starts at the target, and what was decoded before it is dropped.
      soundStart_ = std::max(soundStart_, first);
      // With the buffer starting at 120,000 and a block of 1,024 frames from 119,500, the first
      // 500 are skipped. A block that ends before the target is skipped whole, and the start stays
      // where it is.
      skip = std::min<std::int64_t>(soundStart_ - first, std::ssize(samples) / kChannelCount);
    }
    samples_.insert(samples_.end(), samples.begin() + skip * kChannelCount, samples.end());
    if (SoundFrames() > static_cast<std::ptrdiff_t>(kMaxSoundFrames)) {
      DropSoundBefore(soundStart_ + SoundFrames() - static_cast<std::ptrdiff_t>(kMaxSoundFrames));
    }
    lock.unlock();
    changed_.notify_all();
  }

  std::ptrdiff_t SoundFrames() const { return std::ssize(samples_) / kChannelCount; }

  // Called under the mutex. The count is clamped, so a time before the buffer drops nothing and
  // one beyond it empties it; the start moves by just what was removed, which keeps the numbers of
  // the remaining frames right.
  void DropSoundBefore(std::int64_t frame) {
    const std::int64_t count = std::clamp<std::int64_t>(frame - soundStart_, 0, SoundFrames());
    samples_.erase(samples_.begin(), samples_.begin() + count * kChannelCount);
    soundStart_ += count;
  }

  bool Interrupted() const {
    const std::lock_guard lock(mutex_);
    return stop_ || interrupted_;
  }

  // Looks at `stop_` alone, so a seek lets the running read finish. It takes the mutex, which is
  // not recursive: the worker must not hold it while it calls into the container.
  static int IsInterrupted(void* self) {
    const auto& worker = *static_cast<const Worker*>(self);
    const std::lock_guard lock(worker.mutex_);
    return worker.stop_;
  }

  // Read by both threads without the mutex, which is sound only because it is constant.
  const Options options_;

  // Touched by the worker alone.
  std::optional<Input> input_;
  // The order of these three matters: members are destroyed from the last to the first, so the
  // container closes before its reader goes, and the reader before the input that it points to.
  std::unique_ptr<AVIOContext, CloseIo> io_;
  std::unique_ptr<AVFormatContext, CloseFormat> format_;
  Track video_;
  Track sound_;
  Owned<SwrContext> resampler_;
  ffmpeg::RgbaConverter converter_{std::max(options_.converterThreads, 1)};
  // Evaluated on the thread that constructs the decoder, so FFmpeg libraries that cannot be found
  // make the constructor throw rather than end up in `error_`.
  Owned<AVPacket> packet_{Lib().av_packet_alloc()};
  Owned<AVFrame> frame_{Lib().av_frame_alloc()};
  std::optional<Owned<AVFrame>> candidate_;
  std::optional<double> seekingTo_;
  std::optional<std::int64_t> soundNext_;
  std::vector<float> resampled_;

  // Shared, under the mutex.
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  bool stop_ = false;
  bool seekRequested_ = false;
  bool interrupted_ = false;  ///< A seek came while the worker was busy: what it is doing is dropped.
  double seekTarget_ = 0;
  std::optional<MediaInfo> info_;
  double frameRate_ = 0;
  std::ptrdiff_t capacity_ = 2;
  std::string error_;
  std::deque<VideoFrame> frames_;
  std::vector<Image> spare_;        ///< Pictures given back, the latest last.
  std::vector<Bytes> spareTexels_;  ///< Texels given back, the latest last.
  bool decodedToEnd_ = false;
  std::deque<float> samples_;    ///< Interleaved stereo.
  std::int64_t soundStart_ = 0;  ///< The number of the first frame of `samples_` at 48 kHz.

  std::thread thread_;  ///< Last, so that it starts when everything else exists.
};

MediaDecoder::MediaDecoder(MediaSource source, Options options)
    : worker_(std::make_unique<Worker>(std::move(source), options)) {}

// Defined here because `Worker` is complete only in this file, and the unique_ptr needs that to
// delete it. It blocks until the worker has stopped.
MediaDecoder::~MediaDecoder() = default;

bool MediaDecoder::IsOpen() const { return worker_->IsOpen(); }
std::optional<MediaInfo> MediaDecoder::Info() const { return worker_->Info(); }
std::string MediaDecoder::Error() const { return worker_->Error(); }
bool MediaDecoder::WaitUntilOpen() const { return worker_->WaitUntilOpen(); }
void MediaDecoder::Seek(double seconds) { worker_->Seek(seconds); }
std::optional<VideoFrame> MediaDecoder::TakeFrame(double time, bool wait) { return worker_->TakeFrame(time, wait); }
std::optional<VideoFrame> MediaDecoder::TakeNext(bool wait) { return worker_->TakeNext(wait); }
// The tolerance is about 5.6 microseconds: a picture at 1.000003 s is due at 1.0. Without it,
// rounding between ticks and seconds could hold a picture back until the next call.
bool MediaDecoder::IsDue(const VideoFrame& frame, double time) { return frame.time <= time + kSameTime; }
void MediaDecoder::GiveBack(Image picture) { worker_->GiveBack(std::move(picture)); }
void MediaDecoder::GiveBack(Bytes texels) { worker_->GiveBack(std::move(texels)); }
bool MediaDecoder::IsAtEnd() const { return worker_->IsAtEnd(); }
std::size_t MediaDecoder::ReadSound(double time, std::span<float> samples, bool wait) {
  return worker_->ReadSound(time, samples, wait);
}

}  // namespace quorva
