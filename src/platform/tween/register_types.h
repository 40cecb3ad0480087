#pragma once

namespace quorva {

/// Makes authored tweens, and what they change, known by name.
void RegisterTweenTypes();

}  // namespace quorva
