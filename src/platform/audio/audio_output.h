#pragma once

#include <cstddef>
#include <span>

namespace quorva {

/// Where the mixed sound goes. While none exists, sources play on unheard, by the platform clock.
class AudioOutput {
 public:
  static constexpr int kSampleRate = 48000;
  static constexpr int kChannelCount = 2;

  /// The newest output, or null.
  static AudioOutput* Current() { return current_; }

  AudioOutput(const AudioOutput&) = delete;
  virtual ~AudioOutput() {
    if (current_ == this) current_ = nullptr;
  }

  /// How many frames of sound to mix now. It is asked once in every frame of the player, and so sets the pace.
  virtual std::size_t FramesWanted() = 0;
  /// Takes those frames: left and right interleaved, in -1..1.
  virtual void Play(std::span<const float> samples) = 0;

 protected:
  AudioOutput() { current_ = this; }

 private:
  static inline AudioOutput* current_ = nullptr;
};

}  // namespace quorva
