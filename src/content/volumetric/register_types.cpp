#include "content/volumetric/register_types.h"

#include "platform/reflect/type_builder.h"

namespace quorva::volumetric {

void RegisterContentTypes() {}

}  // namespace quorva::volumetric
