/*
 * Models a podium, its ring of bulbs, a house open at the front and a ball that follows a given
 * path. The podium and the house are fields, negative inside, that Polygonize meshes within a
 * bounding box; taking the maximum of two fields intersects them. Bulbs and ball come from Globe,
 * and the ball moves through a clip on the bone it is bound to.
 */
#include "samples/models/volumetric_props.h"

#include <algorithm>
#include <cmath>

#include "samples/models/model.h"
#include "samples/models/paint.h"
#include "samples/models/polygonize.h"

namespace quorva::samples {
namespace {

constexpr float kPodiumRadius = 0.45f;
constexpr float kPodiumHeight = 0.08f;
constexpr int kBulbs = 16;

/// A box with rounded edges of `radius`, centred on `center` with half sides `half`.
float RoundBox(Vec3 point, Vec3 center, Vec3 half, float radius) {
  // Shrinking the box by the radius here and taking the radius off the distance below rounds the
  // edges but keeps the size: on a face, q is 0.01 for a radius of 0.01, and the result is 0.
  const Vec3 q = glm::abs(point - center) - half + Vec3(radius);
  return Length(glm::max(q, Vec3(0))) + std::min(std::max(q.x, std::max(q.y, q.z)), 0.0f) - radius;
}

/// A cylinder about y from `bottom` to `top`, its edges rounded by `radius`.
float RoundCylinder(Vec3 point, float cylinderRadius, float bottom, float top, float radius) {
  // The same rounding in a section through the axis: x is the distance from the axis, y the height
  // from the middle.
  const Vec2 d = Vec2(Length(Vec2(point.x, point.z)) - cylinderRadius + radius,
                      std::abs(point.y - (bottom + top) / 2) - (top - bottom) / 2 + radius);
  return Length(glm::max(d, Vec2(0))) + std::min(std::max(d.x, d.y), 0.0f) - radius;
}

Color Darker(Color color, float factor) { return {color.r * factor, color.g * factor, color.b * factor, color.a}; }

}  // namespace

Bytes PodiumGlb(Color top) {
  Model model{.meshName = "Podium"};
  const Field base = [](Vec3 p) {
    return RoundCylinder(p, kPodiumRadius, -kPodiumHeight, -kPodiumHeight * 0.4f, 0.012f);
  };
  // The plate's top is at y = 0, and its bottom at -0.04 sinks 8 mm into the base, whose top is at
  // -0.032.
  const Field plate = [](Vec3 p) { return RoundCylinder(p, kPodiumRadius * 0.9f, -kPodiumHeight * 0.5f, 0, 0.01f); };
  const Bounds bounds = Bounds::FromMinMax(Vec3(-0.5f, -0.1f, -0.5f), Vec3(0.5f, 0.02f, 0.5f));
  model.Add({.name = "Rim", .color = Darker(top, 0.55f), .roughness = 0.5f}, Polygonize(base, bounds, 0.008f, 3000));
  model.Add({.name = "Top", .color = top, .roughness = 0.35f}, Polygonize(plate, bounds, 0.008f, 3000));
  return WriteGlb(model);
}

Bytes PodiumLightsGlb(Color first, Color second) {
  Model model{.meshName = "Lights"};
  for (int i = 0; i < kBulbs; ++i) {
    const float angle = 2 * kPi * static_cast<float>(i) / kBulbs;
    const Vec3 at(std::sin(angle) * (kPodiumRadius + 0.005f), kPodiumHeight * 0.35f,
                  std::cos(angle) * (kPodiumRadius + 0.005f));
    // The colours alternate all the way round only while kBulbs is even, as bulb 15 stands next to
    // bulb 0.
    const bool odd = i % 2 == 1;
    model.Add({.name = odd ? "BulbB" : "BulbA", .color = odd ? second : first, .unlit = true},
              Globe({at, Quat(1, 0, 0, 0)}, Vec3(0.022f), 10));
  }
  return WriteGlb(model);
}

Bytes HouseGlb() {
  constexpr float kWidth = 1.0f, kDepth = 0.8f, kWall = 0.05f, kEaves = 0.8f, kRidge = 1.1f;
  // Walls on three sides, open toward -z.
  const Field walls = [=](Vec3 p) {
    const float outer = RoundBox(p, {0, kEaves / 2, 0}, {kWidth / 2, kEaves / 2, kDepth / 2}, 0.01f);
    // The hollow has the full depth but sits 5 cm toward -z, so it breaks through the front and
    // leaves a 5 cm back wall. It also reaches y = 0.85, past the walls' top at 0.8.
    const float inner =
        RoundBox(p, {0, kEaves / 2 + kWall, -kWall}, {kWidth / 2 - kWall, kEaves / 2, kDepth / 2}, 0.005f);
    return std::max(outer, -inner);
  };
  // A gabled roof over it, overhanging a little.
  const Field roof = [=](Vec3 p) {
    const float slope = (kRidge - kEaves) / (kWidth / 2 + 0.08f);
    // Positive below the outer slope, as `under` is above the inner one, so negating both makes
    // the slab between them negative. At x = 0.5 it spans about 0.79 to 0.84 and takes in the
    // wall's top edge.
    const float top = kRidge - slope * std::abs(p.x) - p.y;
    const float under = p.y - (kRidge - slope * std::abs(p.x) - 0.05f);
    const float ends = std::abs(p.z) - (kDepth / 2 + 0.06f);
    const float sides = std::abs(p.x) - (kWidth / 2 + 0.08f);
    return std::max(std::max(-top, -under), std::max(ends, sides));
  };
  const Field floor = [=](Vec3 p) {
    return RoundBox(p, {0, 0.015f, 0}, {kWidth / 2 - kWall, 0.015f, kDepth / 2}, 0.004f);
  };
  const Bounds bounds = Bounds::FromMinMax(Vec3(-0.62f, -0.02f, -0.52f), Vec3(0.62f, 1.15f, 0.52f));
  Model model{.meshName = "House"};
  model.Add({.name = "Walls", .color = Rgb(0xf2e3c6), .roughness = 0.9f}, Polygonize(walls, bounds, 0.012f, 9000));
  model.Add({.name = "Roof", .color = Rgb(0xb5473a), .roughness = 0.7f}, Polygonize(roof, bounds, 0.012f, 5000));
  model.Add({.name = "Floor", .color = Rgb(0x9a6a3f), .roughness = 0.8f}, Polygonize(floor, bounds, 0.01f, 2000));
  return WriteGlb(model);
}

Bytes HeldBallGlb(const std::vector<Vec3>& path) {
  // The clip's length is the time of the last key, so at least one point is needed.
  if (path.empty()) Fail("the ball has no path");
  const auto panels = [](Vec2 uv) {
    constexpr std::array kPanels = {0xe8483f, 0xffffff, 0x2f8fe0, 0xffffff, 0xffc531, 0xffffff};
    const bool cap = std::abs(uv.y - 0.5f) > 0.42f;
    // A u of 0.4 gives 2.4 and so panel 2; u must stay below 1, which would index past the last
    // panel.
    return cap ? Color::White() : Rgb(kPanels[static_cast<std::size_t>(uv.x * kPanels.size())]);
  };
  Model model{.meshName = "Ball"};
  model.skeleton.Add("Holder", "", Vec3(0));
  Surface ball = Globe({{}, Euler(-35, 25, 0)}, Vec3(0.06f), 24);
  model.Add({.name = "Rubber", .roughness = 0.4f, .png = PaintPng(192, panels)}, ball.BindTo(0));
  ModelChannel channel{.path = "Holder", .property = ModelChannel::Property::Position};
  for (std::size_t frame = 0; frame < path.size(); ++frame) {
    // Points are 1/30 s apart: 61 of them last 2 s, and a single one gives a clip of length 0.
    channel.times.push_back(static_cast<float>(frame) / 30);
    channel.values.insert(channel.values.end(), {path[frame].x, path[frame].y, path[frame].z});
  }
  model.clips.push_back({.name = "Take 001", .length = channel.times.back(), .channels = {channel}});
  return WriteGlb(model);
}

}  // namespace quorva::samples
