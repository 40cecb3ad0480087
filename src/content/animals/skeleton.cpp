/*
 * Searches an animal's hierarchy for bones and for places to hang things on.
 */
#include "content/animals/skeleton.h"

#include "core/util/bones.h"
#include "platform/render/renderer.h"

namespace quorva::animals {

Ref<Transform> FindBoneBelow(Ref<Transform> root, const std::function<bool(std::string_view name)>& fits) {
  for (const Ref<Transform> child : root->Children()) {
    // The root itself is not tested. A child with a renderer is passed over, but the search still
    // goes on below it.
    if (fits(child->Name()) && !child->GetComponent<Renderer>()) return child;
    if (const Ref<Transform> bone = FindBoneBelow(child, fits)) return bone;
  }
  return nullptr;
}

Ref<Transform> FindOrMakeMount(Ref<Transform> root, const std::string& name, const std::string& fallback) {
  const Ref<Transform> found = core::UtilFunctions::RecursiveFindBoneEqual(root, name.empty() ? fallback : name);
  // A given name that is not found leads straight to a new child, without a search for `fallback`.
  return found ? found : SceneObject::Create(fallback, root)->GetTransform();
}

}  // namespace quorva::animals
