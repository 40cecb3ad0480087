#pragma once

namespace quorva::app {

/// Registers the classes of every module.
void RegisterTypes();

}  // namespace quorva::app
