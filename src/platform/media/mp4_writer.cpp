#include "platform/media/mp4_writer.h"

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

void CheckFormat(const Mp4Format& format) {
  const auto isUsableSide = [](int side) { return side > 0 && side <= Image::kMaxSide && side % 2 == 0; };
  if (!isUsableSide(format.width) || !isUsableSide(format.height)) {
    Fail("A video cannot be {} x {} pixels", format.width, format.height);
  }
  if (format.frameRate <= 0 || format.sampleRate <= 0 || format.channelCount <= 0 || format.bitRate <= 0) {
    Fail("A video's rates and channel count must be positive");
  }
}

}  // namespace

/// The queue, and the thread that empties it into the encoder.
class Mp4Writer::Worker final {
 public:
  struct Commit {
    std::variant<std::unique_ptr<const PixelRows>, std::vector<float>> data;
    std::chrono::nanoseconds time;

    bool IsFrame() const { return std::holds_alternative<std::unique_ptr<const PixelRows>>(data); }
  };

  Worker(std::filesystem::path file, const Mp4Format& videoFormat, WhenBehind whenBehind)
      : path(std::move(file)),
        format(videoFormat),
        whenBehind_(whenBehind),
        encoder_(std::in_place, path, format),
        thread_([this] { Run(); }) {}

  void Push(Commit commit) {
    std::unique_lock lock(mutex_);
    const auto hasRoom = [&] { return !commit.IsFrame() || queuedFrames_ < kMaxQueuedFrames; };
    if (whenBehind_ == WhenBehind::Wait) changed_.wait(lock, [&] { return hasRoom() || stage_ != Stage::Writing; });
    if (stage_ != Stage::Writing || !hasRoom()) return;
    queuedFrames_ += commit.IsFrame();
    queue_.push_back(std::move(commit));
    changed_.notify_all();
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
    std::unique_lock lock(mutex_);
    stage_ = std::max(stage_, stage);
    changed_.notify_all();
    changed_.wait(lock, [this] { return stage_ == Stage::Ended; });
    return failure_;
  }

  /// Nothing once the queue is finished with.
  std::optional<Commit> Pop() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !queue_.empty() || stage_ != Stage::Writing; });
    if (stage_ == Stage::Aborting) Fail("The video was abandoned");
    if (queue_.empty()) return std::nullopt;
    Commit commit = std::move(queue_.front());
    queue_.pop_front();
    queuedFrames_ -= commit.IsFrame();
    changed_.notify_all();
    return commit;
  }

  void EncodeAll() {
    while (const std::optional<Commit> commit = Pop()) {
      if (const auto* const frame = std::get_if<std::unique_ptr<const PixelRows>>(&commit->data)) {
        encoder_->Encode(**frame, commit->time);
      } else {
        encoder_->Encode(std::get<std::vector<float>>(commit->data), commit->time);
      }
    }
    encoder_->Finish();
    if (!std::filesystem::exists(path)) Fail("{} was deleted while it was written", path.string());
  }

  void Run() {
    std::optional<std::string> failure;
    try {
      EncodeAll();
    } catch (const std::exception& error) {
      failure = error.what();
    }
    encoder_.reset();

    const std::lock_guard lock(mutex_);
    failure_ = std::move(failure);
    stage_ = Stage::Ended;
    queue_.clear();
    changed_.notify_all();
  }

  const WhenBehind whenBehind_;
  std::optional<ffmpeg::Mp4Encoder> encoder_;  ///< The thread's alone.
  std::atomic_flag removed_;                   ///< The name may belong to another file by the second abort.

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Commit> queue_;
  int queuedFrames_ = 0;
  Stage stage_ = Stage::Writing;
  std::optional<std::string> failure_;

  std::jthread thread_;
};

Mp4Writer::Mp4Writer(std::filesystem::path path, const Mp4Format& format, WhenBehind whenBehind) {
  CheckFormat(format);
  worker_ = std::make_unique<Worker>(std::move(path), format, whenBehind);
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

void Mp4Writer::CommitSamples(std::vector<float> samples, std::chrono::nanoseconds time) {
  if (samples.size() % worker_->format.channelCount != 0) Fail("The samples end in the middle of a frame");
  if (!samples.empty()) worker_->Push({std::move(samples), time});
}

void Mp4Writer::Finish() { worker_->Finish(); }

void Mp4Writer::Abort() { worker_->Abort(); }

}  // namespace quorva
