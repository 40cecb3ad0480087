#pragma once

#include "platform/render/mesh_data.h"
#include "platform/render/model/accessor.h"

namespace quorva::gltf {

/// A file is right-handed. Negating x makes it ours, and a model still faces along z.
constexpr Vec3 kMirror(-1, 1, 1);

/// One sub-mesh for each of the mesh's primitives. `skin`, unless negative, gives the bind poses.
MeshData ReadMesh(const tinygltf::Model& file, int mesh, int skin);

/// The names of the mesh's morph targets; their numbers, where the file has no names.
std::vector<std::string> ReadShapeNames(const tinygltf::Model& file, int mesh);

}  // namespace quorva::gltf
