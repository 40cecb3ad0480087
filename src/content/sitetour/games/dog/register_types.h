#pragma once

namespace quorva::games {

/// Makes the military-dog practice known: its content, dog, disc, path, gauge and their records.
/// The type table keeps them for the rest of the process.
void RegisterDogTypes();

}  // namespace quorva::games
