/*
 * Registers the wire-frame face component with the reflection system, so that it becomes known.
 */
#include "face/engine/register_types.h"

#include "face/engine/retargeter.h"
#include "platform/reflect/type_builder.h"

namespace quorva::face {

void RegisterEngineTypes() { Register<GoogleARCore_WireFrame_Retargeter>(); }

}  // namespace quorva::face
