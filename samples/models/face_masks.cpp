#include "samples/models/face_masks.h"

#include "platform/media/image.h"
#include "samples/models/paint.h"

namespace quorva::samples {
namespace {

constexpr int kRound = 32;  // Segments around a turned shape.

/// A surface turned about the y axis of `pose`: each profile point is (radius, height). u runs around, v along.
Surface Lathe(const Pose& pose, const std::vector<Vec2>& profile, int segments = kRound) {
  Surface lathe;
  const int rows = static_cast<int>(profile.size());
  for (int row = 0; row < rows; ++row) {
    const Vec2 here = profile[row];
    const Vec2 along = profile[std::min(row + 1, rows - 1)] - profile[std::max(row - 1, 0)];
    for (int segment = 0; segment <= segments; ++segment) {
      const float around = 2 * kPi * segment / segments;
      const Vec3 out(std::cos(around), 0, std::sin(around));
      const Vec3 normal = Normalized(out * along.y - kUp * along.x);
      const Vec2 uv(static_cast<float>(segment) / segments, static_cast<float>(row) / (rows - 1));
      lathe.vertices.push_back({pose * (out * here.x + kUp * here.y), pose.rotation * normal, uv});
      if (row == rows - 1 || segment == segments) continue;
      const auto at = [&](int r, int s) { return static_cast<unsigned>(r * (segments + 1) + s); };
      lathe.triangles.emplace_back(at(row, segment), at(row + 1, segment), at(row, segment + 1));
      lathe.triangles.emplace_back(at(row, segment + 1), at(row + 1, segment), at(row + 1, segment + 1));
    }
  }
  return lathe;
}

/// A ring round the z axis of `pose`.
Surface Torus(const Pose& pose, float radius, float thickness, int segments = kRound) {
  std::vector<Vec2> profile;
  for (int step = 0; step <= 12; ++step) {
    const float angle = 2 * kPi * step / 12;
    profile.emplace_back(radius + thickness * std::cos(angle), thickness * std::sin(angle));
  }
  return Lathe({pose.position, pose.rotation * Euler(90, 0, 0)}, profile, segments);
}

Surface Ball(Vec3 centre, Vec3 radii, Vec3 degrees = {}) { return Globe({centre, Euler(degrees)}, radii, 20); }

Color Stripes(Vec2 uv) {
  const bool red = std::fmod(uv.x * 8 + uv.y * 3, 1.0f) < 0.5f;
  return red ? Rgb(0xe23b4e) : Rgb(0xfff6e8);
}

Color PolkaDots(Vec2 uv) {
  const Vec2 cell = glm::fract(uv * Vec2(12, 6)) - 0.5f;
  return Length(cell) < 0.22f ? Rgb(0xffffff) : Rgb(0x2e5fd0);
}

/// From a texture coordinate of the tracked face to its spot in millimetres, as the face's mesh lays them out.
Vec2 FaceSpot(Vec2 uv) { return {(uv.x - 0.5f) * 160, uv.y * 190 - 100}; }

/// Inside an ellipse of those half axes, turned by `degrees`: below 1.
float Ellipse(Vec2 point, Vec2 centre, Vec2 halfAxes, float degrees) {
  const float angle = degrees * kDegToRad;
  const Vec2 d = point - centre;
  const Vec2 turned(d.x * std::cos(angle) + d.y * std::sin(angle), -d.x * std::sin(angle) + d.y * std::cos(angle));
  return Length(turned / halfAxes);
}

Color Butterfly(Vec2 uv) {
  const Vec2 spot = FaceSpot(uv);
  const Vec2 side(std::abs(spot.x), spot.y);
  const float upper = Ellipse(side, {34, 36}, {34, 25}, 25);
  const float lower = Ellipse(side, {30, 2}, {22, 15}, -30);
  const float body = Ellipse(spot, {0, 22}, {3.5f, 24}, 0);
  const float eye = Ellipse(side, {32, 28}, {17, 9.5f}, 0);
  const float wing = std::min(upper, lower);
  if (eye < 1) return Color::Clear();
  if (body < 1) return Rgb(0x3a2350).WithAlpha(0.95f);
  if (wing >= 1) return Color::Clear();
  // Violet at the root, orange at the tips, with a dark rim and white spots near the tips.
  const float reach = Clamp01(Length(side - Vec2(4, 24)) / 70);
  Color color = Lerp(Rgb(0x8a4fd8), Rgb(0xff9a3c), reach);
  if (wing > 0.88f) color = Rgb(0x2b1740);
  if (Ellipse(side, {56, 52}, {5, 5}, 0) < 1 || Ellipse(side, {46, -6}, {4, 4}, 0) < 1) color = Rgb(0xfffbef);
  return color.WithAlpha(0.9f);
}

Finish Plain(const char* name, unsigned hex, float roughness = 0.6f) {
  return {.name = name, .color = Rgb(hex), .roughness = roughness};
}

}  // namespace

Bytes PartyHatGlb() {
  Model model{.meshName = "PartyHat"};
  // Its base rests on the top of the head, a little behind the forehead's top, leaning back.
  const Pose base{{0, 0.006f, 0.035f}, Euler(-12, 0, 0)};
  model.Add({.name = "Paper", .roughness = 0.8f, .png = PaintPng(128, Stripes)},
            Lathe(base, {{0.058f, 0}, {0.052f, 0.02f}, {0.03f, 0.075f}, {0.008f, 0.125f}, {0, 0.135f}}));
  model.Add(Plain("Pompom", 0xffd23a, 0.95f), Ball(base * Vec3(0, 0.14f, 0), Vec3(0.016f)));
  model.Add(Plain("Brim", 0xffd23a), Torus({base.position, base.rotation * Euler(90, 0, 0)}, 0.057f, 0.005f));
  return WriteGlb(model);
}

Bytes PartyGlassesGlb() {
  constexpr float kLensX = 0.032f;
  constexpr float kFront = -0.014f;  // Before the bridge of the nose.
  Model model{.meshName = "PartyGlasses"};
  const Finish gold = Plain("Gold", 0xd9a520, 0.3f);
  for (const float side : {-1.0f, 1.0f}) {
    model.Add(gold, Torus({{side * kLensX, 0.004f, kFront}, Quat()}, 0.021f, 0.0022f));
    model.Add(gold, Ball({side * 0.06f, 0.008f, 0.025f}, {0.0018f, 0.0018f, 0.04f}));
  }
  model.Add(gold, Ball({0, 0.009f, kFront}, {0.012f, 0.002f, 0.002f}));
  return WriteGlb(model);
}

Bytes PartyBowTieGlb() {
  Model model{.meshName = "PartyBowTie"};
  // Under the chin, in front of the neck.
  const Vec3 knot(0, -0.118f, -0.075f);
  const Finish cloth{.name = "Cloth", .roughness = 0.85f, .png = PaintPng(128, PolkaDots)};
  for (const float side : {-1.0f, 1.0f}) {
    model.Add(cloth, Ball(knot + Vec3(side * 0.03f, 0, 0), {0.03f, 0.02f, 0.008f}, {0, 0, side * 8}));
  }
  model.Add(Plain("Knot", 0x1f3f9a, 0.85f), Ball(knot + Vec3(0, 0, -0.004f), {0.01f, 0.012f, 0.009f}));
  return WriteGlb(model);
}

Bytes ButterflyPng() { return PaintPng(512, Butterfly); }

Bytes CatEarGlb(bool left) {
  const float side = left ? 1.0f : -1.0f;
  Model model{.meshName = left ? "CatEarLeft" : "CatEarRight"};
  // Standing on the forehead's edge, leaning out and a little back.
  const Pose base{{side * 0.012f, 0.012f, 0.012f}, Euler(-10, 0, side * -22)};
  model.Add(Plain("Fur", 0x8a8f99, 0.95f), Lathe(base, {{0.03f, 0}, {0.026f, 0.02f}, {0.012f, 0.05f}, {0, 0.062f}}, 3));
  const Pose inner{base * Vec3(0, 0.006f, -0.012f), base.rotation};
  model.Add(Plain("Inner", 0xf4a6b8, 0.9f), Lathe(inner, {{0.018f, 0}, {0.008f, 0.035f}, {0, 0.042f}}, 3));
  return WriteGlb(model);
}

Bytes CatNoseGlb() {
  Model model{.meshName = "CatNose"};
  model.Add(Plain("Nose", 0xff7aa2, 0.4f), Ball({0, 0.002f, -0.006f}, {0.011f, 0.008f, 0.008f}));
  const Finish whisker = Plain("Whisker", 0x222222, 0.5f);
  for (const float side : {-1.0f, 1.0f}) {
    for (const float tilt : {-12.0f, 0.0f, 12.0f}) {
      const Quat turn = Euler(0, 0, side * tilt);
      const Vec3 start(side * 0.022f, -0.01f, 0.004f);
      model.Add(whisker,
                Ball(start + turn * Vec3(side * 0.04f, 0, 0), {0.042f, 0.0009f, 0.0009f}, {0, 0, side * tilt}));
    }
  }
  return WriteGlb(model);
}

Bytes BuntingPng() {
  constexpr std::array kFlags = {0xe23b4e, 0xffc531, 0x2f8fe0, 0x4cbf6a, 0xa05cd6};
  Image image(1024, 160);
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      // Each flag hangs from a sagging string, its point 100 pixels below it.
      const float along = std::fmod(static_cast<float>(x), 128.0f) / 128;
      const float string = 22 + 26 * std::sin(kPi * std::fmod(static_cast<float>(x), 512.0f) / 512);
      const float fromTop = static_cast<float>(y) - string;
      const float half = 0.5f * (1 - fromTop / 100);
      Color color = Color::Clear();
      if (std::abs(fromTop) < 2) color = Rgb(0x6b4a2b);
      if (fromTop >= 2 && fromTop < 100 && std::abs(along - 0.5f) < half * 0.8f) {
        color = Rgb(kFlags[static_cast<std::size_t>(x / 128) % kFlags.size()]);
      }
      const Color32 c = Color32::From(color);
      image.At(x, y) = {c.r, c.g, c.b, c.a};
    }
  }
  return EncodePng(image);
}

Bytes SunPng() {
  return PaintPng(256, [](Vec2 uv) {
    const Vec2 d = uv - 0.5f;
    const float radius = Length(d);
    const float rays = 0.36f + 0.08f * std::cos(12 * std::atan2(d.y, d.x));
    if (radius < 0.25f) return Lerp(Rgb(0xffe14d), Rgb(0xffb21e), radius * 4);
    if (radius < rays) return Rgb(0xffc531).WithAlpha(0.9f);
    return Color::Clear();
  });
}

}  // namespace quorva::samples
