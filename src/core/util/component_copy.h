#pragma once

#include "platform/scene/behaviour.h"

namespace quorva::core::UtilFunctions {

/// Copies the described fields that both have under one name and type.
void CopyFieldInfos(Reflected source, Reflected copy);

/// Copies the described fields to the destination's component of that class, which is added if need be.
Ref<Component> CopyComponent(Ref<Component> original, Ref<SceneObject> destination);

}  // namespace quorva::core::UtilFunctions
