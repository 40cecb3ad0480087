#pragma once

#include <array>

#include "platform/media/image.h"
#include "platform/render/gl/handle.h"
#include "platform/render/texture.h"

namespace quorva {

/// The surroundings of a point, as six pictures.
class Cubemap final : public Texture {
 public:
  /// The views toward +x, -x, +y, -y, +z and -z. Throws unless they are squares of one size.
  explicit Cubemap(std::array<Image, 6> faces);

  const std::array<Image, 6>& Faces() const { return faces_; }

  void Bind() override;

 private:
  std::array<Image, 6> faces_;
  gl::Handle texture_;
};

}  // namespace quorva
