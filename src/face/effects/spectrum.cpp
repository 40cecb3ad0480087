/*
 * Drives events and object scales from sound, along two separate paths. The kernel keeps the
 * listener's sound each frame, and the beat users query single bins of it through `IsBeat`; the
 * sampler copies its own source's spectrum into static arrays, which the cube ring reads.
 */
#include "face/effects/spectrum.h"

#include <cmath>
#include <limits>

#include "platform/audio/audio_listener.h"
#include "platform/base/clock.h"
#include "platform/scene/instantiate.h"

namespace quorva::face {

std::optional<float> SpectrumKernel::Spect(int bin) {
  if (!woken_ || bin < 0 || bin >= kBins) return std::nullopt;
  float& spect = spects[static_cast<std::size_t>(bin)];
  // NaN marks a bin not yet worked out, so several readers of one bin share a single computation
  // until the next `Update`.
  if (std::isnan(spect)) spect = heard_.Bin(static_cast<std::size_t>(bin));
  return spect;
}

void SpectrumKernel::Forget() {
  woken_ = false;
  heard_ = WindowedSound();
  spects.clear();
}

bool SpectrumKernel::IsBeat(int audioChannel, float sensibility) {
  const std::optional<float> spect = Spect(audioChannel);
  return spect && sensibility <= *spect * threshold;
}

void SpectrumKernel::Awake() {
  woken_ = true;
  heard_ = WindowedSound(kBins);
  spects.assign(kBins, std::numeric_limits<float>::quiet_NaN());
}

void SpectrumKernel::Update() {
  AudioListener::TakeHeard(heard_, kBins, 0, FftWindow::BlackmanHarris);
  std::ranges::fill(spects, std::numeric_limits<float>::quiet_NaN());
}

void SpectrumEvent::Update() {
  // The frame that uses up the cooldown does not test for a beat. With 0.5 s and frames of 0.25 s,
  // the third frame after a beat is the first to test again.
  if (currCooltime > 0) {
    currCooltime -= Time::Delta();
  } else if (SpectrumKernel::IsBeat(audioChannel, audioSensibility)) {
    onBeat.Emit();
    currCooltime = cooltime;
  }
}

void SpectrumSize::Start() {
  if (theObject) oldLocalScale = theObject->LocalScale();
}

void SpectrumSize::Update() {
  if (!theObject) return;
  if (SpectrumKernel::IsBeat(audioChannel, audioSensibility)) {
    theObject->SetLocalScale({scaleFactorX, scaleFactorY, scaleFactorZ});
  } else {
    // Covers a share of the remaining gap: `lerpTime` 5 and a 0.02 s frame close a tenth of it.
    theObject->SetLocalScale(Lerp(theObject->LocalScale(), oldLocalScale, lerpTime * Time::Delta()));
  }
}

void AudioBandSampler::Update() {
  if (!_audioSource) return;
  _audioSource->GetSpectrum(_samples, 0, FftWindow::Blackman);
  MakeFrequencyBands();
}

void AudioBandSampler::MakeFrequencyBands() {
  int count = 0;
  for (int band = 0; band < 8; ++band) {
    // Bands 0 to 6 take 2, 4, up to 128 samples, 254 in all; the last takes 256 + 2, so `count`
    // ends at exactly 512, the size of `_samples`.
    const int samples = (2 << band) + (band == 7 ? 2 : 0);
    float sum = 0;
    for (int j = 0; j < samples; ++j, ++count)
      sum += _samples[static_cast<std::size_t>(count)] * static_cast<float>(count + 1);
    _freqBand[static_cast<std::size_t>(band)] = sum / static_cast<float>(count) * 10;
  }
}

void SpectrumCubeRing::Start() {
  _sampleCube.clear();
  if (!_sampleCubePrefab) return;
  for (int i = 0; i < kCubes; ++i) {
    const Ref<SceneObject> cube = Instantiate(_sampleCubePrefab);
    cube->GetTransform()->SetPosition(GetTransform()->Position());
    cube->GetTransform()->SetParent(GetTransform());
    cube->SetName(fmt::format("sampleCube{}", i));
    // Turning the parent carries the cubes already placed round with it, while the new one then
    // lands on the same world point, so the turn must come first. The 179 steps span about 126
    // degrees.
    GetTransform()->SetEulerAngles({0, -0.703125f * static_cast<float>(i), 2});
    cube->GetTransform()->SetPosition({0, 0, 100});
    _sampleCube.push_back(cube);
  }
}

void SpectrumCubeRing::Update() {
  for (std::size_t i = 0; i < _sampleCube.size(); ++i) {
    if (_sampleCube[i]) {
      _sampleCube[i]->GetTransform()->SetLocalScale({10, AudioBandSampler::_samples[i] * _maxScale + 200, 10});
    }
  }
}

}  // namespace quorva::face
