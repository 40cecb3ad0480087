#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/assets/template.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/sound_history.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/event.h"

namespace quorva::face {

/// Measures the spectrum of everything heard, each frame, for the beat users; its state is shared by all kernels.
class SpectrumKernel final : public Behaviour {
 public:
  static constexpr int kBins = 1024;

  /// Bin `bin` of the magnitudes of the listener's mix, channel 0, as the kernel measured it last: 1024 bins from 0
  /// to half the output rate, a sine of amplitude A on a bin reads A there; 0 from a kernel that has woken and not
  /// measured yet. None before a kernel has woken, or for a bin that the spectrum lacks. The beat users read a bin or
  /// two, so each bin is worked out when it is first read, from the sound that the measure kept.
  static std::optional<float> Spect(int bin);
  /// As if no kernel had woken.
  static void Forget();
  static inline float threshold = 3;

  /// Whether bin `audioChannel`, times `threshold`, reaches `sensibility`. No beat before a kernel has measured, or
  /// for a bin that the spectrum lacks.
  static bool IsBeat(int audioChannel, float sensibility);

 private:
  void Awake() override;
  void Update() override;

  static inline bool woken_ = false;
  static inline WindowedSound heard_;
  static inline std::vector<float> spects;  ///< The bins worked out since the last measure; NaN for the others.

  QUORVA_DESCRIBE(SpectrumKernel, Behaviour);
};

/// Calls `onBeat` on a beat, at most once per `cooltime`.
class SpectrumEvent final : public Behaviour {
 private:
  void Update() override;

  int audioChannel = 4;
  float audioSensibility = 0.15f;
  float cooltime = 0.5f;  ///< Seconds.
  Event<> onBeat;
  float currCooltime = 0;

  QUORVA_DESCRIBE(SpectrumEvent, Behaviour, Fields(audioChannel, audioSensibility, cooltime, onBeat));
};

/// Swells an object on each beat, and lets it ease back.
class SpectrumSize final : public Behaviour {
 private:
  void Start() override;
  void Update() override;

  Ref<Transform> theObject;
  int audioChannel = 4;
  float audioSensibility = 0.15f;
  float scaleFactorX = 4, scaleFactorY = 4, scaleFactorZ = 4;
  float lerpTime = 5;
  Vec3 oldLocalScale{1};

  QUORVA_DESCRIBE(SpectrumSize, Behaviour,
                  Fields(theObject, audioChannel, audioSensibility, scaleFactorX, scaleFactorY, scaleFactorZ,
                         lerpTime));
};

/// The spectrum of its object's audio source in eight bands; shared by all samplers.
class AudioBandSampler final : public Behaviour {
 public:
  static constexpr int kSamples = 512;
  /// Channel 0, Blackman window.
  static inline std::array<float, kSamples> _samples{};
  static inline std::array<float, 8> _freqBand{};

  /// Band b takes the next 2^(b+1) samples, the last two more; each sample weighs its one-based position.
  static void MakeFrequencyBands();

 private:
  void Start() override { _audioSource = GetComponent<AudioSource>(); }
  void Update() override;

  Ref<AudioSource> _audioSource;

  QUORVA_DESCRIBE(AudioBandSampler, Behaviour);
};

/// A ring of 180 cubes around its object whose heights show the sampler's spectrum.
class SpectrumCubeRing final : public Behaviour {
 public:
  static constexpr int kCubes = 180;

 private:
  void Start() override;
  void Update() override;

  AssetRef<Template> _sampleCubePrefab;
  std::vector<Ref<SceneObject>> _sampleCube;
  float _maxScale = 1;

  QUORVA_DESCRIBE(SpectrumCubeRing, Behaviour, Fields(_sampleCubePrefab, _maxScale));
};

}  // namespace quorva::face
