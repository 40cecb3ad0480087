#pragma once

#include "platform/assets/asset.h"
#include "platform/math/vector.h"
#include "platform/render/texture_format.h"

namespace quorva {

/// A picture that shaders can sample. Texture coordinate (0, 0) is its bottom left. Colours are sRGB.
class Texture : public Asset {
 public:
  int Width() const { return size_.x; }
  int Height() const { return size_.y; }
  Vec2i Size() const { return size_; }

  /// For the drawing code: brings the GL texture up to date and binds it to the active unit.
  virtual void Bind() = 0;

  FilterMode filterMode = FilterMode::Bilinear;
  WrapMode wrapMode = WrapMode::Clamp;

 protected:
  /// Throws unless both sides lie in 1..Image::kMaxSide.
  void SetSize(int width, int height);
  /// Applies the filter and wrap modes to the texture bound at `target`.
  void ApplySampling(unsigned target, bool mipmaps) const;

 private:
  Vec2i size_{1, 1};
};

}  // namespace quorva
