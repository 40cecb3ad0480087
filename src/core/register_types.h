#pragma once

namespace quorva::core {

/// Registers the core's classes, and those of the platform that it uses.
void RegisterTypes();

}  // namespace quorva::core
