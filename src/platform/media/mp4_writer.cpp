#include "platform/media/mp4_writer.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>

#include "platform/base/error.h"
#include "platform/media/mp4_encoder.h"

namespace quorva {
namespace {

/// Bounds the writer's memory. Sound is small beside it, and is never held back or dropped.
constexpr int kMaxQueuedFrames = 6;

/// The sampling rates that AAC can signal.
constexpr int kSoundSampleRates[] = {7350,  8000,  11025, 12000, 16000, 22050, 24000,
                                     32000, 44100, 48000, 64000, 88200, 96000};
constexpr int kMaxSoundChannels = 8;
/// The video encoder takes its rate in whole kilobits a second.
constexpr int kMinBitRate = 1000;

/// All that the encoders would refuse of a format, checked before they are set up.
void CheckFormat(const Mp4Format& format) {
  const auto isUsableSide = [](int side) { return side > 0 && side <= Image::kMaxSide && side % 2 == 0; };
  if (!isUsableSide(format.width) || !isUsableSide(format.height)) {
    Fail("A video cannot be {} x {} pixels", format.width, format.height);
  }
  if (format.frameRate <= 0 || format.bitRate < kMinBitRate) {
    Fail("A video cannot have {} frames a second at {} bits a second", format.frameRate, format.bitRate);
  }
  if (std::ranges::find(kSoundSampleRates, format.sampleRate) == std::end(kSoundSampleRates) ||
      format.channelCount <= 0 || format.channelCount > kMaxSoundChannels) {
    Fail("A video's sound cannot have {} channels at {} Hz", format.channelCount, format.sampleRate);
  }
}

/// Guards the queue and the late frames' pixels; a late frame may outlive its writer.
struct Sync {
  std::mutex mutex;
  std::condition_variable changed;
};

}  // namespace

struct Mp4Writer::LateFrame::State {
  const std::shared_ptr<Sync> sync;
  const int width;
  const int height;
  // The rest under the mutex.
  std::optional<PixelRows> rows;
  bool released = false;
  bool committed = false;

  bool IsSettled() const { return rows || released; }
};

Mp4Writer::LateFrame::~LateFrame() {
  {
    const std::scoped_lock lock(state_->sync->mutex);
    if (state_->IsSettled()) return;
    state_->released = true;
  }
  state_->sync->changed.notify_all();
}

void Mp4Writer::LateFrame::Fill(PixelRows frame) {
  {
    const std::scoped_lock lock(state_->sync->mutex);
    if (state_->IsSettled()) return;
    if (frame.width == state_->width && frame.height == state_->height) {
      state_->rows = std::move(frame);
    } else {
      state_->released = true;
    }
  }
  state_->sync->changed.notify_all();
}

/// The queue, and the thread that empties it into the encoder.
class Mp4Writer::Worker final {
 public:
  using Late = std::shared_ptr<LateFrame::State>;

  struct Commit {
    std::variant<std::unique_ptr<const PixelRows>, std::vector<float>, Late> data;
    std::chrono::nanoseconds time;

    bool IsFrame() const { return !std::holds_alternative<std::vector<float>>(data); }
  };

  /// The encoders are set up on the thread, while the first commits wait in the queue.
  Worker(ffmpeg::OutputFile file, const Mp4Format& videoFormat, WhenBehind whenBehind)
      : path(file.Path()),
        format(videoFormat),
        whenBehind_(whenBehind),
        thread_([this, file = std::move(file)]() mutable { Run(std::move(file)); }) {}

  void Push(Commit commit) {
    std::unique_lock lock(sync_->mutex);
    const auto hasRoom = [&] { return !commit.IsFrame() || queuedFrames_ < kMaxQueuedFrames; };
    if (whenBehind_ == WhenBehind::Wait) {
      sync_->changed.wait(lock, [&] { return hasRoom() || stage_ != Stage::Writing; });
    }
    if (stage_ != Stage::Writing || !hasRoom()) return;
    queuedFrames_ += commit.IsFrame();
    queue_.push_back(std::move(commit));
    sync_->changed.notify_all();
  }

  Late NewLate() const { return std::make_shared<LateFrame::State>(sync_, format.width, format.height); }

  /// Once only for each.
  void PushLate(const Late& late, std::chrono::nanoseconds time) {
    {
      const std::scoped_lock lock(sync_->mutex);
      if (std::exchange(late->committed, true)) Fail("a late frame is committed once");
    }
    Push({late, time});
  }

  void Finish() {
    if (const std::optional<std::string> failure = EndWith(Stage::Finishing)) Fail("{}", *failure);
  }

  void Abort() {
    if (!EndWith(Stage::Aborting) || removed_.test_and_set()) return;
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }

  const std::filesystem::path path;
  const Mp4Format format;

 private:
  /// Only ever advances.
  enum class Stage { Writing, Finishing, Aborting, Ended };

