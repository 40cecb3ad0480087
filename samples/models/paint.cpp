/*
 * Turns a colour function into PNG bytes, and a coat into a small palette plus the coordinates
 * that look it up. Paint stores marking distances scaled by edge, with 0.5 on a marking's border,
 * and ToFinish draws the palette that gives those numbers their colours. The two must agree on
 * that scaling.
 */
#include "samples/models/paint.h"

#include "platform/media/image.h"

namespace quorva::samples {

Color Rgb(unsigned hex) {
  const auto byte = [hex](int shift) { return static_cast<std::uint8_t>(hex >> shift); };
  return Color32{byte(16), byte(8), byte(0)}.ToColor();
}

Bytes PaintPng(int side, const std::function<Color(Vec2)>& colorAt) { return PaintPng(side, side, colorAt); }

Bytes PaintPng(int width, int height, const std::function<Color(Vec2)>& colorAt) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Samples pixel centres: at width 4, u is 0.125, 0.375, 0.625 and 0.875, so it never reaches
      // 1.
      const Color32 color = Color32::From(colorAt((Vec2(x, y) + 0.5f) / Vec2(width, height)));
      image.At(x, height - 1 - y) = {color.r, color.g, color.b, color.a};
    }
  }
  return EncodePng(image);
}

Finish Coat::ToFinish() const {
  const auto palette = [this](Vec2 uv) {
    return Lerp(Lerp(light, base, SmoothStep(0, 1, uv.x)), dark, SmoothStep(1, 0, uv.y));
  };
  return {.name = "Coat", .png = PaintPng(32, palette)};
}

Surface Coat::Paint(Surface surface) const {
  for (Vertex& vertex : surface.vertices) {
    // Needs a nonzero edge. At 0.007, a point 0.0035 inside a marking gets 0 and one 0.0035
    // outside gets 1.
    vertex.uv = Vec2(lightMarkings(vertex.position), darkMarkings(vertex.position)) / edge + 0.5f;
  }
  return surface;
}

}  // namespace quorva::samples
