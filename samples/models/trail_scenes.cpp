#include "samples/models/trail_scenes.h"

#include <algorithm>
#include <cmath>

#include "platform/media/image.h"
#include "samples/models/model.h"
#include "samples/models/paint.h"
#include "samples/models/trail.h"

namespace quorva::samples {
namespace {

Surface Part(Vec3 centre, Vec3 radii, Vec3 eulerAngles = {}, int segments = 16) {
  return Globe({centre, Euler(eulerAngles.x, eulerAngles.y, eulerAngles.z)}, radii, segments);
}

float Ramp(float from, float to, float x) { return SmoothStep(0, 1, InverseLerp(from, to, x)); }

}  // namespace

Bytes HelicopterGlb() {
  Model model{.meshName = "Helicopter"};
  Skeleton& bones = model.skeleton;
  const int frame = bones.Add("Frame", "", {0, 0, 0});
  const int rotor = bones.Add("Rotor", "Frame", {0, 0.78f, 0.05f});
  const int tail = bones.Add("TailRotor", "Frame", {0.06f, 0.5f, -0.95f});
  const int door = bones.Add("Door_Right", "Frame", {0.3f, 0.3f, 0.2f});
  bones.Add("Tracking_pivot", "Frame", {0.05f, 0.16f, 0});

  const Finish paint{"Paint", Rgb(0xd64531), 0.4f};
  const Finish metal{"Metal", Rgb(0x3b3f45), 0.5f};
  const Finish glass{"Glass", Rgb(0x9fd3ee), 0.15f};
  model.Add(paint, Part({0, 0.42f, 0.05f}, {0.3f, 0.3f, 0.45f}).BindTo(frame));
  model.Add(paint, Part({0, 0.5f, -0.55f}, {0.07f, 0.07f, 0.45f}).BindTo(frame));
  model.Add(paint, Part({0, 0.62f, -0.95f}, {0.02f, 0.16f, 0.08f}).BindTo(frame));
  model.Add(glass, Part({0, 0.5f, 0.32f}, {0.24f, 0.2f, 0.2f}).BindTo(frame));
  model.Add(metal, Part({0, 0.73f, 0.05f}, {0.04f, 0.06f, 0.04f}).BindTo(frame));
  for (const float side : {-1.0f, 1.0f}) {
    model.Add(metal, Part({0.24f * side, 0.04f, 0.05f}, {0.025f, 0.025f, 0.5f}).BindTo(frame));
    for (const float z : {-0.15f, 0.25f}) {
      model.Add(metal, Part({0.2f * side, 0.12f, z}, {0.015f, 0.1f, 0.015f}, {0, 0, 20 * side}, 8).BindTo(frame));
    }
  }
  // Blades along x and z, about the rotor's hub; the tail rotor spins in the yz plane.
  model.Add(metal, Part({0, 0.8f, 0.05f}, {0.85f, 0.008f, 0.045f}).BindTo(rotor));
  model.Add(metal, Part({0, 0.8f, 0.05f}, {0.045f, 0.008f, 0.85f}).BindTo(rotor));
  model.Add(metal, Part({0.06f, 0.5f, -0.95f}, {0.006f, 0.22f, 0.025f}).BindTo(tail));
  // The door lies on the right flank, behind its hinge, so that it swings out about y.
  model.Add(Finish{"Door", Rgb(0xf2f2ee), 0.4f}, Part({0.29f, 0.4f, 0.02f}, {0.03f, 0.18f, 0.17f}).BindTo(door));
  return WriteGlb(model);
}

Bytes PineFramePng() {
  constexpr int kWidth = 1080;
  constexpr int kHeight = 1920;
  return PaintPng(kWidth, kHeight, [](Vec2 uv) {
    const Vec2 p(uv.x * kWidth, uv.y * kHeight);
    const float border = std::min({p.x, p.y, kWidth - p.x, kHeight - p.y});
    // The ridge: a dark band along the bottom whose top follows the mountain's crest.
    const float crest = 210 + 90 * std::sin(uv.x * 5.1f + 0.6f) + 40 * std::sin(uv.x * 17.0f);
    const float fromBottom = p.y;  // The painter counts v from the bottom.
    if (fromBottom < crest) return Lerp(Rgb(0x24452a), Rgb(0x3f6b3a), fromBottom / crest).WithAlpha(0.95f);
    // Pine needles: strokes that lean out from the edge, thick near it and thinning inwards.
    const float along = (p.x < 140 || kWidth - p.x < 140) ? p.y : p.x;
    const float needles = std::abs(std::sin(along * 0.09f + border * 0.05f));
    const float reach = 150 + 60 * std::sin(along * 0.011f);
    const float density = Ramp(reach, reach * 0.3f, border) * Ramp(0.25f, 0.7f, needles);
    const Color pine = Lerp(Rgb(0x1f5e2e), Rgb(0x4f8f45), needles);
    return pine.WithAlpha(std::clamp(density, 0.0f, 1.0f));
  });
}

}  // namespace quorva::samples
