#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/audio/audio_output.h"

namespace quorva {

/// The window laid over the sound before its spectrum is taken: Blackman-Harris leaks less into far bins,
/// Blackman gives a narrower peak.
enum class FftWindow { Blackman, BlackmanHarris };

/// One channel's stretch of sound under a window, as `SoundHistory::Spectrum` transforms it, kept so that single bins
/// of its spectrum can be read after the history has moved on (`SoundHistory::Take`). For a reader of a bin or two:
/// each bin is one sum over the stretch, in double precision where the transform of the whole spectrum works in
/// floats, so the two agree to about a float's rounding.
class WindowedSound final {
 public:
  WindowedSound() = default;
  /// Silence, of `bins` bins.
  explicit WindowedSound(std::size_t bins) : bins_(bins) {}

  std::size_t Bins() const { return bins_; }
  /// The magnitude in bin `bin`, scaled as `SoundHistory::Spectrum` scales it; silence reads 0. Throws for a bin that
  /// the spectrum lacks.
  float Bin(std::size_t bin) const;

 private:
  friend class SoundHistory;

  std::size_t bins_ = 0;
  std::vector<float> frames_;  ///< 2 x `bins_`, each under its weight; empty for silence.
  float scale_ = 0;            ///< What a magnitude is multiplied by.
};

/// The latest stretch of a mix, kept so that its spectrum can be taken. Main thread only.
///
/// It is a ring: a buffer pushed overwrites the oldest frames, and nothing else moves. Silence pushed onto silence
/// touches nothing, so a source that does not play costs its history no memory traffic, and its spectrum no transform.
/// The last spectrum taken is kept, and given again while nothing new has come in.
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
  /// Whether every frame held is silent.
  bool IsSilent() const { return silentSamples_ == samples_.size(); }

  /// Fills `bins` with the spectrum of one channel over the latest 2 × `bins.size()` frames, through libavutil's
  /// real transform. Bin k is centred on k × 48000 / (2 × `bins.size()`) Hz and holds the magnitude there,
  /// scaled so that a sine of amplitude A centred on a bin reads A in that bin (a constant c reads c in bin 0);
  /// a sine between two bins reads somewhat less, shared with its neighbours. Silence reads 0.
  /// Throws unless the count of bins is a power of two from 64 to `AudioOutput::kBufferLength`, and the channel is
  /// 0 (left) or 1 (right).
  void Spectrum(std::span<float> bins, int channel, FftWindow window) const;
  /// Keeps in `into` the stretch that `Spectrum` would transform for `bins` bins, for its bins to be read later one at
  /// a time. The same checks; its memory serves again.
  void Take(WindowedSound& into, std::size_t bins, int channel, FftWindow window) const;

 private:
  struct Measured {
    std::vector<float> bins;  ///< Empty while there is none.
    int channel = 0;
    FftWindow window{};
  };

  void Write(std::span<const float> samples);
  void Measure(std::span<float> bins, int channel, FftWindow window) const;
  /// `in` takes the latest `in.size()` frames of the channel, each times its weight.
  void Weigh(std::span<float> in, int channel, std::span<const float> weights) const;

  std::vector<float> samples_;     ///< Interleaved; the oldest frame at `oldest_`, the rest after it, wrapping.
  std::size_t oldest_ = 0;         ///< In samples.
  std::size_t silentSamples_ = 0;  ///< How many of the latest samples are known to be silent.
  mutable Measured measured_;      ///< The spectrum of the samples as they are.
};

}  // namespace quorva
