#include "samples/models/trail.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/media/image.h"
#include "platform/ui/font.h"
#include "samples/models/model.h"
#include "samples/models/paint.h"

namespace quorva::samples {
namespace {

constexpr float kHalfSide = 20;  ///< Metres from the centre to an edge of the map.
constexpr int kGrid = 80;

/// 0 below `from`, 1 above `to` (or the other way round when `to` < `from`), smooth between.
float Ramp(float from, float to, float x) { return SmoothStep(0, 1, InverseLerp(from, to, x)); }

/// A bump of `height` at `centre`, `radius` wide.
float Hill(Vec2 point, Vec2 centre, float radius, float height) {
  return height * std::exp(-Dot(point - centre, point - centre) / (radius * radius));
}

float RidgeHeight(Vec2 point) {
  // A ridge running from west to east behind the middle, with the summit a little east.
  const float ridge =
      7 * std::exp(-std::pow((point.y - 6 - 0.15f * point.x) / 7, 2.0f)) * Ramp(kHalfSide + 2, 4, std::abs(point.x));
  return ridge + Hill(point, {5, 7}, 5, 2.5f) + Hill(point, {-11, -9}, 5, 1.8f) + Hill(point, {12, -10}, 4, 1.2f);
}

/// The trail's way across the map, from the gate at the front to the summit, as z for a given x and back.
Vec2 TrailPoint(float t) {
  const float z = Lerp(-17.0f, 7.0f, t);
  return {5 * std::sin(t * 7.5f) * (1 - 0.6f * t) + 5 * t, z};
}

float DistanceToTrail(Vec2 point) {
  float nearest = 1e9f;
  for (int i = 0; i <= 200; ++i) nearest = std::min(nearest, Distance(point, TrailPoint(i / 200.0f)));
  return nearest;
}

float Noise(Vec2 p) {
  return 0.5f + 0.25f * std::sin(p.x * 1.7f + std::sin(p.y * 1.3f) * 2) + 0.25f * std::sin(p.y * 2.3f - p.x * 0.7f);
}

Color GroundColor(Vec2 uv) {
  const Vec2 point = (uv * 2.0f - 1.0f) * kHalfSide;
  const float height = RidgeHeight(point);
  const float trees = Noise(point * 1.6f);
  Color woods = Lerp(Rgb(0x2d5a27), Rgb(0x4f7d35), trees);
  woods = Lerp(woods, Rgb(0x8a8f7a), Ramp(6.5f, 9, height));  // Bare rock near the top.
  const float trail = Ramp(0.55f, 0.3f, DistanceToTrail(point));
  return Lerp(woods, Rgb(0xc9a46a), trail);
}

Surface HeightField() {
  Surface field;
  for (int row = 0; row <= kGrid; ++row) {
    for (int column = 0; column <= kGrid; ++column) {
      const Vec2 uv = Vec2(column, row) / static_cast<float>(kGrid);
      const Vec2 point = (uv * 2.0f - 1.0f) * kHalfSide;
      const float e = 0.05f;
      const float dx = RidgeHeight(point + Vec2(e, 0)) - RidgeHeight(point - Vec2(e, 0));
      const float dz = RidgeHeight(point + Vec2(0, e)) - RidgeHeight(point - Vec2(0, e));
      field.vertices.push_back({{point.x, RidgeHeight(point), point.y}, Normalized(Vec3(-dx, 2 * e, -dz)), uv});
      if (row == kGrid || column == kGrid) continue;
      const unsigned here = row * (kGrid + 1) + column;
      const unsigned above = here + kGrid + 1;
      field.triangles.emplace_back(here, above, here + 1);
      field.triangles.emplace_back(here + 1, above, above + 1);
    }
  }
  return field;
}

/// A box of `size` whose bottom centre is at `base`, turned by `yaw` degrees.
Surface Block(Vec3 base, Vec3 size, float yaw) {
  const Quat turn = Euler(0, yaw, 0);
  Surface box;
  const Vec3 half = size * 0.5f;
  const std::array<Vec3, 6> normals = {Vec3(1, 0, 0),  Vec3(-1, 0, 0), Vec3(0, 1, 0),
                                       Vec3(0, -1, 0), Vec3(0, 0, 1),  Vec3(0, 0, -1)};
  for (const Vec3& normal : normals) {
    const Vec3 side = std::abs(normal.y) > 0 ? Vec3(1, 0, 0) : Cross(kUp, normal);
    const Vec3 up = Cross(normal, side);
    const unsigned first = box.vertices.size();
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
      const Vec3 local = (normal + side * corner.x + up * corner.y) * half + Vec3(0, half.y, 0);
      box.vertices.push_back({base + turn * local, turn * normal, (corner + 1.0f) * 0.5f});
    }
    box.triangles.emplace_back(first, first + 2, first + 1);
    box.triangles.emplace_back(first, first + 3, first + 2);
  }
  return box;
}

/// The fortress wall along the crest, with crenels.
Surface Wall() {
  Surface wall;
  for (float x = -17; x < 17; x += 1.2f) {
    const Vec2 a(x, 6 + 0.15f * x);
    const Vec2 b(x + 1.2f, 6 + 0.15f * (x + 1.2f));
    const Vec2 middle = (a + b) * 0.5f;
    const float ground = RidgeHeight(middle);
    if (ground < 2.5f) continue;
    const float yaw = -std::atan2(b.y - a.y, b.x - a.x) * 180 / kPi;
    wall.Append(Block({middle.x, ground - 0.3f, middle.y}, {1.25f, 1.1f, 0.5f}, yaw));
    wall.Append(Block({middle.x, ground + 0.8f, middle.y}, {0.5f, 0.35f, 0.55f}, yaw));
  }
  return wall;
}

void Blend(Pixel& pixel, Color color, float alpha) {
  const Color32 c = Color32::From(color);
  const auto mix = [&](std::uint8_t under, std::uint8_t over) {
    return static_cast<std::uint8_t>(std::lround(under + (over - under) * alpha));
  };
  pixel = {mix(pixel.r, c.r), mix(pixel.g, c.g), mix(pixel.b, c.b),
           static_cast<std::uint8_t>(std::max<int>(pixel.a, std::lround(255 * alpha)))};
}

/// Sets `text` into the image with its baseline at `baseline`, centred on `centreX`.
void SetText(Image& image, const std::u32string& text, int pixelSize, int centreX, int baseline, Color color) {
  Font& font = Font::Get(FontStyle::Bold);
  float width = 0;
  for (const char32_t character : text) width += font.Advance(character) * pixelSize;
  float pen = centreX - width / 2;
  for (const char32_t character : text) {
    const Coverage glyph = font.Draw(character, pixelSize);
    for (int y = 0; y < glyph.size.y; ++y) {
      for (int x = 0; x < glyph.size.x; ++x) {
        const int px = static_cast<int>(pen) + glyph.offset.x + x;
        const int py = baseline - (glyph.offset.y + y);
        if (px < 0 || py < 0 || px >= image.Width() || py >= image.Height()) continue;
        Blend(image.At(px, py), color, glyph.texels[y * glyph.size.x + x] / 255.0f);
      }
    }
    pen += font.Advance(character) * pixelSize;
  }
}

}  // namespace

