#pragma once

namespace quorva::games {

/// Makes the trail's games known: the shooter, its enemies and the HUD base of every game.
void RegisterTypes();

}  // namespace quorva::games
