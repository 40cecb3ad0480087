#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/media/image.h"

namespace quorva {

struct Mp4Format {
  int width = 0;  ///< Both sides must be even.
  int height = 0;
  int frameRate = 30;  ///< What the bit rate is planned for; each frame is shown at its own time stamp.
  /// One of AAC's: 7350, 8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000, 64000, 88200 or 96000.
  int sampleRate = 48000;
  int channelCount = 2;         ///< 1 to 8.
  int bitRate = 6'000'000;      ///< Of the video, in bits per second; at least 1000.
  double keyFrameInterval = 3;  ///< In seconds. At zero or below, every frame is a key frame.
};

/// Writes H.264 video and AAC sound into an MP4 file, encoding on a thread of its own. A file to which no sound was
/// committed has no sound track. Any thread may call it.
class Mp4Writer final {
 public:
  /// What `CommitFrame` does while the encoder is several frames behind.
  enum class WhenBehind { DropFrame, Wait };

  /// The pixels of a frame that is committed before it has them, so that it keeps its place among the commits: the
  /// encoder stops there until they come. They may come on any thread, before the commit or after; let go of without
  /// them by its last holder, the frame is left out. So are pixels of another size than the format's.
  class LateFrame final {
   public:
    ~LateFrame();
    LateFrame(const LateFrame&) = delete;
    LateFrame& operator=(const LateFrame&) = delete;

    /// Only the first call counts.
    void Fill(PixelRows frame);

   private:
    friend class Mp4Writer;
    struct State;
    explicit LateFrame(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
  };

  /// Creates the file. Throws when it cannot, or when the format is unusable. The encoders are set up on the writer's
  /// thread meanwhile, which takes milliseconds, and the first time in a process also loads their libraries: commits
  /// wait in the queue until then, and should the set-up fail, `Finish` throws.
  Mp4Writer(std::filesystem::path path, const Mp4Format& format, WhenBehind whenBehind);
  /// Aborts: an unfinished file is never left behind.
  ~Mp4Writer();

  const std::filesystem::path& Path() const;

  /// Throws when the frame has another size than the format. A frame not later than the one before it is left out.
  void CommitFrame(Image frame, std::chrono::nanoseconds time);
  /// The same, converted straight from where the pixels lie; `frame.owner` is let go on the encoder's thread, or on the
  /// caller's when the frame is left out.
  void CommitFrame(PixelRows frame, std::chrono::nanoseconds time);
  /// Pixels to come, for `CommitFrame` below. They may be filled for nothing: when the frame is left out.
  std::shared_ptr<LateFrame> NewLateFrame();
  /// The same as the others, for pixels still to come. Once only.
  void CommitFrame(const LateFrame& frame, std::chrono::nanoseconds time);
  /// Takes whole frames of interleaved samples. They follow the earlier ones without a gap, unless `time` shows that
  /// sound went missing in between.
  void CommitSamples(std::vector<float> samples, std::chrono::nanoseconds time);

  /// Encodes what is queued and completes the file; it blocks, so call it in the background. Throws when the encoders
  /// could not be set up, when anything could not be written, when no frame came, after `Abort`, and when the file is
  /// gone.
  void Finish();
  /// Stops encoding and removes the file, unless it was finished. Later commits are ignored.
  void Abort();

 private:
  class Worker;
  std::unique_ptr<Worker> worker_;
};

}  // namespace quorva
