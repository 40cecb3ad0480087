/*
 * Simulates plane detection by casting a fixed set of rays from the camera into a room. `Search`
 * first drops sightings whose surface has left the room, then adds watching time to each wanted
 * surface that a ray lands on. After a delay the surface gets a plane in the ledger, which grows
 * towards what has been seen. The sightings carry this state from call to call, and `Merge` and
 * `Raycast` work on the planes they hold.
 */
#include "simulator/plane_finder.h"

namespace quorva::simulator {
namespace {

constexpr float kFirstReach = 0.3f;  // Metres around the spot, of a plane that has just been found.
constexpr float kCornerCut = 0.2f;   // Of the shorter side.
// Points of the view from 0 to 1. Their order counts: `FirstOn` takes the first that fits, so the
// centre wins over the rest.
const Vec2 kGlances[] = {{0.5f, 0.5f}, {0.5f, 0.2f}, {0.2f, 0.5f}, {0.8f, 0.5f}, {0.5f, 0.8f}, {0.5f, 0.95f}};

bool LooksFor(PlaneFindingMode mode, DetectedPlaneType type) {
  // Every type other than Vertical counts as horizontal.
  const auto own = type == DetectedPlaneType::Vertical ? PlaneFindingMode::Vertical : PlaneFindingMode::Horizontal;
  return mode == own || mode == PlaneFindingMode::HorizontalAndVertical;
}

std::vector<Vec3> PointsSeen(const Room& room, const Lens& lens) {
  std::vector<Vec3> points;
  for (const Vec2& glance : kGlances) {
    const Ray ray = lens.RayThrough(glance);
    if (const std::optional<Room::Hit> hit = room.Raycast(ray)) points.push_back(ray.PointAt(hit->distance));
  }
  return points;
}

/// The first of the points that lies on the surface, in the surface's x and z.
std::optional<Vec2> FirstOn(const Surface& surface, const std::vector<Vec3>& points) {
  // The slab has a little height because a computed hit point rarely lies at exactly zero.
  const Bounds slab{{}, {surface.size.x, 0.002f, surface.size.y}};
  for (const Vec3& point : points) {
    const Vec3 local = surface.pose.Inverse() * point;
    if (slab.Contains(local)) return Vec2(local.x, local.z);
  }
  return std::nullopt;
}

// Clipped to the surface: on one of 2 by 2 metres, spot (0.9, 0) with reach 0.3 gives (0.6, -0.3,
// 1, 0.3).
Vec4 Around(Vec2 spot, float reach, const Surface& surface) {
  return {glm::max(spot - reach, surface.size * -0.5f), glm::min(spot + reach, surface.size * 0.5f)};
}

Vec2 Low(Vec4 patch) { return {patch.x, patch.y}; }
Vec2 High(Vec4 patch) { return {patch.z, patch.w}; }

HitFlags FlagsAt(const DetectedPlane& plane, Vec3 point) {
  if (plane.PolygonContains(point)) return HitFlags::AnyPlane;
  // A point in a cut-off corner is outside the polygon but still within the bounds.
  return HitFlags::PlaneWithinInfinity | (plane.BoundsContain(point) ? HitFlags::PlaneWithinBounds : HitFlags::None);
}

}  // namespace

Pose PoseOnSurface(Vec3 point, Vec3 normal, Vec3 eye) {
  const Vec3 away = Normalized(ProjectOnPlane(point - eye, normal));
  // With the eye straight along the normal nothing is left of `away`, and a look rotation would
  // have no direction to follow.
  return {point, away == Vec3() ? FromToRotation(kUp, normal) : LookRotation(away, normal)};
}

const std::vector<Vec3>& PlaneFinder::PointsInView(const Room& room, const Lens& lens) {
  if (!seen_ || seen_->room != room.Serial() || !(seen_->lens == lens)) {
    seen_ = Seen{room.Serial(), lens, PointsSeen(room, lens)};
  }
  return seen_->points;
}

void PlaneFinder::Search(const Room& room, const Lens& lens, PlaneFindingMode mode, float seconds) {
  // Comes before the early return, so planes of vanished surfaces stop even while finding is
  // disabled.
  DropVanished(room);
  if (mode == PlaneFindingMode::Disabled || !settings_.findable) return;
  const std::vector<Vec3>& points = PointsInView(room, lens);
  for (const Surface& surface : room.Surfaces()) {
    if (!LooksFor(mode, surface.type)) continue;
    // One spot per surface, so a frame's seconds count once however many glances land on it.
    if (const std::optional<Vec2> spot = FirstOn(surface, points)) Watch(surface, *spot, seconds);
  }
}

void PlaneFinder::DropVanished(const Room& room) {
  std::erase_if(sightings_, [&](const Sighting& sighting) {
    const bool gone = std::ranges::count(room.Surfaces(), sighting.surface) == 0;
    if (sighting.plane) ledger_.SetState(*sighting.plane, gone ? TrackingState::Stopped : TrackingState::Tracking);
    return gone;
  });
}

void PlaneFinder::Watch(const Surface& surface, Vec2 spot, float seconds) {
  const auto known = std::ranges::find(sightings_, surface, &Sighting::surface);
  // The reference holds only until the next `emplace_back`, so it must not outlive this call.
  Sighting& sighting = known != sightings_.end() ? *known : sightings_.emplace_back(Sighting{surface});
  // Time adds up over separate looks; looking away does not reset it.
  sighting.watched += seconds;
  if (sighting.plane) {
    const Patch seen = Around(spot, settings_.reach, surface);
    // The goal only ever widens: (-0.3, -0.3, 0.3, 0.3) joined with (0, -0.2, 1, 0.2) becomes
    // (-0.3, -0.3, 1, 0.3).
    sighting.goal = {glm::min(Low(sighting.goal), Low(seen)), glm::max(High(sighting.goal), High(seen))};
    Grow(sighting, seconds);
  } else if (sighting.watched >= settings_.delay) {
    sighting.patch = sighting.goal = Around(spot, std::min(kFirstReach, settings_.reach), surface);
    sighting.plane = ledger_.Add<DetectedPlane>(surface.pose);
    sighting.plane->type = surface.type;
    Outline(sighting);
  }
}

void PlaneFinder::Grow(Sighting& sighting, float seconds) const {
  // A patch that has reached its goal leaves the plane untouched in the ledger.
  if (sighting.patch == sighting.goal) return;
  for (int side = 0; side < 4; ++side) {
    sighting.patch[side] = MoveTowards(sighting.patch[side], sighting.goal[side], settings_.growth * seconds);
  }
  Outline(sighting);
}

void PlaneFinder::Outline(const Sighting& sighting) const {
  DetectedPlane& plane = *sighting.plane;
  const Vec2 middle = (Low(sighting.patch) + High(sighting.patch)) * 0.5f;
  // Only the position moves; the rotation stays the one that the plane was added with.
  plane.centerPose.position = sighting.surface.pose * Vec3(middle.x, 0, middle.y);
  plane.size = High(sighting.patch) - Low(sighting.patch);

  const Vec2 far = plane.size * 0.5f;
  // A plane of 2 by 1 has far (1, 0.5), loses 0.2 at each corner, and so has near (0.8, 0.3).
  const Vec2 near = far - kCornerCut * std::min(plane.size.x, plane.size.y);
  plane.boundary.clear();
  // Four points go down one side, and their negatives go on round the other in the same direction,
  // which makes eight in order.
  for (const float half : {1.0f, -1.0f}) {
    for (const Vec2& corner : {Vec2(near.x, far.y), Vec2(far.x, near.y), Vec2(far.x, -near.y), Vec2(near.x, -far.y)}) {
      plane.boundary.push_back(plane.centerPose * (Vec3(corner.x, 0, corner.y) * half));
    }
  }
  ledger_.Touch(plane);
}

void PlaneFinder::Merge() {
  for (Sighting& sighting : sightings_) {
    if (!sighting.plane) continue;
    // The new plane must be in the sighting before `Outline`, which writes to the plane it finds
    // there. Patch, goal and time stay, so growth goes on.
    const Shared<DetectedPlane> old = std::exchange(sighting.plane, ledger_.Add<DetectedPlane>(sighting.surface.pose));
    sighting.plane->type = old->type;
    Outline(sighting);
    old->subsumedBy = sighting.plane;
    ledger_.SetState(*old, TrackingState::Stopped);
  }
}

void PlaneFinder::Raycast(const Ray& ray, HitFlags filter, std::vector<TrackableHit>& hits) const {
  for (const Sighting& sighting : sightings_) {
    if (!sighting.plane) continue;
    if (auto hit = RaycastPlane(sighting.plane, ray, filter, ledger_.frame.cameraPose.position)) hits.push_back(*hit);
  }
}

std::optional<TrackableHit> RaycastPlane(const Shared<DetectedPlane>& plane, const Ray& ray, HitFlags filter,
                                         Vec3 eye) {
  const Pose& pose = plane->centerPose;
  // The plane is endless here; the flags tell afterwards whether the point lies in its outline,
  // its bounds or beyond.
  const std::optional<float> distance = Plane(pose.Up(), pose.position).Raycast(ray);
  if (!distance) return std::nullopt;
  const Vec3 point = ray.PointAt(*distance);
  const HitFlags flags = FlagsAt(*plane, point);
  if (!Overlap(flags, filter)) return std::nullopt;
  return TrackableHit{PoseOnSurface(point, pose.Up(), eye), *distance, flags, plane};
}

}  // namespace quorva::simulator
