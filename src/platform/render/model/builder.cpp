/*
 * Builds a file's nodes in two passes: first each object with its pose and path, then the
 * renderers with their meshes, materials and bones. The transforms and paths are indexed by node,
 * and a null transform marks a node outside the scene. Meshes are kept by mesh and skin, so nodes
 * with the same pair share one.
 */
#include "platform/render/model/builder.h"

#include <tiny_gltf.h>

#include <set>

#include "platform/base/text.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model/geometry.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace quorva::gltf {
namespace {

// Limits the recursion of `AddNode`: depth 256 still passes, 257 throws.
constexpr int kMaxDepth = 256;

template <class T>
T FromNumbers(const std::vector<double>& numbers, T fallback) {
  if (numbers.empty()) return fallback;
  // NaN fails this comparison too, and what passes fits into a float.
  const bool fit = std::ranges::all_of(numbers, [](double number) { return std::abs(number) < 1e30; });
  if (!fit || numbers.size() != sizeof(T) / sizeof(float)) Fail("a node's pose is malformed");
  std::ranges::copy(numbers, reinterpret_cast<float*>(&fallback));
  return fallback;
}

void Place(Transform& transform, const tinygltf::Node& node) {
  Vec3 position = FromNumbers(node.translation, Vec3());
  Vec4 rotation = FromNumbers(node.rotation, Vec4(0, 0, 0, 1));
  Vec3 scale = FromNumbers(node.scale, Vec3(1));
  // A matrix replaces the three separate values. Each scale is the length of a column. A rotation
  // cannot mirror, so a negative determinant goes into the x scale: a diagonal of -2, 1, 1 gives
  // the scale (-2, 1, 1).
  if (!node.matrix.empty()) {
    const Mat4 matrix = FromNumbers(node.matrix, Mat4());
    const Mat3 axes(matrix);
    position = matrix[3];
    rotation = ToXYZW(LookRotation(axes[2] / Length(axes[2]), axes[1] / Length(axes[1])));
    scale = {Length(axes[0]) * Sign(glm::determinant(axes)), Length(axes[1]), Length(axes[2])};
  }
  transform.SetLocalPosition(position * kMirror);
  // Mirroring x keeps turns about x and reverses those about y and z. The factors in `AddChannels`
  // must match these signs, or animated nodes would leave their rest pose.
  transform.SetLocalRotation(Normalized(QuatXYZW(rotation.x, -rotation.y, -rotation.z, rotation.w)));
  transform.SetLocalScale(scale);
}

/// Animation finds objects by path, so siblings must differ in name.
std::string NameFor(const tinygltf::Node& node, int index, const Transform& parent) {
  // A slash would read as a step in a path, and a name of dots alone counts as none. If nodes 4
  // and 5 are siblings called "Wheel", the second becomes "Wheel_5".
  std::string name = Trim(node.name, ".").empty() ? fmt::format("Node{}", index) : Replace(node.name, "/", "_");
  while (parent.Find(name)) name += fmt::format("_{}", index);
  return name;
}

}  // namespace

// Keeps references into `decoded`, which must outlive the builder. `file_` has to stay the first
// member, since others are initialized from it.
Builder::Builder(Decoded& decoded)
    : file_(*decoded.file),
      readyMeshes_(decoded.meshes),
      materials_(file_, decoded.images),
      transforms_(file_.nodes.size()),
      paths_(file_.nodes.size()) {}

void Builder::Build(Ref<Transform> root) {
  for (const int node : TopNodes()) AddNode(node, root, "", 0);
  // A second pass, because a skin may name joints that come later in the tree.
  for (int node = 0; node < std::ssize(transforms_); ++node) {
    if (transforms_[node] && file_.nodes[node].mesh >= 0) AddRenderer(node);
  }
}

std::vector<int> Builder::TopNodes() const {
  // With no default scene the index is -1, which selects the first scene.
  if (!file_.scenes.empty()) return At(file_.scenes, std::max(file_.defaultScene, 0), "scene").nodes;
  // Without scenes, the top nodes are those that are nobody's child. Nodes that form a closed ring
  // have no top and are left out.
  std::set<int> children;
  for (const tinygltf::Node& node : file_.nodes) children.insert(node.children.begin(), node.children.end());
  std::vector<int> top;
  for (int node = 0; node < std::ssize(file_.nodes); ++node) {
    if (!children.contains(node)) top.push_back(node);
  }
  return top;
}

