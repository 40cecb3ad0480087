#pragma once

namespace quorva::aquarium {

/// The aquarium's components and records.
void RegisterTypes();

}  // namespace quorva::aquarium
