#pragma once

#include <string>
#include <string_view>

#include "platform/base/callback.h"

/// What every layer needs of the channel to the host, `C_Native`; the shell's bridge is at its other end.
namespace quorva::core {

/// The bus calls this when it wakes. The channel is fixed, and logs its receivers' failures.
void CreateNativeMessageChannel();

/// Hides the loading screen and has the host show its popup for that code. There is one slot for the action.
void ShowNativePopup(std::string_view errorCode, Action confirm = {});

/// Empties the slot, then runs the action that was in it, which may show another popup.
void NativePopupConfirm();

/// The host's text of that id, in the user's language; empty where the host has none.
std::string GlobalText(const std::string& id);

}  // namespace quorva::core
