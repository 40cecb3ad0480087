#pragma once

#include "platform/render/texture.h"
#include "platform/ui/graphic.h"

namespace quorva {

/// Any texture, stretched over the rectangle; plain colour without one.
class RawImage final : public Graphic {
 public:
  /// Gives the rectangle one unit for each texel shown.
  void SetNativeSize();

  void Paint(Painter& painter) const override;
  void AddTo(Fingerprint& print) const override;

  AssetRef<Texture> texture;
  Rect uvRect{0, 0, 1, 1};

  QUORVA_DESCRIBE(RawImage, Graphic, Fields(texture, uvRect));
};

}  // namespace quorva
