#pragma once

#include "platform/device/camera_data.h"
#include "platform/math/geometry.h"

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

  bool operator==(const Lens&) const = default;

  Pose pose;
  Vec2i size;
  float focalLength;  ///< Pixels.
};

}  // namespace quorva::simulator
