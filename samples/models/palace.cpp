/*
 * Builds three models in code and returns each as GLB bytes: a walled palace, a seated guardian
 * and a round plate. The palace is stacked from flat-sided blocks and pillars, whose base point is
 * the centre of their underside, so a piece is raised by adding to y. The helpers append surfaces
 * with their finishes to one Model, and WriteGlb turns it into bytes at the end. The guardian is
 * merged from clay shapes and cast into a mesh instead, and the plate is a hand-written triangle
 * fan.
 */
#include "samples/models/paint.h"
#include "samples/models/sample_models.h"
#include "samples/models/sculpture.h"

namespace quorva::samples {
namespace {

/// Four corners, clockwise as seen from outside, flat-shaded.
void AddQuad(Surface& surface, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  // The plane comes from the first three corners, so the fourth must lie in it too. Listing the
  // corners the other way round would turn the normal, and with it the face, inward.
  const Vec3 normal = Normalized(Cross(b - a, c - a));
  const auto first = static_cast<unsigned>(surface.vertices.size());
  // The first entry spells out the pair, because the list's element type is deduced from it; the
  // braced ones convert to that type. Quads share no vertices, so a box has 24 of them and keeps
  // hard edges.
  for (const auto& [corner, uv] : {std::pair(a, Vec2(0, 0)), {b, Vec2(0, 1)}, {c, Vec2(1, 1)}, {d, Vec2(1, 0)}}) {
    surface.vertices.push_back({.position = corner, .normal = normal, .uv = uv});
  }
  surface.triangles.push_back({first, first + 1, first + 2});
  surface.triangles.push_back({first, first + 2, first + 3});
}

/// A block whose top is `top` wide and deep and whose bottom is `bottom`, standing on `base`: a box when both
/// agree, a hipped roof when the top is a narrow ridge.
Surface Frustum(Vec3 base, Vec2 bottom, Vec2 top, float height) {
  Surface surface;
  const auto corner = [&](Vec2 size, float y, float sx, float sz) {
    return base + Vec3(sx * size.x / 2, y, sz * size.y / 2);
  };
  const Vec3 b00 = corner(bottom, 0, -1, -1), b10 = corner(bottom, 0, 1, -1);
  const Vec3 b11 = corner(bottom, 0, 1, 1), b01 = corner(bottom, 0, -1, 1);
  const Vec3 t00 = corner(top, height, -1, -1), t10 = corner(top, height, 1, -1);
  const Vec3 t11 = corner(top, height, 1, 1), t01 = corner(top, height, -1, 1);
  AddQuad(surface, t00, t01, t11, t10);  // top
  AddQuad(surface, b00, b10, b11, b01);  // bottom
  AddQuad(surface, b01, b11, t11, t01);  // +z
  AddQuad(surface, b10, b00, t00, t10);  // -z
  AddQuad(surface, b11, b10, t10, t11);  // +x
  AddQuad(surface, b00, b01, t01, t00);  // -x
  return surface;
}

Surface Box(Vec3 base, Vec3 size) { return Frustum(base, {size.x, size.z}, {size.x, size.z}, size.y); }

/// An upright cylinder standing on `base`.
Surface Pillar(Vec3 base, float radius, float height, int segments = 8) {
  Surface surface;
  for (int i = 0; i < segments; ++i) {
    const float a0 = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
    const float a1 = 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(segments);
    const Vec3 p0 = base + Vec3(std::cos(a0), 0, std::sin(a0)) * radius;
    const Vec3 p1 = base + Vec3(std::cos(a1), 0, std::sin(a1)) * radius;
    // Starting at p1 rather than p0 makes the face look away from the axis. The two ends stay
    // open, as only the sides are built.
    AddQuad(surface, p1, p0, p0 + Vec3(0, height, 0), p1 + Vec3(0, height, 0));
  }
  return surface;
}

struct Finishes {
  Finish lawn{.name = "Lawn", .color = Rgb(0x7d9a5a)};
  Finish gravel{.name = "Gravel", .color = Rgb(0xd9cfb8)};
  Finish stone{.name = "Stone", .color = Rgb(0xb7b2a8)};
  Finish wall{.name = "Wall", .color = Rgb(0xb9583f)};
  Finish pillar{.name = "Pillar", .color = Rgb(0xb8262a), .roughness = 0.6f};
  Finish eaves{.name = "Eaves", .color = Rgb(0x2e8b75), .roughness = 0.6f};
  Finish trim{.name = "Trim", .color = Rgb(0x3f6fb5), .roughness = 0.6f};
  Finish roof{.name = "Roof", .color = Rgb(0x5d6169), .roughness = 0.7f};
  Finish water{.name = "Water", .color = Rgb(0x4c8fbf), .roughness = 0.2f};
  Finish bark{.name = "Bark", .color = Rgb(0x6b4a30)};
  Finish needles{.name = "Needles", .color = Rgb(0x2f5d34)};
};

/// A hall of `columns` × `rows` red pillars under green-and-blue eaves and a grey hipped roof, on `base`.
void AddHall(Model& model, const Finishes& f, Vec3 base, Vec2 size, float height, int columns, int rows) {
  for (int c = 0; c < columns; ++c) {
    for (int r = 0; r < rows; ++r) {
      // Spreads the pillars from edge to edge: five columns over a width of 0.32 stand at -0.16,
      // -0.08, 0, 0.08 and 0.16. Both counts must be at least 2, since one less than the count is
      // the divisor.
      const float x = (static_cast<float>(c) / static_cast<float>(columns - 1) - 0.5f) * size.x;
      const float z = (static_cast<float>(r) / static_cast<float>(rows - 1) - 0.5f) * size.y;
      model.Add(f.pillar, Pillar(base + Vec3(x, 0, z), 0.008f, height));
    }
  }
  // Walls of lattice doors, set back between the pillars.
  model.Add(f.wall, Box(base, {size.x * 0.94f, height * 0.9f, size.y * 0.9f}));
  // From here each layer starts where the last one ends. In multiples of height, the pillars reach
  // 1, the eaves 1.14, the trim 1.22, the lower roof 1.34, the upper roof 1.84 and the ridge 1.89.
  // Making one layer thicker means raising those above it.
  model.Add(f.eaves, Box(base + Vec3(0, height, 0), {size.x * 1.06f, height * 0.14f, size.y * 1.08f}));
  model.Add(f.trim, Box(base + Vec3(0, height * 1.14f, 0), {size.x * 1.1f, height * 0.08f, size.y * 1.12f}));
  const float eave = height * 1.22f;
  model.Add(f.roof, Frustum(base + Vec3(0, eave, 0), {size.x * 1.45f, size.y * 1.55f}, {size.x * 1.2f, size.y * 1.25f},
                            height * 0.12f));
  // The underside has the size of the lower roof's top, so the two slopes meet without a step.
  // This part is the steeper one for any hall size, which gives the roof its flared foot.
  model.Add(f.roof, Frustum(base + Vec3(0, eave + height * 0.12f, 0), {size.x * 1.2f, size.y * 1.25f},
                            {size.x * 0.55f, size.y * 0.08f}, height * 0.5f));
  model.Add(f.stone, Box(base + Vec3(0, eave + height * 0.62f, 0), {size.x * 0.6f, height * 0.05f, size.y * 0.1f}));
}

void AddPine(Model& model, const Finishes& f, Vec3 base, float height) {
  model.Add(f.bark, Pillar(base, 0.008f, height * 0.5f, 6));
  // The quarter turn about x stands the globe's z extent upright, so it is flatter than it is
  // wide: 0.22 against 0.32 of the height.
  model.Add(f.needles, Globe({base + Vec3(0, height * 0.62f, 0), Euler(90, 0, 0)},
                             Vec3(height * 0.32f, height * 0.32f, height * 0.22f), 10));
  model.Add(f.needles, Globe({base + Vec3(0, height * 0.88f, 0), Euler(90, 0, 0)},
                             Vec3(height * 0.2f, height * 0.2f, height * 0.16f), 10));
}

}  // namespace

Bytes PalaceGlb() {
  const Finishes f;
  Model model{.meshName = "Palace"};
  constexpr float kSide = 1.2f;
  constexpr float kGround = 0.03f;
  // The lawn's upper face lies at kGround, the height from which the walls, paths, terraces and
  // trees start.
  model.Add(f.lawn, Box({0, 0, 0}, {kSide, kGround, kSide}));

  // The wall, with a gap for the gate at the front (+z).
  constexpr float kWall = 0.03f;
  constexpr float kWallHeight = 0.07f;
  constexpr float kGap = 0.16f;
  // The centre line of a wall, 0.6 - 0.015 = 0.585, which puts its outer face flush with the
  // lawn's edge.
  const float edge = kSide / 2 - kWall / 2;
  // The length of each front piece: (1.2 - 0.16) / 2 = 0.52. Centred at 0.34 to either side, it
  // runs from the gap's edge at 0.08 to the corner at 0.6.
  const float side = (kSide - kGap) / 2;
  model.Add(f.wall, Box({0, kGround, -edge}, {kSide, kWallHeight, kWall}));
  model.Add(f.wall, Box({-edge, kGround, 0}, {kWall, kWallHeight, kSide}));
  model.Add(f.wall, Box({edge, kGround, 0}, {kWall, kWallHeight, kSide}));
  for (const float s : {-1.0f, 1.0f}) {
    model.Add(f.wall, Box({s * (kGap / 2 + side / 2), kGround, edge}, {side, kWallHeight, kWall}));
  }
  // The coping is 0.045 wide on a wall of 0.03, so it overhangs by 0.0075 on both sides. The front
  // is left to the next loop, which caps its two pieces and keeps the gap free.
  for (const auto& [at, size] : {std::pair(Vec3(0, kGround + kWallHeight, -edge), Vec3(kSide + 0.01f, 0.012f, 0.045f)),
                                 {Vec3(-edge, kGround + kWallHeight, 0), Vec3(0.045f, 0.012f, kSide + 0.01f)},
                                 {Vec3(edge, kGround + kWallHeight, 0), Vec3(0.045f, 0.012f, kSide + 0.01f)}}) {
    model.Add(f.roof, Box(at, size));
  }
  for (const float s : {-1.0f, 1.0f}) {
    model.Add(f.roof, Box({s * (kGap / 2 + side / 2), kGround + kWallHeight, edge}, {side, 0.012f, 0.045f}));
  }

  // The gate: a two-bay gatehouse astride the gap.
  AddHall(model, f, {0, kGround, edge}, {0.2f, 0.07f}, 0.09f, 3, 2);

  // Paths from the gate to the throne hall, and on to the hall behind it.
  model.Add(f.gravel, Box({0, kGround, 0.33f}, {0.09f, 0.004f, 0.5f}));
  // Reaches back to z = -0.35, and so slips under the rear hall's plinth, whose front is at -0.33.
  model.Add(f.gravel, Box({0, kGround, -0.27f}, {0.07f, 0.004f, 0.16f}));
  // A side path that runs on beneath the pond: the rim, 0.006 high, covers the path's 0.004.
  model.Add(f.gravel, Box({-0.2f, kGround, 0.33f}, {0.3f, 0.004f, 0.05f}));

  // The throne hall on its two-step terrace.
  model.Add(f.stone, Box({0, kGround, 0}, {0.5f, 0.025f, 0.36f}));
  // Leaves a ledge of 0.04 at the ends and 0.035 at front and back. Two steps of 0.025 put the
  // hall's base 0.05 above the lawn.
  model.Add(f.stone, Box({0, kGround + 0.025f, 0}, {0.42f, 0.025f, 0.29f}));
  AddHall(model, f, {0, kGround + 0.05f, 0}, {0.32f, 0.19f}, 0.11f, 5, 3);

  // The smaller hall behind it.
  model.Add(f.stone, Box({0, kGround, -0.42f}, {0.34f, 0.02f, 0.18f}));
  AddHall(model, f, {0, kGround + 0.02f, -0.42f}, {0.26f, 0.11f}, 0.08f, 4, 2);

  // The pavilion in its square pond.
  const Vec3 pond(-0.33f, kGround, 0.3f);
  // These four blocks start at the same level and differ in height: rim 0.006, water 0.008,
  // stepping stone 0.01, island 0.014. The higher one shows where they overlap; equal heights
  // would put two faces in one plane and make them flicker.
  model.Add(f.stone, Box(pond, {0.3f, 0.006f, 0.3f}));
  model.Add(f.water, Box(pond, {0.26f, 0.008f, 0.26f}));
  model.Add(f.stone, Box(pond + Vec3(0.12f, 0, 0), {0.1f, 0.01f, 0.03f}));
  model.Add(f.stone, Box(pond, {0.1f, 0.014f, 0.1f}));
  AddHall(model, f, pond + Vec3(0, 0.014f, 0), {0.07f, 0.07f}, 0.06f, 2, 2);

  // Pines.
  for (const Vec3& at : {Vec3(0.42f, kGround, 0.4f), Vec3(0.48f, kGround, 0.22f), Vec3(0.36f, kGround, -0.3f),
                         Vec3(-0.45f, kGround, -0.35f), Vec3(-0.42f, kGround, -0.05f), Vec3(0.46f, kGround, -0.47f)}) {
    AddPine(model, f, at, 0.13f);
  }
  return WriteGlb(model);
}

Bytes GuardianGlb() {
  // A seated stone lion-dog, sculpted as clay.
  Sculpture clay;
  // The centre is as high as the vertical radius, so the figure rests on y = 0.
  clay.Add(Egg({0, 0.02f, 0}, {0.035f, 0.02f, 0.045f}));                           // plinth
  clay.Add(Egg({0, 0.055f, -0.01f}, {0.025f, 0.03f, 0.03f}), 0.01f);               // haunches
  clay.Add(Limb({0, 0.06f, 0.005f}, 0.018f, {0, 0.095f, 0.012f}, 0.016f), 0.01f);  // chest
  clay.Add(Egg({0, 0.115f, 0.015f}, {0.022f, 0.021f, 0.02f}), 0.008f);             // head
  clay.Add(Egg({0, 0.108f, 0.033f}, {0.012f, 0.01f, 0.01f}), 0.004f);              // muzzle
  // The sign mirrors each shape across x = 0, so both sides stay alike.
  for (const float s : {-1.0f, 1.0f}) {
    clay.Add(Limb({s * 0.012f, 0.07f, 0.015f}, 0.007f, {s * 0.012f, 0.035f, 0.025f}, 0.006f), 0.004f);  // forelegs
    clay.Add(Egg({s * 0.016f, 0.13f, 0.01f}, {0.008f, 0.01f, 0.007f}), 0.004f);                         // mane curls
  }
  Model model{.meshName = "Guardian"};
  model.Add({.name = "Granite", .color = Rgb(0xa8a49a)}, clay.Cast(0.004f, 4000, 0));
  return WriteGlb(model);
}

Bytes PlateGlb() {
  // A round plate of radius 0.5 in the xy plane, seen from -z, with the texture laid across it.
  constexpr int kSegments = 32;
  Surface plate;
  plate.vertices.push_back({.position = {}, .normal = -kForward, .uv = Vec2(0.5f)});
  // The ring has one vertex more than it has segments, the last on the same spot as the first. So
  // the fan below can use i + 1 throughout, up to the triangle 0, 32, 33, without wrapping round.
  for (int i = 0; i <= kSegments; ++i) {
    // The angle runs backwards so that the triangles face -z, in agreement with their normals.
    const float a = -2 * kPi * static_cast<float>(i) / kSegments;
    const Vec2 p(0.5f * std::cos(a), 0.5f * std::sin(a));
    plate.vertices.push_back({.position = {p.x, p.y, 0}, .normal = -kForward, .uv = p + 0.5f});
  }
  for (unsigned i = 1; i <= kSegments; ++i) plate.triangles.push_back({0, i, i + 1});
  Model model{.meshName = "Plate"};
  model.Add({.name = "Plate", .unlit = true}, plate);
  return WriteGlb(model);
}

}  // namespace quorva::samples
