#pragma once

#include <span>

#include "platform/audio/sound_history.h"
#include "platform/scene/behaviour.h"

namespace quorva {

/// The ears by which sources with a spatial blend are placed. Of several, the first enabled counts; without one,
/// every source sounds flat.
class AudioListener final : public Behaviour {
 public:
  /// Of everything that plays, held to 0..1.
  static float Volume();
  static void SetVolume(float volume);

  /// While paused, every source keeps its position and its state. It has nothing to do with the volume.
  static bool IsPaused();
  static void SetPaused(bool paused);

  /// The spectrum of everything that was heard last, as `SoundHistory::Spectrum` measures it. It is there without
  /// a sound device too; while paused it holds.
  static void GetSpectrum(std::span<float> bins, int channel, FftWindow window);
  /// The same sound, kept for single bins of that spectrum to be read from it later (`SoundHistory::Take`).
  static void TakeHeard(WindowedSound& into, std::size_t bins, int channel, FftWindow window);

 private:
  void OnEnable() override;
  void OnDisable() override;

  QUORVA_DESCRIBE(AudioListener, Behaviour);
};

}  // namespace quorva