  /// Waits for the thread's end, and gives the reason why the file is incomplete, if it is.
  std::optional<std::string> EndWith(Stage stage) {
    std::unique_lock lock(sync_->mutex);
    stage_ = std::max(stage_, stage);
    sync_->changed.notify_all();
    sync_->changed.wait(lock, [this] { return stage_ == Stage::Ended; });
    return failure_;
  }

  /// Nothing once the queue is finished with. A late frame comes with its pixels, or as none when it was let go.
  std::optional<Commit> Pop() {
    std::unique_lock lock(sync_->mutex);
    const auto isHeadReady = [this] {
      const Late* const late = queue_.empty() ? nullptr : std::get_if<Late>(&queue_.front().data);
      return !late || (*late)->IsSettled();
    };
    sync_->changed.wait(
        lock, [&] { return stage_ == Stage::Aborting || (queue_.empty() ? stage_ != Stage::Writing : isHeadReady()); });
    if (stage_ == Stage::Aborting) Fail("The video was abandoned");
    if (queue_.empty()) return std::nullopt;
    Commit commit = std::move(queue_.front());
    queue_.pop_front();
    queuedFrames_ -= commit.IsFrame();
    if (Late* const late = std::get_if<Late>(&commit.data)) {
      std::optional<PixelRows> rows = std::exchange((*late)->rows, std::nullopt);
      commit.data = rows ? std::make_unique<const PixelRows>(std::move(*rows)) : std::unique_ptr<const PixelRows>();
    }
    sync_->changed.notify_all();
    return commit;
  }

  void EncodeAll() {
    while (const std::optional<Commit> commit = Pop()) {
      if (const auto* const frame = std::get_if<std::unique_ptr<const PixelRows>>(&commit->data)) {
        if (*frame) encoder_->Encode(**frame, commit->time);
      } else {
        encoder_->Encode(std::get<std::vector<float>>(commit->data), commit->time);
      }
    }
    encoder_->Finish();
    if (!std::filesystem::exists(path)) Fail("{} was deleted while it was written", path.string());
  }

  void Run(ffmpeg::OutputFile file) {
    std::optional<std::string> failure;
    try {
      encoder_.emplace(std::move(file), format);
      EncodeAll();
    } catch (const std::exception& error) {
      failure = error.what();
    }
    encoder_.reset();

    std::deque<Commit> dropped;
    {
      const std::lock_guard lock(sync_->mutex);
      failure_ = std::move(failure);
      stage_ = Stage::Ended;
      dropped.swap(queue_);
    }
    sync_->changed.notify_all();
  }

  const WhenBehind whenBehind_;
  std::optional<ffmpeg::Mp4Encoder> encoder_;  ///< The thread's alone.
  std::atomic_flag removed_;                   ///< The name may belong to another file by the second abort.

  const std::shared_ptr<Sync> sync_ = std::make_shared<Sync>();
  std::deque<Commit> queue_;
  int queuedFrames_ = 0;
  Stage stage_ = Stage::Writing;
  std::optional<std::string> failure_;

  std::jthread thread_;
};

Mp4Writer::Mp4Writer(std::filesystem::path path, const Mp4Format& format, WhenBehind whenBehind) {
  CheckFormat(format);
  worker_ = std::make_unique<Worker>(ffmpeg::OutputFile(std::move(path)), format, whenBehind);
}

Mp4Writer::~Mp4Writer() { Abort(); }

const std::filesystem::path& Mp4Writer::Path() const { return worker_->path; }

void Mp4Writer::CommitFrame(Image frame, std::chrono::nanoseconds time) {
  CommitFrame(PixelRows::Of(std::move(frame)), time);
}

void Mp4Writer::CommitFrame(PixelRows frame, std::chrono::nanoseconds time) {
  const Mp4Format& format = worker_->format;
  if (frame.width != format.width || frame.height != format.height) {
    Fail("A frame of {} x {} does not fit a video of {} x {}", frame.width, frame.height, format.width, format.height);
  }
  worker_->Push({std::make_unique<const PixelRows>(std::move(frame)), time});
}

std::shared_ptr<Mp4Writer::LateFrame> Mp4Writer::NewLateFrame() {
  return std::shared_ptr<LateFrame>(new LateFrame(worker_->NewLate()));
}

void Mp4Writer::CommitFrame(const LateFrame& frame, std::chrono::nanoseconds time) {
  worker_->PushLate(frame.state_, time);
}

void Mp4Writer::CommitSamples(std::vector<float> samples, std::chrono::nanoseconds time) {
  if (samples.size() % worker_->format.channelCount != 0) Fail("The samples end in the middle of a frame");
  if (!samples.empty()) worker_->Push({std::move(samples), time});
}

void Mp4Writer::Finish() { worker_->Finish(); }

void Mp4Writer::Abort() { worker_->Abort(); }

}  // namespace quorva
