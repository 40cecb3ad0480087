/*
 * Keeps six images in memory and uploads them, with mipmaps, when a bind finds no texture yet;
 * other binds only set the sampling.
 */
#include "platform/render/cubemap.h"

#include <GLES3/gl3.h>

#include "platform/render/gl/batches.h"

namespace quorva {

Cubemap::Cubemap(std::array<Image, 6> faces) : faces_(std::move(faces)) {
  // The width serves twice, so a first face of 64 by 32 fails against 64 by 64.
  SetSize(faces_[0].Width(), faces_[0].Width());
  for (const Image& face : faces_) {
    if (Vec2i(face.Width(), face.Height()) != Size()) Fail("the faces of a cubemap must be squares of one size");
  }
}

void Cubemap::Bind() {
  const bool fresh = !texture_;
  if (fresh) texture_ = gl::Handle(gl::Kind::Texture);
  glBindTexture(GL_TEXTURE_CUBE_MAP, texture_.Name());
  ApplySampling(GL_TEXTURE_CUBE_MAP, true);
  if (!fresh) return;

  // The six face targets are consecutive values, in the order of `faces_`.
  GLenum target = GL_TEXTURE_CUBE_MAP_POSITIVE_X;
  for (const Image& face : faces_) {
    glTexImage2D(target++, 0, GL_RGBA8, Width(), Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, face.Pixels().data());
  }
  const gl::OwnBatch batch;
  glGenerateMipmap(GL_TEXTURE_CUBE_MAP);
}

}  // namespace quorva
