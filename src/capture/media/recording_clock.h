#pragma once

#include <chrono>
#include <optional>

#include "platform/base/clock.h"

namespace quorva::capture {

/// Reads 0 at its first reading, and follows the platform's real time from then on.
/// A recording shares it with its read-back helper, through `Shared`, for as long as either holds it.
class RecordingClock final {
 public:
  std::chrono::nanoseconds Timestamp() {
    const double now = Time::Real();
    if (!origin_) origin_ = now;
    return std::chrono::round<std::chrono::nanoseconds>(std::chrono::duration<double>(now - *origin_));
  }

 private:
  std::optional<double> origin_;
};

}  // namespace quorva::capture
