#include "samples/models/paint.h"
#include "samples/models/sample_models.h"

namespace quorva::samples {

Bytes BallGlb() {
  const auto panels = [](Vec2 uv) {
    constexpr std::array kPanels = {0xe8483f, 0xffffff, 0x2f8fe0, 0xffffff, 0xffc531, 0xffffff};
    const bool cap = std::abs(uv.y - 0.5f) > 0.42f;
    return cap ? Color::White() : Rgb(kPanels[static_cast<std::size_t>(uv.x * kPanels.size())]);
  };
  Model model{.meshName = "Ball"};
  model.Add({.name = "Rubber", .roughness = 0.4f, .png = PaintPng(192, panels)},
            Globe({{}, Euler(-35, 25, 0)}, Vec3(0.06f), 24));
  return WriteGlb(model);
}

Bytes ShadowPng() {
  return PaintPng(64, [](Vec2 uv) {
    return Color::Black().WithAlpha(SmoothStep(0.5f, 0, InverseLerp(0.08f, 0.49f, Distance(uv, Vec2(0.5f)))));
  });
}

}  // namespace quorva::samples
