#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/audio/audio_output.h"

namespace quorva {

/// The window laid over the sound before its spectrum is taken: Blackman-Harris leaks less into far bins,
/// Blackman gives a narrower peak.
enum class FftWindow { Blackman, BlackmanHarris };

/// The latest stretch of a mix, kept so that its spectrum can be taken. Main thread only.
class SoundHistory final {
 public:
  /// Enough for a spectrum of `AudioOutput::kBufferLength` bins.
  static constexpr std::size_t kFrames = 2 * AudioOutput::kBufferLength;

  /// Silent at first.
  SoundHistory();

  /// Appends one buffer of the output's format; the oldest frames drop out.
  void Push(std::span<const float> buffer);
  void PushSilence();
  void Clear();

  /// Fills `bins` with the spectrum of one channel over the latest 2 × `bins.size()` frames, through libavutil's
  /// real transform. Bin k is centred on k × 48000 / (2 × `bins.size()`) Hz and holds the magnitude there,
  /// scaled so that a sine of amplitude A centred on a bin reads A in that bin (a constant c reads c in bin 0);
  /// a sine between two bins reads somewhat less, shared with its neighbours. Silence reads 0.
  /// Throws unless the count of bins is a power of two from 64 to `AudioOutput::kBufferLength`, and the channel is
  /// 0 (left) or 1 (right).
  void Spectrum(std::span<float> bins, int channel, FftWindow window) const;

 private:
  std::vector<float> samples_;  ///< Interleaved, oldest first.
};

}  // namespace quorva
