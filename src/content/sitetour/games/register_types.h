#pragma once

namespace quorva::games {

/// Makes the trail's games known: the shooter, its enemies and the HUD base of every game.
/// The type table keeps them for the rest of the process.
void RegisterTypes();

}  // namespace quorva::games
