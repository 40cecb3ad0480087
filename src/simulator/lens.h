#pragma once

#include "platform/device/camera_data.h"
#include "platform/math/geometry.h"
#include "platform/math/rotation.h"

namespace quorva::simulator {

/// A pinhole camera somewhere in the room, with an image of some size.
struct Lens {
  /// How far a framing lens looks down, as a person holds a phone over what they photograph.
  static constexpr float kDownward = 5;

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

  /// Where this lens would stand to hold the whole box in its image, with `margin` (a share of each half of the image)
  /// to spare: looking at the box's centre from the side where the lens is, a little down, as near as the box allows.
  Pose Framing(const Bounds& subject, float margin) const {
    Vec3 ahead = subject.center - pose.position;
    ahead.y = 0;
    const Quat level = LookRotation(glm::length(ahead) > 0 ? ahead : Vec3(pose.Forward().x, 0, pose.Forward().z));
    const Quat toward = level * Euler(kDownward, 0, 0);
    const Vec2 reach = Center() / focalLength * (1 - margin);  // The tangents of the half angles that may be used.
    float distance = 0;
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
      const Vec3 seen = Inverse(toward) * (subject.Extents() * sign);
      distance = std::max({distance, std::abs(seen.x) / reach.x - seen.z, std::abs(seen.y) / reach.y - seen.z});
    }
    return {subject.center - toward * kForward * distance, toward};
  }

  bool operator==(const Lens&) const = default;

  Pose pose;
  Vec2i size;
  float focalLength;  ///< Pixels.
};

}  // namespace quorva::simulator
