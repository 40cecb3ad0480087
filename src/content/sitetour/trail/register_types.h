#pragma once

namespace quorva::trail {

/// Makes the mountain trail's bridge, hub, scenes and shared game state known.
/// The type table keeps them for the rest of the process.
void RegisterTypes();

}  // namespace quorva::trail
