/*
 * Runs the recording button and the frame-rate text. A click reaches two listeners: one flips the
 * widget's flag, label and recording folder, the other passes the toggle to the client, so the two
 * states stay in step only while both see the same clicks. The frame meter gathers its counts in
 * Update and prints the finished averages in LateUpdate.
 */
#include "positioning/client/debug_aids.h"

#include <fmt/format.h>

#include "platform/base/log.h"
#include "platform/base/screen.h"
#include "positioning/client/file_log_utils.h"
#include "positioning/client/vps_main.h"

namespace quorva::positioning {

void LoggingButtonController::Start() {
  if (message) initialMessage = message->text;
  logToggle = Owner()->GetComponent<Button>();
  main_ = VPSMain::HasInstance() ? VPSMain::Instance() : nullptr;
  if (!logToggle) return;
  logToggle->onClick.Connect(this, &LoggingButtonController::SwitchMessageAndLogFolder);
  logToggle->onClick.Connect(this, &LoggingButtonController::ToggleClientLogging);
}

void LoggingButtonController::ToggleClientLogging() {
  if (main_) main_->LoggingToggle();
}

void LoggingButtonController::SwitchMessageAndLogFolder() {
  flag = !flag;
  if (flag) {
    // The name stays set when recording stops; the next start replaces it with a new stamp.
    FileLogUtils::logFolderName = FileLogUtils::TimeStamp();
    if (message) {
      message->SetText("Recording");
      message->color = Color(1, 0, 0, 1);
    }
    LogInfo("[tessik_sample] Logging toggle activated. New saving folder");
  } else {
    LogInfo("[tessik_sample] Logging toggle deactivated");
    if (message) {
      message->SetText(initialMessage);
      message->color = Color::Black();
    }
  }
}

void UIManager::Update() {
  ++_frameCounter;
  _framePassedTime += Time::UnscaledDelta();
  if (_framePassedTime <= _frameRateUpdateInterval) return;
  // The counter was raised above, so it is at least 1 here. For example, 120 frames in 2.004 s
  // give 16.7 ms and 59.9 fps.
  _renderingFrameTime = _framePassedTime * 1000 / float(_frameCounter);
  _renderingFrameRate = 1000 / _renderingFrameTime;
  _frameCounter = 0;
  _framePassedTime = 0;
  measured_ = true;
}

void UIManager::LateUpdate() {
  // Nothing shows until a first measurement.
  if (!status || !measured_) return;
  status->SetText(fmt::format("{:.1f} ms ({:.0f} fps)\nscreen : {}x{}\n", _renderingFrameTime, _renderingFrameRate,
                              Screen::Width(), Screen::Height()));
}

}  // namespace quorva::positioning
