/*
 * Checks and keeps a texture's size, and translates its filter and wrap modes into GL parameters.
 */
#include "platform/render/texture.h"

#include <GLES3/gl3.h>

#include "platform/media/image.h"

namespace quorva {

void Texture::SetSize(int width, int height) {
  // Checked before the assignment, so a refused size leaves the former one in place.
  if (std::min(width, height) < 1 || std::max(width, height) > Image::kMaxSide) {
    Fail("a texture cannot measure {} x {} pixels", width, height);
  }
  size_ = {width, height};
}

void Texture::ApplySampling(unsigned target, bool mipmaps) const {
  const bool smooth = filterMode == FilterMode::Bilinear;
  // Mipmaps count only with Bilinear; any other mode samples the full-size level with GL_NEAREST.
  const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
  // Blending two levels would double the cost of a sample.
  glTexParameteri(target, GL_TEXTURE_MIN_FILTER, mipmaps && smooth ? GL_LINEAR_MIPMAP_NEAREST : filter);
  // GL has no mipmap filters for magnification, so this takes the plain one.
  glTexParameteri(target, GL_TEXTURE_MAG_FILTER, filter);

  const GLint wrap = wrapMode == WrapMode::Repeat   ? GL_REPEAT
                     : wrapMode == WrapMode::Mirror ? GL_MIRRORED_REPEAT
                                                    : GL_CLAMP_TO_EDGE;
  glTexParameteri(target, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(target, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace quorva
