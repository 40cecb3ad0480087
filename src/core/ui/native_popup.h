#pragma once

#include <string_view>

#include "platform/base/callback.h"

/// The host's popup for an error code: the loading screen gives way to it, and one slot keeps the action that its
/// confirmation runs.
namespace quorva::core {

/// Hides the loading screen and has the host show its popup for that code. There is one slot for the action.
void ShowNativePopup(std::string_view errorCode, Action confirm = {});

/// Empties the slot, then runs the action that was in it, which may show another popup.
void NativePopupConfirm();

}  // namespace quorva::core
