#pragma once

namespace quorva::games {

/// Makes the military-dog practice known: its content, dog, disc, path, gauge and their records.
void RegisterDogTypes();

}  // namespace quorva::games
