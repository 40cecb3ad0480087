#pragma once

#include "platform/base/enum.h"
#include "platform/render/mesh.h"

namespace quorva {

/// All are centred and measure 1, but for the plane (10 x 10, facing up) and the capsule and cylinder (2 high).
/// The quad faces -z, toward a camera that looks along z.
QUORVA_ENUM(Primitive, Quad, Plane, Cube, Sphere, Capsule, Cylinder);

MeshData PrimitiveData(Primitive primitive);

/// Shared by all, so clone it before editing.
AssetRef<Mesh> PrimitiveMesh(Primitive primitive);

}  // namespace quorva
