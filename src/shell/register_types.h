#pragma once

namespace quorva::shell {

/// Registers the shell's classes, and those of the modules that it uses.
/// The type table keeps them for the rest of the process.
void RegisterTypes();

}  // namespace quorva::shell
