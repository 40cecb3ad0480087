#pragma once

#include <cstdint>

#include "platform/audio/microphone.h"
#include "simulator/phone_settings.h"

namespace quorva::simulator {

/// A microphone that hears one steady tone, as fast as the platform clock runs.
class ToneMicrophone final : public Microphone {
 public:
  void Tune(const MicrophoneSettings& settings) { settings_ = settings; }

  void Start(int sampleRate, int channelCount) override;
  void Stop() override { running_ = false; }
  bool IsRunning() const override { return running_; }
  std::vector<float> Read() override;

 private:
  MicrophoneSettings settings_;
  bool running_ = false;
  int sampleRate_ = 0;
  int channelCount_ = 0;
  double startedAt_ = 0;
  std::int64_t framesRead_ = 0;
};

}  // namespace quorva::simulator
