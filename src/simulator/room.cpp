/*
 * Builds a room as pieces, flat surfaces and unrotated boxes, and answers ray questions against
 * it. The constructor fills these lists from the settings, and nothing changes them afterwards.
 * Raycast puts the shell and each box through the same test, taking the shell's far side and a
 * box's near one; InSight builds on its answer.
 */
#include "simulator/room.h"

#include <atomic>

namespace quorva::simulator {
namespace {

/// Where a ray's line enters a box and leaves it; both normals face the ray.
struct Passage {
  Room::Hit entry{-std::numeric_limits<float>::infinity(), {}};
  Room::Hit exit{std::numeric_limits<float>::infinity(), {}};
};

// Narrows the ray's stretch inside the box axis by axis; distances count in lengths of the
// direction. From x = 0 along +x, a box from x = 1 to 1.5 is entered at 1 and left at 1.5.
std::optional<Passage> Pass(const Ray& ray, const Bounds& box) {
  Passage passage;
  const Vec3 low = box.Min() - ray.origin;
  const Vec3 high = box.Max() - ray.origin;
  for (int axis = 0; axis < 3; ++axis) {
    const float speed = ray.direction[axis];
    if (speed == 0) {
      if (low[axis] > 0 || high[axis] < 0) return std::nullopt;
      continue;
    }
    Vec3 normal;
    normal[axis] = -Sign(speed);
    const float first = (speed > 0 ? low : high)[axis] / speed;
    const float last = (speed > 0 ? high : low)[axis] / speed;
    if (first > passage.entry.distance) passage.entry = {first, normal};
    if (last < passage.exit.distance) passage.exit = {last, normal};
    if (passage.entry.distance > passage.exit.distance) return std::nullopt;
  }
  // A box behind the origin is left at a negative distance. A ray without direction never gets a
  // finite exit and passes nothing.
  return passage.exit.distance >= 0 && std::isfinite(passage.exit.distance) ? std::optional(passage) : std::nullopt;
}

std::uint64_t NextSerial() {
  static std::atomic<std::uint64_t> last = 0;
  return ++last;
}

std::vector<Surface> ShellSurfaces() {
  const Bounds inside = Room::Inside();
  const Vec3 size = inside.size;
  const auto side = [&](DetectedPlaneType type, Vec3 normal, Vec3 forward, Vec2 extent) {
    // Normals point inward, so a side lies against its normal from the middle: the floor at y =
    // 1.3 - 1.3 = 0.
    return Surface{type, {inside.center - normal * inside.Extents(), LookRotation(forward, normal)}, extent};
  };
  using enum DetectedPlaneType;
  return {side(HorizontalUpwardFacing, kUp, kForward, {size.x, size.z}),
          side(HorizontalDownwardFacing, -kUp, kForward, {size.x, size.z}),
          side(Vertical, kForward, kUp, {size.x, size.y}),
          side(Vertical, -kForward, kUp, {size.x, size.y}),
          side(Vertical, kRight, kUp, {size.z, size.y}),
          side(Vertical, -kRight, kUp, {size.z, size.y})};
}

}  // namespace

Room::Room(const RoomSettings& settings) : serial_(NextSerial()), surfaces_(ShellSurfaces()) {
  if (settings.furnished) pieces_ = LoadPieces("simulator/furniture.json");
  pieces_.insert(pieces_.end(), settings.obstacles.begin(), settings.obstacles.end());
  for (const Piece& piece : pieces_) {
    // A turned piece stays in `pieces_` but stops no ray and offers no plane, as Bounds hold no
    // rotation.
    if (piece.rotation != Vec3()) continue;
    obstacles_.push_back(piece.Box());
    if (!piece.plane) continue;
    const Pose top{piece.center + kUp * (piece.size.y / 2), {}};
    surfaces_.push_back({DetectedPlaneType::HorizontalUpwardFacing, top, {piece.size.x, piece.size.z}});
  }
}

std::optional<Room::Hit> Room::Raycast(const Ray& ray) const {
  std::optional<Hit> nearest;
  if (const std::optional<Passage> shell = Pass(ray, Inside())) nearest = shell->exit;
  for (const Bounds& obstacle : obstacles_) {
    const std::optional<Passage> passage = Pass(ray, obstacle);
    // An eye inside a box has the entry behind it and looks out through that box.
    if (!passage || passage->entry.distance < 0) continue;
    if (!nearest || passage->entry.distance < nearest->distance) nearest = passage->entry;
  }
  return nearest;
}

bool Room::InSight(Vec3 eye, Vec3 point) const {
  constexpr float kTolerance = 0.02f;  // What lies on a surface is not hidden by it.
  const std::optional<Hit> hit = Raycast(Ray(eye, point - eye));
  return !hit || hit->distance > Distance(eye, point) - kTolerance;
}

}  // namespace quorva::simulator
