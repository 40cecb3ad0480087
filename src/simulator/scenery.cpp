/*
 * Makes meshes and a floor shade from pieces. MeshOf lays a grid over each of a piece's six sides
 * and bends its rim where the shape is rounded, while FloorShade computes the light at each texel
 * from the walls and the pieces' footprints. AddPrint only appends pieces, so it has to run before
 * the list goes to MeshOf for the print to be drawn.
 */
#include "simulator/scenery.h"

#include "simulator/room.h"

namespace quorva::simulator {
namespace {

/// Every shape is a box whose edges are rounded, along each axis, by this much.
Vec3 Rounding(const Piece& piece) {
  const Vec3 half = piece.size * 0.5f;
  switch (piece.shape) {
    case Shape::Cushion:
      return glm::min(half, Vec3(0.06f));
    case Shape::Ball:
      return half;
    case Shape::Drum:
      return {half.x, std::min(half.y, 0.01f), half.z};
    default:
      return {};
  }
}

/// Where a side is cut along one axis: finely across the rounded edges, and not at all between them.
std::vector<float> Cuts(float half, float rounding) {
  // A cushion's 0.06 stays just below the limit for five steps. With half 0.5 and rounding 0.06,
  // three steps give -0.5, -0.48, -0.46, -0.44 and their mirror images.
  const int steps = rounding > 0.061f ? 5 : rounding > 0.02f ? 3 : rounding > 0 ? 1 : 0;
  std::vector<float> cuts;
  for (int i = 0; i <= steps; ++i) cuts.push_back(-half + (i ? rounding * float(i) / float(steps) : 0));
  // If the rounding fills the whole half, the last cut is the middle and must not be doubled.
  for (int i = half > rounding ? steps : steps - 1; i >= 0; --i) cuts.push_back(-cuts[i]);
  return cuts;
}

void AddSide(MeshData& mesh, const Piece& piece, int axis, float sign) {
  const Vec3 half = piece.size * 0.5f;
  const Vec3 rounding = Rounding(piece);
  const Pose pose{piece.center, Euler(piece.rotation)};
  // The two axes swap with the sign, so that the cross product of across and along points outward
  // on either side; without this, one side's triangles would wind the wrong way.
  const int across = (axis + (sign > 0 ? 1 : 2)) % 3;
  const int along = 3 - axis - across;
  const std::vector<float> columns = Cuts(half[across], rounding[across]);
  const std::vector<float> rows = Cuts(half[along], rounding[along]);
  const auto width = static_cast<std::uint32_t>(columns.size());
  for (const float row : rows) {
    for (const float column : columns) {
      Vec3 point, normal;
      point[axis] = sign * half[axis], point[across] = column, point[along] = row;
      normal[axis] = sign;
      if (rounding != Vec3()) {
        // Pulls the point to the inner box, then pushes it out onto the ellipsoid around that
        // spot. Neighbouring sides get the same point and normal along a shared edge, so no crease
        // shows. The rounding must be above zero on every axis, since it divides.
        const Vec3 core = glm::clamp(point, rounding - half, half - rounding);
        const Vec3 outward = Normalized((point - core) / rounding);
        point = core + outward * rounding;
        normal = Normalized(outward / rounding);
      }
      const auto last = static_cast<std::uint32_t>(mesh.vertices.size());
      mesh.vertices.push_back(pose * point);
      mesh.normals.push_back(pose.rotation * normal);
      mesh.colors.push_back(Color32::From(piece.color.WithAlpha(piece.glows ? 0 : 1)));
      if (row == rows.front() || column == columns.front()) continue;
      mesh.subMeshes[0].insert(mesh.subMeshes[0].end(),
                               {last - width - 1, last - width, last, last - width - 1, last, last - 1});
    }
  }
}

/// How much of the daylight reaches a spot of the floor.
float Daylight(Vec2 spot, std::span<const Piece> pieces) {
  const Bounds inside = Room::Inside();
  const Vec2 toWalls =
      Vec2(inside.size.x, inside.size.z) * 0.5f - glm::abs(spot - Vec2(inside.center.x, inside.center.z));
  float shadow = SmoothStep(0.3f, 0, std::min(toWalls.x, toWalls.y) / 0.4f);
  for (const Piece& piece : pieces) {
    const float clearance = std::max(piece.center.y - piece.size.y / 2, 0.0f);
    const Vec2 half = Vec2(piece.size.x, piece.size.z) * 0.5f;
    const float corner = piece.shape == Shape::Ball || piece.shape == Shape::Drum ? std::min(half.x, half.y) : 0;
    // The distance to a rectangle with round corners. For a drum with halves of 0.3, a spot 0.5
    // from the middle along x has a gap of 0.5 - 0.3 = 0.2.
    const float gap =
        Length(glm::max(glm::abs(spot - Vec2(piece.center.x, piece.center.z)) - half + corner, 0.0f)) - corner;
    // Fades as the piece's underside rises, and for narrow pieces: a leg with halves of 0.025 on
    // the floor gets 0.6 * 1 * 0.4 = 0.24.
    const float darkest = 0.6f * Clamp01(1 - clearance) * Clamp01(8 * std::min(half.x, half.y) + 0.2f);
    shadow = std::max(shadow, SmoothStep(darkest, 0, (gap + 0.05f) / (0.22f + clearance * 0.4f)));
  }
  return 1 - shadow;
}

}  // namespace

AssetRef<Mesh> MeshOf(std::span<const Piece> pieces) {
  MeshData mesh;
  for (const Piece& piece : pieces) {
    for (int side = 0; side < 6; ++side) AddSide(mesh, piece, side / 2, side % 2 ? 1 : -1);
  }
  return MakeAsset<Mesh>(std::move(mesh));
}

AssetRef<Mesh> FloorMesh() {
  const Vec3 low = Room::Inside().Min();
  const Vec3 high = Room::Inside().Max();
  MeshData mesh;
  mesh.AddQuad({Vec3(low.x, 0, low.z), {low.x, 0, high.z}, {high.x, 0, high.z}, {high.x, 0, low.z}}, {0, 0, 1, 1}, {});
  return MakeAsset<Mesh>(std::move(mesh));
}

AssetRef<Texture2D> FloorShade(std::span<const Piece> pieces) {
  constexpr int kSide = 80;
  const Bounds inside = Room::Inside();
  Bytes shade;
  for (int i = 0; i < kSide * kSide; ++i) {
    // The half leads to the texel's middle: the first is at x = -2.6 + 5.2 * 0.5 / 80 = -2.5675.
    const Vec3 spot = inside.Min() + inside.size * (Vec3(i % kSide, 0, i / kSide) + 0.5f) / float(kSide);
    shade.push_back(static_cast<std::uint8_t>(255 * Daylight({spot.x, spot.z}, pieces)));
  }
  const AssetRef<Texture2D> texture = MakeAsset<Texture2D>(1, 1);
  texture->SetData(kSide, kSide, TextureFormat::R8, shade);
  return texture;
}

void AddPrint(std::vector<Piece>& pieces, const PrintedImage& print) {
  constexpr int kCells = 5;
  constexpr float kThickness = 0.002f;
  const Pose pose = print.Placement();
  const Vec3 sheet(print.size.x, kThickness, print.size.y);
  pieces.push_back({.center = pose.position, .size = sheet, .rotation = print.rotation, .color = Color::White()});
  if (print.covered || !print.picture.empty()) return;

  std::uint32_t pattern = 2166136261;
  // The product wraps at 32 bits. The cast gives the same pattern whether or not char is signed.
  for (const char letter : print.name) pattern = (pattern ^ static_cast<std::uint8_t>(letter)) * 16777619;
  const Vec3 cell = sheet / Vec3(kCells + 1, 1, kCells + 1);
  for (int i = 0; i < kCells * kCells; ++i) {
    if ((pattern >> i & 1) == 0) continue;
    // One thickness up, the squares rest on the sheet: it ends 0.001 above its middle, where they
    // begin.
    const Vec3 place = cell * Vec3(i % kCells - kCells / 2, 1, i / kCells - kCells / 2);
    pieces.push_back({.center = pose * place, .size = cell, .rotation = print.rotation, .color = {0.1f, 0.12f, 0.2f}});
  }
}

}  // namespace quorva::simulator
