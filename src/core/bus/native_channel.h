#pragma once

#include <string>
#include <string_view>

#include "platform/base/callback.h"

/// What every layer needs of the channel to the host, `C_Native`; the shell's bridge is at its other end.
namespace quorva::core {

/// The bus calls this when it wakes. The channel is fixed, and logs its receivers' failures.
void CreateNativeMessageChannel();

/// The host's text of that id, in the user's language; empty where the host has none.
std::string GlobalText(const std::string& id);

}  // namespace quorva::core
