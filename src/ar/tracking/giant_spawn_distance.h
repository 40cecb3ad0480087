#pragma once

#include <optional>

#include "platform/base/callback.h"
#include "platform/math/vector.h"

namespace quorva::ar {

/// How far beyond the aimed point a giant's anchor goes, in metres. The giant content fills it in while it holds its
/// frame record; before that, and without such a content, it gives nothing and each controller takes its default.
inline Callback<std::optional<float>()> GiantSpawnDistance;

/// `hit` pushed `distance` away from the camera, along the floor: the horizontal direction from the camera to the
/// hit, at the hit's height. A hit straight below the camera stays where it is.
inline Vec3 BeyondHit(Vec3 hit, Vec3 camera, float distance) {
  return hit + Normalized(hit - Vec3(camera.x, hit.y, camera.z)) * distance;
}

}  // namespace quorva::ar
