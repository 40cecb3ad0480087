/*
 * Makes the puppy's sweater by growing the body's field outward, trimming it with Cut and adding a
 * collar roll, then meshing and skinning the result. The same Cut sorts the body's triangles into
 * the mask, so garment and mask follow a changed limit together. The texture relies on the uv
 * layout that Knit assigns.
 */
#include <algorithm>

#include "samples/models/paint.h"
#include "samples/models/puppy.h"
#include "samples/models/sample_models.h"

namespace quorva::samples {
namespace {

constexpr float kThickness = 0.008f;
constexpr float kHemZ = -0.075f;
constexpr float kCuffY = 0.085f;

Pose Collar() { return {{0, 0.258f, 0.081f}, Euler(24, 0, 0)}; }

/// Negative between the collar, the hem and the cuffs. The hem slants forward under the belly, to clear the hind legs.
float Cut(Vec3 point) {
  const float collar = (Collar().Inverse() * point).y;
  // The hem lies at z = -0.075 where y = 0.22 and at -0.035 where y = 0.12.
  const float hem = kHemZ + 0.4f * (0.22f - point.y) - point.z;
  return std::max({collar, hem, kCuffY - point.y});
}

Surface Knit() {
  const Shape roll = Ring(Collar(), 0.064f, 0.014f);
  const Field wool = [&](Vec3 point) {
    return SmoothMin(SmoothMax(PuppyBody()(point) - kThickness, Cut(point), 0.014f), roll.field(point), 0.004f);
  };
  Surface surface = Polygonize(wool, Bounds::FromMinMax({-0.11f, 0.07f, -0.12f}, {0.11f, 0.32f, 0.18f}), 0.004f, 2200);
  PuppyBody().Skin(surface, kPuppySoftness);

  // u runs round the neck on both sides alike, so there is no seam; v rises toward the collar.
  for (Vertex& vertex : surface.vertices) {
    const Vec3 local = Collar().Inverse() * vertex.position;
    // At 0.2 m from the collar's centre v is 0, at 0.05 m it is 1, and at 0.125 m it is 0.5, where
    // SweaterPng centres its dots.
    vertex.uv = {std::atan2(std::abs(local.x), local.z) / kPi, InverseLerp(0.2f, 0.05f, Length(local))};
  }
  return surface;
}

std::vector<int> MaskOf(const Model& body) {
  constexpr float kHemWidth = 0.012f;
  std::vector<int> mask;
  for (const auto& [finish, surface] : body.pieces) {
    for (const Triangle& triangle : surface.triangles) {
      const auto cut = [&](int corner) { return Cut(surface.vertices[triangle[corner]].position); };
      const auto [deepest, shallowest] = std::minmax({cut(0), cut(1), cut(2)});
      // 1 needs all three corners below -0.012, 2 at least one below 0: corners of -0.02, -0.015
      // and -0.005 give 2.
      mask.push_back(shallowest < -kHemWidth ? 1 : deepest < 0 ? 2 : 0);
    }
  }
  return mask;
}

}  // namespace

Bytes SweaterPng(Color wool, Color trim) {
  return PaintPng(256, [&](Vec2 uv) {
    const float fromBand = std::abs(uv.y - 0.5f);
    const float fromDot = Length(Vec2((Repeat(uv.x * 8, 1) - 0.5f) * 0.26f, fromBand)) - 0.05f;
    // Negative inside the trim: above v = 0.78, in a dot, or on a stripe 0.13 either side of the
    // middle.
    const float fromTrim = std::min({0.78f - uv.y, fromDot, std::abs(fromBand - 0.13f) - 0.02f});
    return Lerp(trim, wool, 0.5f + fromTrim * 120);
  });
}

CostumeFiles PuppySweater() {
  Model model{.meshName = "Sweater", .skeleton = Puppy().skeleton};
  model.Add({.name = "Wool", .png = SweaterPng(Rgb(0xd8433c), Rgb(0xfffaf0))}, Knit());
  CostumeFiles files{.glb = WriteGlb(model), .bodyMask = MaskOf(Puppy())};
  // Keeps the skeleton's order, which the skin's bone indices refer to.
  for (const Bone& bone : model.skeleton.Bones()) files.boneNames.push_back(bone.name);
  return files;
}

}  // namespace quorva::samples