void Builder::AddNode(int index, Ref<Transform> parent, const std::string& parentPath, int depth) {
  const tinygltf::Node& node = At(file_.nodes, index, "node");
  // Stops cycles as well, because a node's transform is set before its children are visited.
  if (transforms_[index]) Fail("node {} has more than one parent", index);
  if (depth > kMaxDepth) Fail("the nodes are nested too deeply");

  const std::string name = NameFor(node, index, *parent);
  transforms_[index] = SceneObject::Create(name, parent)->GetTransform();
  // The root's name is not part of it: a top node is "Body", its child "Body/Wheel".
  paths_[index] = parentPath + name;
  Place(*transforms_[index], node);
  for (const int child : node.children) AddNode(child, transforms_[index], paths_[index] + "/", depth + 1);
}

void Builder::AddRenderer(int index) {
  const tinygltf::Node& node = file_.nodes[index];
  const Ref<Transform> transform = transforms_[index];
  const AssetRef<Mesh> mesh = GetMesh(node.mesh, node.skin);
  const size_t shapeCount = mesh->Data().blendShapes.size();
  if (node.skin < 0 && shapeCount == 0) {
    transform->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    transform->AddComponent<MeshRenderer>()->SetSharedMaterials(MaterialsOf(node.mesh));
    return;
  }

  const Ref<SkinnedMeshRenderer> renderer = transform->AddComponent<SkinnedMeshRenderer>();
  renderer->sharedMesh = mesh;
  renderer->SetSharedMaterials(MaterialsOf(node.mesh));
  // The node's own weights take the place of the mesh's. A weight of 0.25 is set as 25, and
  // weights beyond the last shape are ignored.
  const std::vector<double>& weights = node.weights.empty() ? file_.meshes[node.mesh].weights : node.weights;
  for (size_t i = 0; i < std::min(weights.size(), shapeCount); ++i) renderer->SetBlendShapeWeight(i, weights[i] * 100);

  if (node.skin < 0) return;
  const tinygltf::Skin& skin = file_.skins[node.skin];
  // A joint outside the scene adds a null bone, so that the bones after it keep their indexes.
  for (const int joint : skin.joints) renderer->bones.push_back(At(transforms_, joint, "node"));
  if (!skin.joints.empty())
    renderer->rootBone = At(transforms_, skin.skeleton < 0 ? skin.joints[0] : skin.skeleton, "node");
}

AssetRef<Mesh> Builder::GetMesh(int index, int skin) {
  // References into a `std::map` stay valid, so the new entry can be filled in below.
  AssetRef<Mesh>& mesh = meshes_[{index, skin}];
  if (mesh) return mesh;
  if (const auto ready = readyMeshes_.find({index, skin}); ready != readyMeshes_.end()) {
    // The data is moved out and the entry erased; later calls find the mesh in `meshes_`. Passing
    // the bounds marks the mesh as already checked.
    mesh = MakeAsset<Mesh>(std::move(ready->second.data), ready->second.bounds);
    readyMeshes_.erase(ready);
  } else {
    mesh = MakeAsset<Mesh>(ReadMesh(file_, index, skin));
  }
  mesh->SetName(file_.meshes[index].name.empty() ? fmt::format("Mesh{}", index) : file_.meshes[index].name);
  assets_.push_back(mesh);
  return mesh;
}

std::vector<AssetRef<Material>> Builder::MaterialsOf(int mesh) {
  std::vector<AssetRef<Material>> slots;
  for (const tinygltf::Primitive& primitive : file_.meshes[mesh].primitives) {
    // One slot for each primitive, in order, even where a material repeats; `assets_` lists it
    // once.
    const AssetRef<Asset> material = slots.emplace_back(materials_.Get(primitive.material));
    if (std::ranges::find(assets_, material) == assets_.end()) assets_.push_back(material);
  }
  return slots;
}

}  // namespace quorva::gltf
