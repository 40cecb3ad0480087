#include "face/effects/spectrum.h"

#include "platform/audio/audio_listener.h"
#include "platform/base/clock.h"
#include "platform/scene/instantiate.h"

namespace quorva::face {

bool SpectrumKernel::IsBeat(int audioChannel, float sensibility) {
  if (audioChannel < 0 || audioChannel >= static_cast<int>(spects.size())) return false;
  return sensibility <= spects[static_cast<std::size_t>(audioChannel)] * threshold;
}

void SpectrumKernel::Update() {
  spects.resize(kBins);
  AudioListener::GetSpectrum(spects, 0, FftWindow::BlackmanHarris);
}

void SpectrumEvent::Update() {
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
