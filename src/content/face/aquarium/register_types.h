#pragma once

namespace quorva::aquarium {

/// Makes the aquarium's components and records known by name.
void RegisterTypes();

}  // namespace quorva::aquarium
