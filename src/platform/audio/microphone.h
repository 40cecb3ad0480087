#pragma once

#include <memory>
#include <vector>

namespace quorva {

/// A sound input. The phone, real or simulated, implements it and offers it through `SetDefault`. Main thread only.
class Microphone {
 public:
  virtual ~Microphone() = default;

  /// The device's default microphone, or null when it has none. A user may keep it after it was taken away.
  static std::shared_ptr<Microphone> Default() { return default_.lock(); }
  /// The offer lasts for as long as the caller keeps the microphone; null withdraws it.
  static void SetDefault(const std::shared_ptr<Microphone>& microphone) { default_ = microphone; }

  /// Begins to listen, in the given format.
  virtual void Start(int sampleRate, int channelCount) = 0;
  virtual void Stop() = 0;
  virtual bool IsRunning() const = 0;

  /// What was heard since `Start` or the last call: whole frames of interleaved samples in -1..1. A simulated
  /// microphone hears as much as the platform clock has advanced. Empty while it is not running.
  virtual std::vector<float> Read() = 0;

 private:
  static inline std::weak_ptr<Microphone> default_;
};

}  // namespace quorva
