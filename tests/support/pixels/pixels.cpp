/*
 * Reads single pixels from a picture, counts those near a colour and measures how far two images
 * differ.
 */
#include "tests/support/pixels/pixels.h"

#include "platform/base/error.h"
#include "platform/render/graphics.h"

namespace quorva::test {

Picture Picture::OfScreen() { return Picture(Graphics::Screenshot()); }

Pixel Picture::AtFraction(float x, float y) const {
  const Vec2 size(image_.Width(), image_.Height());
  // A fraction of 1 would land one past the last pixel: at width 800, x = 1 gives 800, which is
  // cut to 799.
  return At(glm::min(Vec2(x, y) * size, size - 1.0f));
}

int Picture::Count(Pixel color, int levels) const {
  const testing::Matcher<Pixel> near = Near(color, levels);
  return std::ranges::count_if(image_.Pixels(), [&](Pixel pixel) { return near.Matches(pixel); });
}

float DifferingShare(const Image& a, const Image& b, float x0, float y0, float x1, float y1) {
  if (a.Width() != b.Width() || a.Height() != b.Height())
    Fail("pictures of {}x{} and {}x{} cannot be compared", a.Width(), a.Height(), b.Width(), b.Height());
  int differing = 0, all = 0;
  for (int y = int(y0 * a.Height()); y < int(y1 * a.Height()); ++y) {
    for (int x = int(x0 * a.Width()); x < int(x1 * a.Width()); ++x, ++all) {
      const Pixel p = a.At(x, y), q = b.At(x, y);
      // Alpha is left out; 20 levels in each colour add up to 60, which still passes as equal.
      differing += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60;
    }
  }
  return all == 0 ? 0 : static_cast<float>(differing) / static_cast<float>(all);
}

}  // namespace quorva::test
