#pragma once

#include "tests/support/temp_folder.h"

namespace quorva::test {

/// Loads puppy_in_room.json on the simulated phone. Its model is made in `folder`, which must outlast the scene.
void LoadPuppyScene(TempFolder& folder);

}  // namespace quorva::test