float TrailMountainHeight(float x, float z) { return RidgeHeight({x, z}); }

Bytes TrailMountainGlb() {
  Model model{.meshName = "Mountain"};
  model.Add({.name = "Ground", .png = PaintPng(512, GroundColor)}, HeightField());
  model.Add({.name = "Stone", .color = Rgb(0xb9b1a0)}, Wall());
  return WriteGlb(model);
}

Bytes TrailMarkerGlb() {
  Model model{.meshName = "Marker"};
  model.Add({.name = "Post", .color = Rgb(0xf3efe6)}, Block({}, {0.12f, 0.8f, 0.12f}, 0));
  model.Add({.name = "Head", .color = Rgb(0xe0392b), .roughness = 0.5f},
            Globe({{0, 0.85f, 0}, Euler(-90, 0, 0)}, Vec3(0.22f), 16));
  return WriteGlb(model);
}

Bytes LabelPng(const std::u32string& text) {
  constexpr int kHeight = 64;
  const int width = std::max(128, static_cast<int>(text.size()) * 40 + 48);
  Image image(width, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < width; ++x) {
      const float inside = std::min({x + 0.5f, width - x - 0.5f, y + 0.5f, kHeight - y - 0.5f});
      Blend(image.At(x, y), Rgb(0x1d2b22), 0.85f * Clamp01(inside / 3));
    }
  }
  SetText(image, text, 40, width / 2, 46, Color::White());
  return EncodePng(image);
}

Bytes LeaderLinePng() {
  return PaintPng(32, [](Vec2 uv) {
    return Color::White().WithAlpha(Ramp(0.5f, 0.3f, std::abs(uv.x - 0.5f)) * Lerp(1.0f, 0.4f, uv.y));
  });
}

Bytes StampPng(Color color, bool earned) {
  return PaintPng(128, [&](Vec2 uv) {
    const Vec2 p = uv * 2.0f - 1.0f;
    const float radius = Length(p);
    const float angle = std::atan2(p.x, p.y);
    const float star = radius * std::sin(PingPong(angle, kPi / 5) + 0.45f) - 0.28f;
    const Color face = earned ? color : Rgb(0x9a9a9a);
    Color ink = Lerp(face, Color::White(), Ramp(0.02f, -0.02f, star));
    ink = Lerp(ink, Lerp(face, Color::Black(), 0.3f), Ramp(0.82f, 0.86f, radius));
    return ink.WithAlpha(Ramp(0.98f, 0.94f, radius));
  });
}

