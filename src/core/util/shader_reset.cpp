/*
 * Looks up the shader of each material again by its name, for renderers in the object's hierarchy,
 * inactive ones included.
 */
#include "core/util/shader_reset.h"

#include "platform/render/renderer.h"

namespace quorva::core::UtilFunctions {

void ShaderReSetting(Ref<SceneObject> targetObject) {
  for (const Ref<Renderer> renderer : targetObject->GetComponentsInChildren<Renderer>(Inactive::Include)) {
    for (const AssetRef<Material>& material : renderer->OwnMaterials()) {
      if (material && material->shader) material->shader = Shader::Find(material->shader->Name());
    }
  }
}

}  // namespace quorva::core::UtilFunctions
