#pragma once

#include <vector>

#include "platform/assets/asset.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/layer_lease.h"

namespace quorva {

/// A dormant tree of objects from which copies are made. Its components can be read and changed, and never wake.
/// As JSON it is its root object; every key is optional:
///
///     {
///       "name": "Pet", "tag": "Animal", "active": true,
///       "layer": "UI",                       // for its children too, unless they say otherwise
///       "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
///       "template": "models/pet.glb",        // starts as a copy of that template or model
///       "components": [
///         {"$type": "FaceTarget", "target": "Head", "enabled": false}  // amends one that the copy has already
///       ],
///       "children": [
///         {"name": "Shadow"},
///         {"find": "Head", "components": []} // amends that descendant, and makes none
///       ]
///     }
///
/// A `Ref` field names an object of the same file: "Head" or "Neck/Head" if that is unambiguous, or "." , "./Child"
/// and "../Sibling" from its own. It gets the object or its first component that fits; "Head:Light" picks the class.
class Template : public Asset {
 public:
  Template() = default;

  /// Takes over a dormant root.
  explicit Template(Ref<SceneObject> root) { Adopt(root); }
  ~Template() override { DestroyImmediate(root_); }

  /// Takes over a dormant root, and the layers that its file named first, which it gives back when it goes.
  void Adopt(Ref<SceneObject> root, LayerLease layers = {});
  Ref<SceneObject> Root() const { return root_; }

 protected:
  void OnDestroy() override {
    DestroyImmediate(root_);
    layers_.Release();
  }

 private:
  Ref<SceneObject> root_;
  LayerLease layers_;

  QUORVA_DESCRIBE(Template, Asset);
};

inline Ref<SceneObject> Instantiate(const AssetRef<Template>& original, Ref<Transform> parent = {}) {
  return Instantiate(original->Root(), parent);
}

inline Ref<SceneObject> Instantiate(const AssetRef<Template>& original, const Pose& worldPose,
                                    Ref<Transform> parent = {}) {
  return Instantiate(original->Root(), worldPose, parent);
}

/// A template whose "children" are the roots of a scene: {"$type": "SceneAsset", "children": [...]}.
class SceneAsset final : public Template {
  QUORVA_DESCRIBE(SceneAsset, Template);
};

enum class SceneLoad {
  Add,
  Replace,  ///< First destroys every root that is not persistent.
};

/// Puts a copy of the scene's roots, under their own names, into the running scene. All are in place before the
/// first wakes, and they wake in the order of the file.
std::vector<Ref<SceneObject>> LoadScene(const AssetRef<SceneAsset>& scene, SceneLoad mode = SceneLoad::Add);

}  // namespace quorva
