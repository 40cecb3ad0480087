/*
 * Carries the host's sound, pause and button calls to the content as bus events. Sound is also
 * switched here, at the listener and the media player, before its event goes out. Buttons first
 * pass ContentTakesButton, which refuses them with an error line unless the right content is
 * loaded.
 */
#include "shell/bridge/native_event_warpper.h"

#include "platform/audio/audio_listener.h"
#include "platform/base/text.h"
#include "platform/video/media_player.h"
#include "shell/flow/content_event_warpper.h"
#include "shell/flow/quorva_ar_manager.h"

namespace quorva::shell::NativeEventWarpper {
namespace {

using core::C_Native;
using Bus = core::MessageCustomer_Base;
using core::DevTool::SystemErrorLog;

// Readiness is tested first, so the loaded type is compared only once content is ready. The
// comparison is exact, including case.
bool ContentTakesButton(const std::string& mainNodeType, const std::string& nodeType) {
  if (!ContentEventWarpper::IsContentReady) {
    SystemErrorLog(nodeType, "Is Content Not Ready");
    return false;
  }
  const std::string& loaded = QuorvaARManager::Instance->LoadedContentType();
  if (loaded != mainNodeType) SystemErrorLog(nodeType, "mainNodeType: {0} / LoadedNodeType: {1}", mainNodeType, loaded);
  return loaded == mainNodeType;
}

}  // namespace

bool IsSoundOn() { return !AudioListener::IsPaused(); }

void ContentSoundOn() {
  AudioListener::SetVolume(1);
  // Video has its own mute, so both switches must change together.
  MediaPlayer::SetGlobalMute(false);
  Bus::SendEventMessage(C_Native::Cb_ContentSoundOn);
}

void ContentSoundOff() {
  AudioListener::SetVolume(0);
  MediaPlayer::SetGlobalMute(true);
  Bus::SendEventMessage(C_Native::Cb_ContentSoundOff);
}

void ContentPause() { Bus::SendEventMessage(C_Native::Cb_OnContentPause); }
void ContentUnPause() { Bus::SendEventMessage(C_Native::Cb_OnContentUnPause); }

void NativeNormalBtn(const std::string& mainNodeType, const std::string& nodeType) {
  if (ContentTakesButton(mainNodeType, nodeType)) Bus::SendEventMessage(C_Native::Cb_NativeNormalBtn, nodeType);
}

void NativeToggleBtn(const std::string& mainNodeType, const std::string& nodeType, const std::string& toggleOn) {
  if (!ContentTakesButton(mainNodeType, nodeType)) return;
  const std::string state = ToLower(toggleOn);
  if (state.empty()) return SystemErrorLog(nodeType, "ToggleOn value is null ");
  // "Y" becomes "y" and posts true, "N" posts false; "true" or "1" is logged and dropped, so
  // content never gets a guessed state.
  if (state != "y" && state != "n")
    return SystemErrorLog(nodeType, "ToggleOn value is unknown type / value: {}", state);
  Bus::SendEventMessage(C_Native::Cb_NativeToggleBtn, nodeType, state == "y");
}

}  // namespace quorva::shell::NativeEventWarpper
