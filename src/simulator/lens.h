#pragma once

#include <array>
#include <limits>
#include <optional>

#include "platform/device/camera_data.h"
#include "platform/math/geometry.h"
#include "platform/math/rotation.h"

namespace quorva::simulator {

/// A pinhole camera somewhere in the room, with an image of some size.
struct Lens {
  /// `fieldOfView` spans the image's longer side.
  Lens(const Pose& pose, Vec2i size, float fieldOfView)
      : pose(pose),
        size(size),
        focalLength(static_cast<float>(std::max(size.x, size.y)) / 2 / std::tan(fieldOfView / 2 * kDegToRad)) {}

  Vec2 Center() const { return Vec2(size) * 0.5f; }
  float VerticalFieldOfView() const { return 2 * std::atan(Center().y / focalLength) * kRadToDeg; }
  CameraIntrinsics Intrinsics() const { return {Vec2(focalLength), Center(), size}; }

  /// `viewport` runs from 0 to 1, from the bottom left.
  Ray RayThrough(Vec2 viewport) const {
    return {pose.position, pose.rotation * Vec3(viewport * Vec2(size) - Center(), focalLength)};
  }

  bool Frames(Vec3 point) const {
    const Vec3 seen = pose.Inverse() * point;
    return seen.z > 0 && glm::all(glm::lessThanEqual(glm::abs(Vec2(seen)) * focalLength, Center() * seen.z));
  }

  /// How far from the box's centre this lens, turned `toward`, must be to hold the whole box in its image with `margin`
  /// (a share of each half of the image) to spare: as near as the box allows. With a `height` below 1, the box must fit
  /// in a band of the image that is that share of its height.
  float FramingDistance(const Bounds& subject, Quat toward, float margin, float height = 1) const {
    // The tangents of the half angles that may be used.
    const Vec2 reach = Center() * Vec2(1, height) / focalLength * (1 - margin);
    float distance = 0;
    for (const Vec3& corner : Corners(subject.Extents())) {
      const Vec3 seen = Inverse(toward) * corner;
      distance = std::max({distance, std::abs(seen.x) / reach.x - seen.z, std::abs(seen.y) / reach.y - seen.z});
    }
    return distance;
  }

  /// The largest share of each half of the image that the box takes, seen from `from`: above 1, or infinite if some of
  /// it is behind the lens, it is not whole in the image.
  float Fill(const Bounds& subject, const Pose& from) const {
    float fill = 0;
    for (const Vec3& corner : Corners(subject.Extents())) {
      const std::optional<Vec2> share = ImageShare(from, subject.center + corner);
      if (!share) return std::numeric_limits<float>::infinity();
      fill = std::max({fill, std::abs(share->x), std::abs(share->y)});
    }
    return fill;
  }

  /// Where `point` lies in the image seen from `from`, -1 to 1 across each half of it; none if it is behind the lens.
  std::optional<Vec2> ImageShare(const Pose& from, Vec3 point) const {
    const Vec3 seen = from.Inverse() * point;
    if (seen.z <= 0) return std::nullopt;
    return Vec2(seen) * focalLength / (Center() * seen.z);
  }

  /// Of a box of those extents, around its centre.
  static std::array<Vec3, 8> Corners(Vec3 extents) {
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) corners[i] = extents * Vec3((i & 1) ? 1 : -1, (i & 2) ? 1 : -1, (i & 4) ? 1 : -1);
    return corners;
  }

  bool operator==(const Lens&) const = default;

  Pose pose;
  Vec2i size;
  float focalLength;  ///< Pixels.
};

}  // namespace quorva::simulator
