/*
 * Builds the fox mask, its ears and its whiskers as binary glTF models, and paints a few overlay
 * images. A Spot is a 2D place on the face in millimetres: `Surface` gives its 3D point,
 * MaskSurface lifts that off the skin and ToMask carries it into the mask's frame. Mesh and
 * texture meet through UvOf and SpotOf: FaceSurface uses the one to give vertices their UVs, and
 * the painter uses the other to get from a UV back to a spot. Ears and whiskers take their anchor
 * points from the same face. Nothing is kept between calls.
 */
#include "samples/models/masks.h"

#include <glm/glm.hpp>
#include <map>

#include "face/engine/blend_shape_enum.h"
#include "samples/models/model.h"
#include "samples/models/paint.h"

// After the mesh's headers: the face's function `Surface` hides their type of that name from here on.
#include "samples/face_model/anatomy.h"
#include "samples/face_model/deformations.h"

namespace quorva::samples {
namespace {

using MeshSurface = struct Surface;

constexpr double kGrid = 2.5;  ///< Millimetres between the vertices of the face.
constexpr double kLift = 4;    ///< Millimetres off the skin.
constexpr double kSnout = 16;  ///< How far the snout stands out.
constexpr Spot kNose{0, -20};

/// A point of the face's own frame (millimetres, looking along -z) in the mask's (metres, facing +z).
Vec3 ToMask(glm::dvec3 face) { return Vec3(-face.x, face.y, -face.z) / 1000.0f; }

double SnoutShare(Spot spot) { return Bump(spot, {0, -24}, {26, 30}); }

// Eyes and mouth count as inside, so the mesh runs on over them and FaceColor can paint them.
// Mirroring x lets one eye centre serve both sides.
bool InsideFace(Spot spot) {
  const Spot half{std::abs(spot.x), spot.y};
  const bool eye = glm::length((half - kEye) / Spot(kEyeHalfWidth + 1.5, kUpperLidHeight + 1.5)) < 1;
  const bool mouth = glm::length((spot - Spot(0, kMouthY)) / Spot(kMouthHalfWidth + 3, 4)) < 1;
  return IsSkin(spot) || eye || mouth;
}

/// The outward normal of the face's surface, in the face's frame.
glm::dvec3 Normal(Spot spot) {
  // Central differences over 1 mm give two tangents. The order in the cross product does not
  // matter, since the sign is settled at the end.
  const double step = 0.5;
  const glm::dvec3 dx = Surface(spot + Spot(step, 0)) - Surface(spot - Spot(step, 0));
  const glm::dvec3 dy = Surface(spot + Spot(0, step)) - Surface(spot - Spot(0, step));
  glm::dvec3 normal = glm::normalize(glm::cross(dx, dy));
  return normal.z > 0 ? -normal : normal;  // Toward the camera, which the face looks at along -z.
}

// The lift follows the skin's normal, while the snout goes straight out along -z, the way the face
// looks.
glm::dvec3 MaskSurface(Spot spot, bool snout) {
  glm::dvec3 point = Surface(spot) + Normal(spot) * kLift;
  if (snout) point.z -= kSnout * SnoutShare(spot);
  return point;
}

// Maps x from -85 to 85 and y from -105 to 95 onto 0..1, so the spot (0, -5) lands on (0.5, 0.5).
// SpotOf is the inverse and must change with it, or the paint slides over the mesh.
Vec2 UvOf(Spot spot) { return {0.5 + spot.x / 170, (spot.y + 105) / 200}; }
Spot SpotOf(Vec2 uv) { return {(uv.x - 0.5) * 170, uv.y * 200 - 105}; }

// `u` runs from -1 to 1 across the eye. Its range is tested first, so the lid curves are asked
// only for values within it.
bool InEyeOpening(Spot spot) {
  const Spot half{std::abs(spot.x), spot.y};
  const double u = (half.x - kEye.x) / kEyeHalfWidth;
  return std::abs(u) < 1 && half.y < UpperLid(u).y && half.y > LowerLid(u).y;
}

// The first match wins, so small features come before the areas around them: the centre of the eye
// would also pass the test for the dark rim.
Color FaceColor(Spot spot, const MaskColors& colors, bool snout) {
  const Spot half{std::abs(spot.x), spot.y};
  if (InEyeOpening(spot)) {
    const double fromIris = glm::length(half - kEye);
    if (fromIris < 1.8) return Rgb(0x140c08);
    if (fromIris < 4.2) return Rgb(0xd89a28);
    return Rgb(0x2a1a12);
  }
  if (std::abs(spot.y - kMouthY) < 2.5 && std::abs(spot.x) < kMouthHalfWidth + 2) return Rgb(0x5a1420);
  if (snout && glm::length((spot - kNose) / Spot(9, 6.5)) < 1) return Rgb(0x1c1410);
  // A dark rim about the eyes, as foxes have.
  const double u = (half.x - kEye.x) / kEyeHalfWidth;
  if (std::abs(u) < 1.25 && std::abs(half.y - kEye.y) < 7.5 && glm::length((half - kEye) / Spot(17, 8.5)) < 1) {
    return Lerp(colors.fur, Rgb(0x2a1a12), 0.75f);
  }
  // `half` puts a bump on each cheek, and `spot` adds one on the midline. Where they overlap they
  // add up, and the sum fades into the cheek colour between 0.45 and 0.6.
  const double white = Bump(half, {30, -42}, {30, 32}) + Bump(spot, {0, -70}, {30, 26});
  // Darkens the fur toward the outline: not at all up to 60 mm from (0, -5), and a quarter of the
  // way to black from 95 mm on.
  const float rim = static_cast<float>(glm::smoothstep(60.0, 95.0, glm::length(spot - Spot(0, -5)))) * 0.25f;
  const Color fur = Lerp(colors.fur, Color::Black(), rim);
  return Lerp(fur, colors.cheeks, static_cast<float>(glm::smoothstep(0.45, 0.6, white)));
}

// Samples the face on a grid, keeps the vertices inside it, then joins neighbours into triangles.
// The rows run from -105 to 95 mm, just the span that UvOf maps onto 0..1.
MeshSurface FaceSurface(bool snout) {
  MeshSurface face;
  std::map<std::pair<int, int>, std::uint32_t> index;
  const int nx = 36, nyLow = -42, nyHigh = 38;
  for (int j = nyLow; j <= nyHigh; ++j) {
    for (int i = -nx; i <= nx; ++i) {
      const Spot spot(i * kGrid, j * kGrid);
      if (!InsideFace(spot)) continue;
      const glm::dvec3 normal = Normal(spot);
      Vertex vertex{.position = ToMask(MaskSurface(spot, snout)),
                    .normal = Vec3(-normal.x, normal.y, -normal.z),
                    .uv = UvOf(spot)};
      for (int shape = 0; shape < face::kBlendShapeCount; ++shape) {
        // ToMask suits a displacement as well as a point, because it only flips axes and scales.
        // Shapes that move the vertex by a thousandth of a millimetre or less are left out.
        const glm::dvec3 move = Expression(face::BlendShapeEnum(shape), spot);
        if (glm::length(move) > 1e-3) vertex.shifts[std::string(face::kBlendShapeNames[shape])] = ToMask(move);
      }
      // Must come before the push: the size is then the new vertex's own index.
      index[{i, j}] = static_cast<std::uint32_t>(face.vertices.size());
      face.vertices.push_back(std::move(vertex));
    }
  }
  const auto at = [&](int i, int j) { return index.find({i, j}); };
  for (int j = nyLow; j < nyHigh; ++j) {
    for (int i = -nx; i < nx; ++i) {
      const auto a = at(i, j), b = at(i + 1, j), c = at(i, j + 1), d = at(i + 1, j + 1);
      // A cell needs all four corners, so the outline follows the grid in steps.
      if (a == index.end() || b == index.end() || c == index.end() || d == index.end()) continue;
      // Clockwise as seen from the front, which faces +z.
      for (const Triangle& triangle :
           {Triangle(a->second, c->second, b->second), Triangle(b->second, c->second, d->second)}) {
        // The winding is settled from the final positions, snout included: unless the cross
        // product points to +z, the last two corners swap.
        const Vec3 p0 = face.vertices[triangle.x].position, p1 = face.vertices[triangle.y].position,
                   p2 = face.vertices[triangle.z].position;
        face.triangles.push_back(glm::dot(glm::cross(p1 - p0, p2 - p0), Vec3(0, 0, 1)) > 0
                                     ? triangle
                                     : Triangle(triangle.x, triangle.z, triangle.y));
      }
    }
  }
  return face;
}

/// A flat ear: a triangle with its base on the head, and a thickness.
MeshSurface Ear(Vec3 base, float side, float width, float height, float lean, float depthOffset) {
  MeshSurface ear;
  const Vec3 left = base + Vec3(-width / 2, 0, depthOffset), right = base + Vec3(width / 2, 0, depthOffset);
  const Vec3 tip = base + Vec3(side * lean, height, depthOffset - 0.01f);
  // Flipped if necessary to look toward +z; the triangles below are wound to agree with it.
  const Vec3 normal = glm::normalize(glm::cross(right - left, tip - left)) *
                      (glm::cross(right - left, tip - left).z > 0 ? 1.0f : -1.0f);
  constexpr int kRows = 6;
  // Seven rows of three vertices narrow toward the tip, where the last row's three positions
  // coincide.
  for (int row = 0; row <= kRows; ++row) {
    const float t = static_cast<float>(row) / kRows;
    for (const float across : {0.0f, 0.5f, 1.0f}) {
      const Vec3 edge = Lerp(Lerp(left, right, across), tip, t);
      ear.vertices.push_back({.position = edge, .normal = normal, .uv = {across, t}});
    }
  }
  for (std::uint32_t row = 0; row < kRows; ++row) {
    for (std::uint32_t k = 0; k < 2; ++k) {
      // Rows are three vertices apart: row 2 with k = 1 gives the cell 7, 8, 10, 11.
      const std::uint32_t a = row * 3 + k, b = a + 1, c = a + 3, d = a + 4;
      for (Triangle triangle : {Triangle(a, c, b), Triangle(b, c, d)}) {
        const Vec3 p0 = ear.vertices[triangle.x].position, p1 = ear.vertices[triangle.y].position,
                   p2 = ear.vertices[triangle.z].position;
        if (glm::dot(glm::cross(p1 - p0, p2 - p0), normal) < 0) std::swap(triangle.y, triangle.z);
        ear.triangles.push_back(triangle);
      }
    }
  }
  return ear;
}

/// A thin ribbon from `from` to `to`, facing +z.
MeshSurface Ribbon(Vec3 from, Vec3 to, float width) {
  // `to` must differ from `from` in x or y. Along z the cross product is zero and cannot be
  // normalised.
  const Vec3 across = glm::normalize(glm::cross(to - from, Vec3(0, 0, 1))) * (width / 2);
  MeshSurface ribbon;
  for (const Vec3& p : {from - across, from + across, to - across, to + across}) {
    ribbon.vertices.push_back({.position = p, .normal = {0, 0, 1}, .uv = {0.5f, 0.5f}});
  }
  for (Triangle triangle : {Triangle(0, 2, 1), Triangle(1, 2, 3)}) {
    const Vec3 p0 = ribbon.vertices[triangle.x].position, p1 = ribbon.vertices[triangle.y].position,
               p2 = ribbon.vertices[triangle.z].position;
    if (glm::cross(p1 - p0, p2 - p0).z < 0) std::swap(triangle.y, triangle.z);
    ribbon.triangles.push_back(triangle);
  }
  return ribbon;
}

}  // namespace

Bytes MaskGlb(const MaskColors& colors, bool snout) {
  Model model{.meshName = "Body"};
  // The first bone gets index 0, the number passed to BindTo below.
  model.skeleton.Add("head", "", {0, 0, 0});
  MeshSurface face = FaceSurface(snout);
  face.BindTo(0);
  // Lists, in the enum's order, just the shapes that at least one vertex kept.
  for (int shape = 0; shape < face::kBlendShapeCount; ++shape) {
    const std::string name(face::kBlendShapeNames[shape]);
    if (std::ranges::any_of(face.vertices, [&](const Vertex& v) { return v.shifts.Contains(name); })) {
      model.blendShapes.push_back(name);
    }
  }
  const Bytes skin = PaintPng(512, [&](Vec2 uv) { return FaceColor(SpotOf(uv), colors, snout); });
  model.Add({.name = "Fur", .unlit = true, .png = skin}, face);
  return WriteGlb(model);
}

Bytes FoxEarsGlb(Color fur) {
  Model model{.meshName = "Ears"};
  MeshSurface ears;
  for (const float side : {-1.0f, 1.0f}) {
    // ToMask flips x, hence the minus on `side`; Ear leans the tip by the unflipped `side`.
    const Vec3 base = ToMask(Surface(Spot(-side * 44, 74))) + Vec3(0, -0.008f, -0.012f);
    ears.Append(Ear(base, side, 0.052f, 0.058f, 0.012f, 0));
  }
  // A surface of its own, because it has a plain colour where the outer ear has a texture.
  MeshSurface inner;
  for (const float side : {-1.0f, 1.0f}) {
    const Vec3 base = ToMask(Surface(Spot(-side * 44, 74))) + Vec3(0, -0.004f, -0.012f);
    inner.Append(Ear(base, side, 0.03f, 0.038f, 0.008f, 0.0015f));
  }
  // `uv.y` is the height up the ear: plain fur up to 0.62, fully dark from 0.78.
  const Bytes outer = PaintPng(
      64, [&](Vec2 uv) { return Lerp(fur, Rgb(0x24160e), SmoothStep(0, 1, InverseLerp(0.62f, 0.78f, uv.y))); });
  model.Add({.name = "EarFur", .unlit = true, .png = outer}, ears);
  model.Add({.name = "EarInside", .color = Rgb(0xfbe3dc), .unlit = true}, inner);
  return WriteGlb(model);
}

Bytes WhiskersGlb() {
  Model model{.meshName = "Whiskers"};
  MeshSurface whiskers;
  // Rooted on the mask's surface with the snout raised, not on the skin.
  const Vec3 snout = ToMask(MaskSurface({0, -28}, true));
  for (const float side : {-1.0f, 1.0f}) {
    for (const float tilt : {-0.35f, -0.05f, 0.25f}) {
      const Vec3 from = snout + Vec3(side * 0.016f, -0.002f + 0.012f * tilt, -0.004f);
      // A tilt of 0.25 raises the far end by about 19 mm over 75 mm outward; each whisker also
      // sweeps 20 mm back.
      const Vec3 to = from + Vec3(side * 0.075f, 0.075f * tilt, -0.02f);
      whiskers.Append(Ribbon(from, to, 0.0011f));
    }
  }
  model.Add({.name = "Whisker", .color = Rgb(0x2b2420), .unlit = true}, whiskers);
  return WriteGlb(model);
}

namespace {

/// 0 at `from` and 1 at `to`, smoothly, and held beyond.
float Edge(float from, float to, float x) { return SmoothStep(0, 1, InverseLerp(from, to, x)); }

}  // namespace

Bytes BlushPng() {
  // Edge gets its bounds in falling order here: opaque within 0.1 of the centre, half clear at
  // 0.3, gone from 0.5, where the image ends.
  return PaintPng(64, [](Vec2 uv) { return Rgb(0xff6f91).WithAlpha(Edge(0.5f, 0.1f, Distance(uv, Vec2(0.5f)))); });
}

Bytes BubblePng() {
  return PaintPng(64, [](Vec2 uv) {
    // `r` reaches 1 at the middle of each side. The ring multiplies a rising edge by a falling
    // one, so it is full from 0.88 to 0.92. Taking the maximum below keeps overlapping parts from
    // adding up.
    const float r = Distance(uv, Vec2(0.5f)) * 2;
    const float ring = Edge(0.7f, 0.88f, r) * Edge(1.0f, 0.92f, r);
    const float shine = Edge(0.2f, 0.06f, Distance(uv, Vec2(0.36f, 0.64f)));
    return Color(0.88f, 0.96f, 1, std::max(std::max(ring, shine), r < 0.95f ? 0.12f : 0.0f));
  });
}

Bytes PawFramePng() {
  constexpr int kSide = 256;
  const auto paw = [](Vec2 p, Vec2 centre, float size) {
    // In units of the print's size, so the pad and toes below scale together.
    const Vec2 q = (p - centre) / size;
    float inside = Length(q - Vec2(0, -0.15f)) < 0.42f ? 1.0f : 0.0f;
    for (const Vec2& toe : {Vec2(-0.45f, 0.35f), Vec2(-0.15f, 0.55f), Vec2(0.15f, 0.55f), Vec2(0.45f, 0.35f)}) {
      if (Length(q - toe) < 0.17f) inside = 1;
    }
    return inside;
  };
  return PaintPng(kSide, [&](Vec2 uv) {
    // An L along the sides where u or v is low, with both arms ending at 0.94.
    const float border = (uv.x < 0.06f || uv.y < 0.06f) && uv.x < 0.94f && uv.y < 0.94f ? 1.0f : 0.0f;
    float prints = 0;
    for (int k = 0; k < 4; ++k) {
      // The prints climb diagonally from (0.2, 0.16) to (0.8, 0.58).
      prints = std::max(prints, paw(uv, Vec2(0.2f + 0.2f * k, 0.16f + 0.14f * k), 0.09f));
    }
    const float alpha = std::max(border * 0.85f, prints);
    return Rgb(0x8a4b2a).WithAlpha(alpha);
  });
}

}  // namespace quorva::samples
