#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <stop_token>
#include <vector>

#include "platform/device/device.h"

namespace quorva::simulator {

/// A rotation sample: w, x, y and z of the phone's attitude in a world of x east, y north and z up, then the
/// heading's accuracy in radians.
using RotationSample = std::array<float, 5>;

/// What the phone's sensors give out, for threads that must not touch the scene. The phone writes it once a frame;
/// readers wait for the next one. Safe on any thread.
class SensorFeed final {
 public:
  /// Whether fixes come, and how a start goes on.
  struct Access {
    bool allowed = false;  ///< Switched on by the user, and permitted.
    LocationServiceStatus outcome = LocationServiceStatus::Running;
    float startDelay = 0;

    bool operator==(const Access&) const = default;
  };

  /// What a reader waits for: fixes and the access's changes, or rotation samples and whether there are any.
  enum class News { Fixes, Rotations };

  struct Numbered {
    std::uint64_t number = 0;
    double time = 0;  ///< The phone's seconds.
  };
  struct TimedFix : Numbered {
    LocationFix fix;
  };
  struct TimedRotation : Numbered {
    RotationSample sample{};
  };

  /// One frame's news, after what a reader saw last.
  struct Frame {
    std::uint64_t frame = 0;
    double time = 0;
    Access access;
    std::vector<TimedFix> fixes;
    std::vector<TimedRotation> rotations;
    bool hasRotation = false;
    std::uint64_t fixesSoFar = 0;  ///< The number of the newest, whether it is given here or not.
    std::uint64_t rotationsSoFar = 0;
  };

  void Publish(double time, Access access, std::optional<LocationFix> fix, std::optional<RotationSample> rotation);

  /// Wakes every reader for good.
  void Close();

  /// Waits for a frame after `frame` with news for that reader; what came after fix `fixesSeen` and rotation
  /// `rotationsSeen`. A frame without such news wakes no reader of it: the location stream sleeps through the frames
  /// between fixes. None once closed or stopped.
  std::optional<Frame> Next(std::stop_token stop, News news, std::uint64_t frame, std::uint64_t fixesSeen,
                            std::uint64_t rotationsSeen);

  /// The frame of now, without waiting, with the newest fix and no rotation.
  Frame Latest();

  /// `Latest`, for a reader that starts: the next frame has news for it, whatever it brings.
  Frame Start(News news);

 private:
  Frame Collect(std::uint64_t fixesSeen, std::uint64_t rotationsSeen) const;

  static constexpr std::size_t kKept = 256;

  std::mutex mutex_;
  std::array<std::condition_variable_any, 2> changed_;  ///< By `News`.
  bool closed_ = false;
  std::uint64_t frame_ = 0;
  std::array<std::uint64_t, 2> newsFrame_{};  ///< The last frame with news of each kind.
  std::array<bool, 2> starting_{};            ///< A reader of that kind waits for the next frame, news or not.
  double time_ = 0;
  Access access_;
  bool hasRotation_ = false;
  std::uint64_t fixCount_ = 0;
  std::uint64_t rotationCount_ = 0;
  std::deque<TimedFix> fixes_;
  std::deque<TimedRotation> rotations_;
};

}  // namespace quorva::simulator
