#pragma once

namespace quorva::volumetric {

/// The contents built on the volumetric player: the performer on its stage, the two content flows, their companions,
/// effects and test tools, the synchronised model and the house.
void RegisterPerformerContents();

}  // namespace quorva::volumetric
