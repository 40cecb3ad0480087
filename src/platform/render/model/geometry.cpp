/*
 * Reads a glTF mesh into one MeshData and converts it to the engine's left-handed space on the
 * way. ReadMesh names the morph targets, has ReadPrimitive make a piece of each primitive, appends
 * the piece's vertices and shifts its indexes to match. The mirroring is spread over Mirrored,
 * ReadTriangles and ReadBindPoses, which must change together, or faces turn inside out and
 * skinned meshes bend wrongly.
 */
#include "platform/render/model/geometry.h"

#include <tiny_gltf.h>

#include <numeric>

namespace quorva::gltf {
namespace {

using Attributes = std::map<std::string, int>;

/// Empty when there is no such attribute.
template <class T>
std::vector<T> ReadAttribute(const tinygltf::Model& file, const Attributes& attributes, const std::string& name) {
  const auto found = attributes.find(name);
  return found == attributes.end() ? std::vector<T>() : Read<T>(file, found->second);
}

std::vector<Vec3> Mirrored(std::vector<Vec3> vectors) {
  for (Vec3& vector : vectors) vector *= kMirror;
  return vectors;
}

/// A file counts v from the top.
std::vector<Vec2> Flipped(std::vector<Vec2> coordinates) {
  for (Vec2& uv : coordinates) uv.y = 1 - uv.y;
  return coordinates;
}

std::vector<Color32> ReadColors(const tinygltf::Model& file, const Attributes& attributes) {
  const auto found = attributes.find("COLOR_0");
  if (found == attributes.end()) return {};
  // The floats come as one flat list, three or four to a vertex. Without a fourth, alpha is 1.
  const size_t components = ComponentCount(file, found->second) == 4 ? 4 : 3;
  const std::vector<float> linear = ReadFloats(file, found->second, components);
  std::vector<Color32> colors;
  for (size_t i = 0; i < linear.size(); i += components) {
    colors.push_back(
        Color32::From(Color{linear[i], linear[i + 1], linear[i + 2], components == 4 ? linear[i + 3] : 1}.ToSrgb()));
  }
  return colors;
}

// Both attributes may be absent, which gives an empty list, but one without the other fails on the
// count.
std::vector<BoneWeights> ReadBoneWeights(const tinygltf::Model& file, const Attributes& attributes) {
  const auto joints = ReadAttribute<Vec4>(file, attributes, "JOINTS_0");
  const auto weights = ReadAttribute<Vec4>(file, attributes, "WEIGHTS_0");
  if (joints.size() != weights.size()) Fail("joints and weights differ in number");
  std::vector<BoneWeights> result(joints.size());
  for (size_t i = 0; i < result.size(); ++i) {
    const float sum = Dot(weights[i], Vec4(1));
    // Weights are scaled to add up to 1, so four of 0.5 become 0.25 each. Where they add up to
    // nothing, the vertex follows its first joint alone, which also avoids dividing by zero.
    result[i] = {glm::clamp(joints[i], 0.0f, 65535.0f), sum > 0 ? weights[i] / sum : Vec4(1, 0, 0, 0)};
  }
  return result;
}

/// As a list of triangles, turned clockwise. Points and lines give none.
std::vector<uint32_t> ReadTriangles(const tinygltf::Model& file, const tinygltf::Primitive& primitive,
                                    size_t vertexCount) {
  // Without an index list, the vertices are used in their own order: 0, 1, 2 and so on.
  std::vector<uint32_t> indexes(vertexCount);
  std::iota(indexes.begin(), indexes.end(), 0);
  if (primitive.indices >= 0) indexes = ReadIndexes(file, primitive.indices);

  std::vector<uint32_t> triangles;
  const auto add = [&](size_t a, size_t b, size_t c) {
    // Mirroring turns a triangle over, and swapping its last two corners turns it back.
    triangles.insert(triangles.end(), {indexes[a], indexes[c], indexes[b]});
  };
  // The sum is on the left because size() - 2 would wrap round for a list shorter than two.
  // Corners left over at the end make no triangle.
  for (size_t i = 0; i + 2 < indexes.size(); ++i) {
    if (primitive.mode == TINYGLTF_MODE_TRIANGLES && i % 3 == 0) add(i, i + 1, i + 2);
    // Every second triangle of a strip runs the other way. Before the swap in `add`, i = 0 gives
    // 0, 1, 2 and i = 1 gives 1, 3, 2.
    if (primitive.mode == TINYGLTF_MODE_TRIANGLE_STRIP) add(i, i + 1 + i % 2, i + 2 - i % 2);
    if (primitive.mode == TINYGLTF_MODE_TRIANGLE_FAN) add(0, i + 1, i + 2);
  }
  return triangles;
}

MeshData ReadPrimitive(const tinygltf::Model& file, const tinygltf::Primitive& primitive) {
  MeshData mesh;
  mesh.vertices = Mirrored(ReadAttribute<Vec3>(file, primitive.attributes, "POSITION"));
  mesh.normals = Mirrored(ReadAttribute<Vec3>(file, primitive.attributes, "NORMAL"));
  mesh.colors = ReadColors(file, primitive.attributes);
  mesh.uv = Flipped(ReadAttribute<Vec2>(file, primitive.attributes, "TEXCOORD_0"));
  mesh.uv2 = Flipped(ReadAttribute<Vec2>(file, primitive.attributes, "TEXCOORD_1"));
  mesh.boneWeights = ReadBoneWeights(file, primitive.attributes);
  mesh.subMeshes = {ReadTriangles(file, primitive, mesh.vertices.size())};
  for (const Attributes& target : primitive.targets) {
    // The name stays blank, as ReadMesh has already named the shapes of the whole and
    // AppendVertices copies just the vectors.
    mesh.blendShapes.push_back({"", Mirrored(ReadAttribute<Vec3>(file, target, "POSITION")),
                                Mirrored(ReadAttribute<Vec3>(file, target, "NORMAL"))});
  }
  // The check comes first, so that normals are not worked out from data that fails it.
  mesh.Validate();
  if (mesh.normals.empty()) mesh.RecalculateNormals();
  return mesh;
}

// Keeps each attribute either empty or as long as the vertex list. If 4 vertices without colours
// are followed by 3 with them, the list is first filled to 4 with white and then grows to 7.
// `before` has to be taken ahead of the first append, which lengthens the vertex list.
void AppendVertices(MeshData& whole, const MeshData& piece) {
  const size_t before = whole.vertices.size();
  // An attribute that only some of the pieces have is filled in for the others.
  const auto append = [&]<class T>(std::vector<T>& all, const std::vector<T>& more, T fill) {
    if (all.empty() && more.empty()) return;
    all.resize(before, fill);
    all.insert(all.end(), more.begin(), more.end());
    all.resize(before + piece.vertices.size(), fill);
  };
  append(whole.vertices, piece.vertices, Vec3());
  append(whole.normals, piece.normals, Vec3());
  append(whole.colors, piece.colors, Color32::From(Color::White()));
  append(whole.uv, piece.uv, Vec2());
  append(whole.uv2, piece.uv2, Vec2());
  append(whole.boneWeights, piece.boneWeights, BoneWeights{{}, {1, 0, 0, 0}});
  if (piece.blendShapes.size() != whole.blendShapes.size()) Fail("a mesh's primitives differ in their morph targets");
  for (size_t i = 0; i < piece.blendShapes.size(); ++i) {
    append(whole.blendShapes[i].vertices, piece.blendShapes[i].vertices, Vec3());
    append(whole.blendShapes[i].normals, piece.blendShapes[i].normals, Vec3());
  }
}

std::vector<Mat4> ReadBindPoses(const tinygltf::Model& file, const tinygltf::Skin& skin) {
  // A skin may leave its matrices out; the list still has one entry for each joint.
  if (skin.inverseBindMatrices < 0) return std::vector<Mat4>(skin.joints.size());
  std::vector<Mat4> poses = Read<Mat4>(file, skin.inverseBindMatrices);
  if (poses.size() < skin.joints.size()) Fail("a skin has fewer bind matrices than joints");
  poses.resize(skin.joints.size());
  const Mat4 mirror = ComposeMatrix({}, {}, kMirror);
  // The mirror is its own inverse. The right-hand one takes a point of ours back to the file's
  // space, where the pose applies, and the left-hand one returns the result to ours.
  for (Mat4& pose : poses) pose = mirror * pose * mirror;
  return poses;
}

}  // namespace

MeshData ReadMesh(const tinygltf::Model& file, int mesh, int skin) {
  MeshData whole;
  // Leaves sub-mesh i to come from primitive i.
  whole.subMeshes.clear();
  for (const std::string& name : ReadShapeNames(file, mesh)) whole.blendShapes.push_back({name});

  const tinygltf::Primitive* previous = nullptr;
  uint32_t firstVertex = 0;
  for (const tinygltf::Primitive& primitive : file.meshes[mesh].primitives) {
    MeshData piece = ReadPrimitive(file, primitive);
    // Primitives that name the same accessors as the one before share its vertices, and add
    // indexes only. Without normals in the file they can't, because ReadPrimitive works normals
    // out from each primitive's own triangles.
    const bool sharesVertices = previous && previous->attributes == primitive.attributes &&
                                previous->targets == primitive.targets && primitive.attributes.contains("NORMAL");
    if (!sharesVertices) {
      firstVertex = whole.vertices.size();
      AppendVertices(whole, piece);
    }
    // If the first two primitives share 100 vertices, both are shifted by 0 and a third with its
    // own vertices by 100.
    for (uint32_t& index : piece.subMeshes.front()) index += firstVertex;
    whole.subMeshes.push_back(std::move(piece.subMeshes.front()));
    previous = &primitive;
  }
  if (skin >= 0) whole.bindPoses = ReadBindPoses(file, At(file.skins, skin, "skin"));
  return whole;
}

std::vector<std::string> ReadShapeNames(const tinygltf::Model& file, int index) {
  const tinygltf::Mesh& mesh = At(file.meshes, index, "mesh");
  const tinygltf::Value given = mesh.extras.Has("targetNames") ? mesh.extras.Get("targetNames") : tinygltf::Value();
  // The first primitive sets the count, not the list of names: three targets with the single name
  // "Smile" become "Smile", "1" and "2".
  std::vector<std::string> names(mesh.primitives.empty() ? 0 : mesh.primitives.front().targets.size());
  for (size_t i = 0; i < names.size(); ++i) {
    names[i] = i < given.ArrayLen() ? given.Get(static_cast<int>(i)).Get<std::string>() : std::to_string(i);
  }
  return names;
}

}  // namespace quorva::gltf
