#pragma once

namespace quorva::hosttest {

/// Also registers those of the modules that it stands on.
void RegisterTypes();

}  // namespace quorva::hosttest
