#pragma once

namespace quorva::ar {

/// Registers the session's classes, and those of the modules that it uses.
void RegisterSessionTypes();

}  // namespace quorva::ar
