#pragma once

#include <string>

#include "platform/scene/behaviour.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

/// Debugging widgets of the positioning screen. Each refers to parts authored with it and makes nothing; the
/// recordings stay on disk.
namespace quorva::positioning {

class VPSMain;

/// A button that starts and stops the recording of every request and answer, each recording in a folder of its own
/// under the persistent "Log".
class LoggingButtonController final : public Behaviour {
 public:
  void SwitchMessageAndLogFolder();
  bool Recording() const { return flag; }

 private:
  void Start() override;
  void ToggleClientLogging();

  Ref<Text> message;
  std::string initialMessage;
  Ref<Button> logToggle;
  Ref<VPSMain> main_;
  bool flag = false;

  QUORVA_DESCRIBE(LoggingButtonController, Behaviour, Fields(message), Methods(SwitchMessageAndLogFolder));
};

/// Shows the frame time and rate, measured over 2 s, and the screen's size.
class UIManager final : public Behaviour {
 public:
  static constexpr float _frameRateUpdateInterval = 2;  ///< Seconds.

 private:
  void Update() override;
  void LateUpdate() override;

  Ref<Text> status;
  float _renderingFrameRate = 0;
  float _renderingFrameTime = 0;
  int _frameCounter = 0;
  float _framePassedTime = 0;
  bool measured_ = false;

  QUORVA_DESCRIBE(UIManager, Behaviour, Fields(status));
};

}  // namespace quorva::positioning
