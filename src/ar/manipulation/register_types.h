#pragma once

namespace quorva::ar {

/// Makes the manipulation system, the manipulators and their managers known by name.
void RegisterManipulationTypes();

}  // namespace quorva::ar
