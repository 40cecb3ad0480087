/*
 * Draws the part of a texture that `uvRect` selects as one quad, or a panel if there is none.
 */
#include "platform/ui/raw_image.h"

#include "platform/ui/painter.h"

namespace quorva {

void RawImage::SetNativeSize() {
  // A negative extent of `uvRect` mirrors the picture, but the size has to stay positive.
  if (texture) GetRectTransform()->SetSize(Vec2(texture->Size()) * glm::abs(uvRect.Size()));
}

void RawImage::Paint(Painter& painter) const {
  if (!texture) return painter.AddPanel();
  painter.texture = texture;
  painter.Shape().AddQuad(painter.Area().Min(), painter.Area().Max(), uvRect.Min(), uvRect.Max());
}

void RawImage::AddTo(Fingerprint& print) const {
  Graphic::AddTo(print);
  print.Add(texture.Get(), uvRect);
}

}  // namespace quorva
