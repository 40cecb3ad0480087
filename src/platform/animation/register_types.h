#pragma once

namespace quorva {

/// Makes the animation components and assets known by name, and has models bring their clips.
void RegisterAnimationTypes();

}  // namespace quorva