Bytes TutorialPng(const std::u32string& title, Color color) {
  constexpr int kWidth = 360;
  constexpr int kHeight = 640;
  Image image(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      Blend(image.At(x, y), Lerp(color, Color::White(), y / static_cast<float>(kHeight) * 0.6f), 1);
    }
  }
  SetText(image, title, 44, kWidth / 2, 120, Color::White());
  SetText(image, U"▲", 200, kWidth / 2, 430, Rgb(0x2d5a27));
  return EncodePng(image);
}

Bytes TrailSignPng() {
  return PaintPng(512, [](Vec2 uv) {
    const float grain = 0.5f + 0.5f * std::sin(uv.y * 90 + std::sin(uv.x * 13) * 4);
    Color wood = Lerp(Rgb(0x7a4a22), Rgb(0x9c6532), grain);
    const float border = std::min({uv.x, uv.y, 1 - uv.x, 1 - uv.y});
    wood = Lerp(Rgb(0x4b2a12), wood, Ramp(0.04f, 0.06f, border));
    const float peak = uv.y - (0.72f - 1.3f * std::abs(uv.x - 0.45f));
    if (peak < 0 && uv.y > 0.3f) wood = Lerp(wood, Rgb(0xefe3c8), 0.9f);
    const float arrow = std::abs(uv.y - 0.2f) < 0.035f && uv.x > 0.2f && uv.x < 0.72f ? 1.0f : 0.0f;
    const float head = uv.x > 0.7f && uv.x < 0.82f && std::abs(uv.y - 0.2f) < (0.82f - uv.x) ? 1.0f : 0.0f;
    return Lerp(wood, Rgb(0xc0392b), std::max(arrow, head));
  });
}

}  // namespace quorva::samples

namespace quorva::samples {
namespace {

/// A box as `Block` makes it, with its texture coordinates squeezed into `from` .. `to` of the texture.
Surface MappedBlock(Vec3 base, Vec3 size, Vec2 from, Vec2 to) {
  Surface box = Block(base, size, 0);
  for (Vertex& vertex : box.vertices) {
    // Seen from the front, the face toward -z runs its u from right to left.
    if (vertex.normal.z < 0) vertex.uv.x = 1 - vertex.uv.x;
    vertex.uv = from + vertex.uv * (to - from);
  }
  return box;
}

}  // namespace

Bytes TrailSignBoardPng() {
  constexpr int kWidth = 512, kHeight = 256;
  Image image(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Vec2 uv((x + 0.5f) / kWidth, (y + 0.5f) / kHeight);
      const float grain = 0.5f + 0.5f * std::sin(uv.y * 70 + std::sin(uv.x * 9) * 3 + std::sin(uv.x * 41) * 0.4f);
      Color wood = Lerp(Rgb(0x6e4220), Rgb(0xa26a35), grain);
      // A groove carved round the face, a finger's width in from the edge.
      const float border = std::min({uv.x * 2, uv.y, (1 - uv.x) * 2, 1 - uv.y});
      if (std::abs(border - 0.09f) < 0.018f) wood = Lerp(wood, Rgb(0x3b220e), 0.8f);
      const Color32 c = Color32::From(wood);
      image.At(x, y) = {c.r, c.g, c.b, 255};
    }
  }
  // Carved letters: a dark cut with the light catching its lower lip.
  for (const auto& [text, size, baseline] : {std::tuple(std::u32string(U"산길 안내"), 72, 120),
                                             std::tuple(std::u32string(U"RIDGE TRAIL  2.4 km"), 36, 190)}) {
    SetText(image, text, size, kWidth / 2, baseline + 3, Rgb(0xd9a86a));
    SetText(image, text, size, kWidth / 2, baseline, Rgb(0x2e1a0a));
  }
  return EncodePng(image);
}

Bytes TrailSignBoardGlb() {
  // All of it in one material, so that one "_Phase" brings the whole sign in: the board's faces carry the carved
  // picture, the posts and the cap a strip of plain grain from its top.
  Model model{.meshName = "SignBoard"};
  const Finish wood{.name = "Wood", .roughness = 0.8f};
  const Vec2 grainFrom(0.3f, 0.02f), grainTo(0.7f, 0.06f);
  for (const float x : {-0.42f, 0.42f})
    model.Add(wood, MappedBlock({x, 0, 0}, {0.07f, 0.95f, 0.07f}, grainFrom, grainTo));
  model.Add(wood, MappedBlock({0, 0.5f, 0}, {1.0f, 0.5f, 0.05f}, {0, 0}, {1, 1}));
  model.Add(wood, MappedBlock({0, 1.0f, 0}, {1.08f, 0.05f, 0.09f}, grainFrom, grainTo));
  return WriteGlb(model);
}

}  // namespace quorva::samples
