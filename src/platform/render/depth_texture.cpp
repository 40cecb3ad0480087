/*
 * Copies a render target's depth into a surface of its own and binds that for shaders.
 */
#include "platform/render/depth_texture.h"

#include <GLES3/gl3.h>

namespace quorva {

void DepthTexture::CopyFrom(RenderTexture& target) {
  // The surface is made anew only when the size differs.
  if (Size() != target.Size()) {
    SetSize(target.Width(), target.Height());
    surface_ = gl::Surface(Size(), RenderTextureFormat::R8);
  }
  surface_.CopyDepthFrom(target.Surface());
}

void DepthTexture::Bind() {
  surface_.BindDepthTexture();
  ApplySampling(GL_TEXTURE_2D, false);
}

}  // namespace quorva
