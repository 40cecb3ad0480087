#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "simulator/ledger.h"
#include "simulator/lens.h"
#include "simulator/room.h"

namespace quorva::simulator {

/// Finds a plane on each surface that the camera has looked at for a while, and grows it around where it looks.
class PlaneFinder final {
 public:
  PlaneFinder(Ledger& ledger, const PlaneSettings& settings) : ledger_(ledger), settings_(settings) {}

  /// One frame of tracking.
  void Search(const Room& room, const Lens& lens, PlaneFindingMode mode, float seconds);
  /// Each plane is subsumed by a new one of its shape.
  void Merge();
  void Forget() { sightings_.clear(); }

  void Raycast(const Ray& ray, HitFlags filter, std::vector<TrackableHit>& hits) const;

 private:
  /// The corners of a rectangle on a surface, as (min x, min z, max x, max z).
  using Patch = Vec4;

  struct Sighting {
    Surface surface;
    float watched = 0;  ///< Seconds.
    Patch patch;
    Patch goal;
    Shared<DetectedPlane> plane;
  };

  /// Where the camera's glances meet the room: the same while neither the room nor the lens changes.
  struct Seen {
    std::uint64_t room = 0;
    Lens lens;
    std::vector<Vec3> points;
  };

  const std::vector<Vec3>& PointsInView(const Room& room, const Lens& lens);
  void DropVanished(const Room& room);
  void Watch(const Surface& surface, Vec2 spot, float seconds);
  void Grow(Sighting& sighting, float seconds) const;
  void Outline(const Sighting& sighting) const;

  Ledger& ledger_;
  const PlaneSettings& settings_;
  std::vector<Sighting> sightings_;
  std::optional<Seen> seen_;
};

/// The pose of a hit: y along the normal, z along the surface and away from the eye.
Pose PoseOnSurface(Vec3 point, Vec3 normal, Vec3 eye);

/// Where the ray meets the plane, seen from `eye`, if that passes `filter`.
std::optional<TrackableHit> RaycastPlane(const Shared<DetectedPlane>& plane, const Ray& ray, HitFlags filter, Vec3 eye);

}  // namespace quorva::simulator
