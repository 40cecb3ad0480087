#pragma once

#include "platform/scene/behaviour.h"

namespace quorva::core::UtilFunctions {

/// Gives every material under the object the player's own shader of the same name, in place of a package's copy.
void ShaderReSetting(Ref<SceneObject> targetObject);

}  // namespace quorva::core::UtilFunctions
