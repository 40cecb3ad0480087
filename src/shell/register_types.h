#pragma once

namespace quorva::shell {

/// Registers the shell's classes, and those of the modules that it uses.
void RegisterTypes();

}  // namespace quorva::shell
