#include "face/effects/register_types.h"

#include "face/effects/camera_render_image_helper.h"
#include "platform/reflect/type_builder.h"

namespace quorva::face {

void RegisterEffectTypes() { Register<CameraRenderImageHelper>(); }

}  // namespace quorva::face
