#pragma once

#include <string>

#include "core/bus/native_channel.h"
#include "core/ui/native_popup.h"

/// What content needs of the host, without knowing the bridge.
/// Each call posts to the bus and keeps nothing.
namespace quorva::shell::NativeEventWarpper {

using core::CreateNativeMessageChannel;
using core::NativePopupConfirm;
using core::ShowNativePopup;

/// False only while the listener is paused; the sound switch below does not change it.
bool IsSoundOn();
void ContentSoundOn();
void ContentSoundOff();
void ContentPause();
void ContentUnPause();

/// Pass a button of the host's on to the content, if the content is ready and is of the main type.
void NativeNormalBtn(const std::string& mainNodeType, const std::string& nodeType);
void NativeToggleBtn(const std::string& mainNodeType, const std::string& nodeType, const std::string& toggleOn);

}  // namespace quorva::shell::NativeEventWarpper
