#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/ordered_map.h"
#include "platform/render/mesh_data.h"

namespace quorva::samples {

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  BoneWeights skin;
  OrderedMap<std::string, Vec3> shifts;  ///< How far each blend shape moves it.
};

using Triangle = glm::uvec3;

/// Smooth-shaded triangles of one material, clockwise as seen from outside.
struct Surface {
  std::vector<Vertex> vertices;
  std::vector<Triangle> triangles;

  void Append(const Surface& other);

  /// Makes it move rigidly with one bone.
  Surface& BindTo(int bone);

  /// Adds a blend shape that takes each point to `move(point)`.
  Surface& AddShape(const std::string& name, const std::function<Vec3(Vec3)>& move);
};

/// An ellipsoid with its poles on the z axis of `pose`. u runs around that axis, and v along it.
Surface Globe(const Pose& pose, Vec3 radii, int segments);

}  // namespace quorva::samples
