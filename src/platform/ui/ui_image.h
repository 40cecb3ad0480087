#pragma once

#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"

namespace quorva {

/// `Sliced` does not stretch the sprite's border. `Filled` shows only `fillAmount` of the picture.
QUORVA_ENUM(ImageType, Simple, Sliced, Filled = 3);

/// From the left, from the bottom, or clockwise from the top.
QUORVA_ENUM(FillMethod, Horizontal, Vertical, Radial360 = 4);

/// A sprite or, without one, a plain shape: a rectangle, a rounded panel, a disc, a frame or a ring.
///
///     {"$type": "UiImage", "color": "#202830E0", "cornerRadius": 24}
///     {"$type": "UiImage", "cornerRadius": 999, "outlineWidth": 6, "type": "Filled", "fillMethod": "Radial360"}
class UiImage final : public Graphic, public SizeSource {
 public:
  /// Gives the rectangle the sprite's size.
  void SetNativeSize();

  void Paint(Painter& painter) const override;
  std::optional<float> PreferredSize(Axis axis) const override;
  void AddTo(Fingerprint& print) const override;

  AssetRef<Sprite> sprite;
  ImageType type = ImageType::Simple;
  bool preserveAspect = false;
  FillMethod fillMethod = FillMethod::Horizontal;
  bool fillReversed = false;
  float fillAmount = 1;
  float cornerRadius = 0;  ///< Without a sprite. At most half of the shorter side is used.
  float outlineWidth = 0;  ///< Without a sprite. Above 0, only that much of the edge is drawn.

 private:
  float UnitsPerSpritePixel() const;
  Rect PaintSprite(Painter& painter) const;
  void CutToFill(Painter& painter, const Rect& area) const;

  QUORVA_DESCRIBE(UiImage, Graphic,
                  Fields(sprite, type, preserveAspect, fillMethod, fillReversed, fillAmount, cornerRadius,
                         outlineWidth));
};

}  // namespace quorva
