#pragma once

namespace quorva {

/// The video players, the media player and its surface.
void RegisterVideoTypes();

}  // namespace quorva
