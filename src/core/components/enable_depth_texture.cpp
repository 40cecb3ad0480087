#include "core/components/enable_depth_texture.h"

#include "platform/render/camera.h"

namespace quorva::core {

void EnableDepthTexture::Start() { Camera::Main()->rendersDepthTexture = true; }

}  // namespace quorva::core
