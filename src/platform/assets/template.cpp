/*
 * Hands a finished tree and its layers to a template, and copies a scene's tree into the running
 * scene.
 */
#include "platform/assets/template.h"

#include "platform/scene/scene.h"

namespace quorva {

void Template::Adopt(Ref<SceneObject> root, LayerLease layers) {
  DestroyImmediate(std::exchange(root_, root));
  layers_ = std::move(layers);
  SetName(root->Name());
}

std::vector<Ref<SceneObject>> LoadScene(const AssetRef<SceneAsset>& scene, SceneLoad mode) {
  // Copied before anything is destroyed, so a failure here leaves the running scene as it was.
  const Ref<SceneObject> copy = scene->Root()->CopyDormant();
  if (mode == SceneLoad::Replace) {
    for (const Ref<SceneObject> root : Scene::Current().Roots()) {
      if (root && !root->IsPersistent()) DestroyImmediate(root);
    }
  }
  return copy->EnterChildrenAsRoots();
}

}  // namespace quorva
