#pragma once

namespace quorva::animals {

/// Makes the pets, the zoo animals and all that their packages carry known.
void RegisterTypes();

}  // namespace quorva::animals
