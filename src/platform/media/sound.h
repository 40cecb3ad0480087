#pragma once

#include <memory>
#include <vector>

#include "platform/base/bytes.h"

namespace quorva {

/// Sound in memory.
struct Sound {
  int sampleRate = 48000;
  int channelCount = 1;
  std::vector<float> samples;  ///< In -1..1, frame by frame; a frame is one sample of each channel.

  std::size_t FrameCount() const { return samples.size() / channelCount; }
  /// In seconds.
  double Duration() const { return static_cast<double>(FrameCount()) / sampleRate; }
};

/// Reads a WAV, Ogg, MP3, FLAC, AAC or AIFF file, or the sound track of an MP4 file. More than two channels are
/// mixed down to stereo. Throws when the file is broken or holds no sound.
Sound DecodeSound(ByteView file);

/// `DecodeSound` in two steps, so that the second can run on another thread: the format, from the first frame, at
/// once, and the whole sound when asked. The file must outlive it.
class SoundDecoding final {
 public:
  /// Throws when the file is broken or holds no sound.
  explicit SoundDecoding(ByteView file);
  ~SoundDecoding();
  SoundDecoding(SoundDecoding&&) noexcept;
  SoundDecoding& operator=(SoundDecoding&&) noexcept;

  int SampleRate() const;
  int ChannelCount() const;
  /// Once only. Throws on damaged data.
  Sound Finish() &&;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// A WAV file of 16-bit samples.
Bytes EncodeWav(const Sound& sound);

}  // namespace quorva
