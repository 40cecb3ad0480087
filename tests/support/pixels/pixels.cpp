#include "tests/support/pixels/pixels.h"

#include "platform/render/graphics.h"

namespace quorva::test {

Picture Picture::OfScreen() { return Picture(Graphics::Screenshot()); }

Pixel Picture::AtFraction(float x, float y) const {
  const Vec2 size(image_.Width(), image_.Height());
  return At(glm::min(Vec2(x, y) * size, size - 1.0f));
}

int Picture::Count(Pixel color, int levels) const {
  const testing::Matcher<Pixel> near = Near(color, levels);
  return std::ranges::count_if(image_.Pixels(), [&](Pixel pixel) { return near.Matches(pixel); });
}

}  // namespace quorva::test
