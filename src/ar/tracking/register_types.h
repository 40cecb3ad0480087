#pragma once

namespace quorva::ar {

/// Also registers those of the modules that it stands on.
void RegisterTrackingTypes();

}  // namespace quorva::ar
