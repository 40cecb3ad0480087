/*
 * Makes a striped ball as a GLB and three small pictures, a shadow, a heart and a star, from
 * formulas alone. The heart and star are distance functions that SilhouettePng turns into white
 * shapes with a soft alpha edge.
 */
#include "samples/models/paint.h"
#include "samples/models/sample_models.h"

namespace quorva::samples {
namespace {

/// `outside` is the distance from the shape's edge, for a point from -1 to 1 with y up and x mirrored to the right.
Bytes SilhouettePng(float (*outside)(Vec2)) {
  constexpr int kSide = 64;
  return PaintPng(kSide, [&](Vec2 uv) {
    const float distance = outside({std::abs(2 * uv.x - 1), 2 * uv.y - 1});
    // One unit is 32 pixels here, so the edge fades over a single pixel.
    return Color::White().WithAlpha(Clamp01(0.5f - distance * kSide / 2));
  });
}

}  // namespace

Bytes BallGlb() {
  const auto panels = [](Vec2 uv) {
    constexpr std::array kPanels = {0xe8483f, 0xffffff, 0x2f8fe0, 0xffffff, 0xffc531, 0xffffff};
    const bool cap = std::abs(uv.y - 0.5f) > 0.42f;
    // u stays below 1 at pixel centres, so the index ends at 5: 191.5 / 192 * 6 = 5.98.
    return cap ? Color::White() : Rgb(kPanels[static_cast<std::size_t>(uv.x * kPanels.size())]);
  };
  Model model{.meshName = "Ball"};
  model.Add({.name = "Rubber", .roughness = 0.4f, .png = PaintPng(192, panels)},
            Globe({{}, Euler(-35, 25, 0)}, Vec3(0.06f), 24));
  return WriteGlb(model);
}

Bytes ShadowPng() {
  return PaintPng(64, [](Vec2 uv) {
    // The alpha is down to zero at 0.49, just before the picture's border.
    return Color::Black().WithAlpha(SmoothStep(0.5f, 0, InverseLerp(0.08f, 0.49f, Distance(uv, Vec2(0.5f)))));
  });
}

Bytes HeartPng() {
  return SilhouettePng(
      [](Vec2 point) { return Length(Vec2(point.x, 1.2f * point.y + 0.25f - 0.75f * std::sqrt(point.x))) - 0.8f; });
}

Bytes StarPng() {
  return SilhouettePng([](Vec2 point) {
    // Folds the angle from straight up into ten mirrored slices, which make five points. The
    // outline then runs from 0.92 at a tip to 0.45 in a notch.
    const float fromTip = PingPong(std::atan2(point.x, point.y), kPi / 5);
    return Length(point) * std::sin(fromTip + 0.45f) - 0.4f;
  });
}

}  // namespace quorva::samples
