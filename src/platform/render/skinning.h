#pragma once

#include <span>

#include "platform/render/mesh_data.h"

namespace quorva {

/// Sets the vertices and normals of `result` to those of the valid mesh `source`, moved first by its blend shapes (each
/// weight in 0..100) and then by `bones`. Their last matrix, which must exist, serves for any bone beyond them,
/// and for a mesh without bone weights.
void Deform(const MeshData& source, std::span<const float> shapeWeights, std::span<const Mat4> bones, MeshData& result);

}  // namespace quorva
