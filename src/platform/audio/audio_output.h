#pragma once

#include <cstddef>
#include <span>

namespace quorva {

/// How the output's speakers are laid out, numbered as the volumetric plug-in and other mixers count them.
enum class SpeakerMode { Mono = 1, Stereo, Quad, Surround, Mode5point1, Mode7point1, Prologic };

/// Where the mixed sound goes. While none exists, sources play on unheard, by the platform clock.
class AudioOutput {
 public:
  static constexpr int kSampleRate = 48000;
  static constexpr int kChannelCount = 2;
  static constexpr SpeakerMode kSpeakerMode = SpeakerMode::Stereo;
  /// The mixer works in whole buffers of this many frames; a source's filter sees one buffer at a time.
  static constexpr int kBufferLength = 1024;
  /// The sound device keeps this many buffers queued, which bridges a slow frame of the player.
  static constexpr int kBufferCount = 4;

  /// The newest output, or null.
  static AudioOutput* Current() { return current_; }

  AudioOutput(const AudioOutput&) = delete;
  virtual ~AudioOutput() {
    if (current_ == this) current_ = nullptr;
  }

  /// How many frames of sound it lacks now. It is asked once in every frame of the player, and so sets the pace: the
  /// mixer hands over as many whole buffers as fit in that, and the rest is asked for again in a later frame.
  virtual std::size_t FramesWanted() = 0;
  /// Takes whole buffers of frames: left and right interleaved, in -1..1.
  virtual void Play(std::span<const float> samples) = 0;

 protected:
  AudioOutput() { current_ = this; }

 private:
  static inline AudioOutput* current_ = nullptr;
};

}  // namespace quorva
