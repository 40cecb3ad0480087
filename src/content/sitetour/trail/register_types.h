#pragma once

namespace quorva::trail {

/// Makes the mountain trail's bridge, hub, scenes and shared game state known.
void RegisterTypes();

}  // namespace quorva::trail
