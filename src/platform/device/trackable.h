#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/enum.h"
#include "platform/base/shared.h"
#include "platform/math/geometry.h"

/// What the AR service has found in the world. It keeps these records up to date; others hold them, as `Shared`,
/// for as long as they like, and only read them.
namespace quorva {

/// Never used twice by one service; 0 is none.
using TrackableId = std::uint64_t;

/// `Paused` may track again; `Stopped` never will.
QUORVA_ENUM(TrackingState, Tracking, Paused, Stopped);

struct Trackable {
  virtual ~Trackable() = default;

  bool IsTracking() const { return trackingState == TrackingState::Tracking; }

  TrackableId id = 0;
  TrackingState trackingState = TrackingState::Paused;
  Pose centerPose;
  /// The `ARFrame::number` of the frames in which it was found and last changed.
  std::int64_t foundIn = 0;
  std::int64_t updatedIn = 0;
};

QUORVA_ENUM(DetectedPlaneType, HorizontalUpwardFacing, HorizontalDownwardFacing, Vertical);

/// The up direction of its pose is its normal.
struct DetectedPlane final : Trackable {
  /// Whether the point lies over the polygon, and over the rectangle of `size`.
  bool PolygonContains(Vec3 point) const;
  bool BoundsContain(Vec3 point) const;

  DetectedPlaneType type = DetectedPlaneType::HorizontalUpwardFacing;
  /// Convex, in world space, clockwise as seen from the front.
  std::vector<Vec3> boundary;
  Vec2 size;  ///< Along the x and z of its pose.
  /// The plane that it has been merged into. It is then `Stopped`.
  Shared<DetectedPlane> subsumedBy;
};

/// A point of a surface that is no plane. The up direction of its pose is the surface's normal.
struct FeaturePoint final : Trackable {};

QUORVA_ENUM(ImageTrackingMethod, NotTracking, FullTracking, LastKnownPose);

/// A printed image. Its pose has y out of the paper and z toward the image's top.
struct AugmentedImage final : Trackable {
  std::string name;
  Vec2 size;
  ImageTrackingMethod trackingMethod = ImageTrackingMethod::NotTracking;
};

/// The mesh is in the space of `centerPose`, in which the face looks along -z. Only vertices and normals change.
/// Its 468 vertices are numbered as on a phone, so an authored vertex number means the same point of the face.
struct AugmentedFace final : Trackable {
  /// As a phone's service does, these refuse while the face is not tracking: they return false and leave `out` alone.
  [[nodiscard]] bool GetVertices(std::vector<Vec3>& out) const;
  [[nodiscard]] bool GetNormals(std::vector<Vec3>& out) const;

  std::vector<Vec3> vertices;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<std::uint32_t> triangles;
};

/// A pose that stays fixed to the real world. The service lets go of it when nobody else holds it.
struct AnchorPoint final : Trackable {};

/// What a ray may hit; combine them with `|`.
QUORVA_ENUM(HitFlags, None = 0, PlaneWithinPolygon = 1, PlaneWithinBounds = 2, PlaneWithinInfinity = 4, AnyPlane = 7,
            FeaturePoint = 8, FeaturePointWithSurfaceNormal = 16, Default = 17);

constexpr HitFlags operator|(HitFlags a, HitFlags b) { return HitFlags(static_cast<int>(a) | static_cast<int>(b)); }
constexpr bool Overlap(HitFlags a, HitFlags b) { return (static_cast<int>(a) & static_cast<int>(b)) != 0; }

struct TrackableHit {
  /// Empty if something else was hit.
  Shared<DetectedPlane> HitPlane() const { return trackable.As<DetectedPlane>(); }
  TrackableId Id() const { return trackable ? trackable->id : 0; }

  /// Its y is the surface's normal, and its z points along the surface, away from the camera.
  Pose pose;
  float distance = 0;
  HitFlags flags = HitFlags::None;  ///< Every filter that it passes.
  Shared<Trackable> trackable;
};

}  // namespace quorva
