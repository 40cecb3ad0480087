/*
 * Builds a performer from a template and finds what its owners later animate or light: the
 * hologram's material, the shadow's material and the scene light. A missing template or performer
 * component is an error, while the material look-ups answer null and the light is left alone when
 * something is absent.
 */
#include "content/volumetric/flow/performer_placement.h"

#include "content/volumetric/staging/staged_performer.h"
#include "platform/render/mesh_renderer.h"

namespace quorva::volumetric {

Ref<QuorvaAR4DCustom> InstantiatePerformer(const AssetRef<Template>& performerTemplate, Ref<Transform> parent) {
  if (!performerTemplate) Fail("the performer's template is missing");
  const Ref<SceneObject> object = Instantiate(performerTemplate, parent);
  object->SetName(AssetRef<Asset>(performerTemplate)->Name());
  const Ref<QuorvaAR4DCustom> performer = object->GetComponent<QuorvaAR4DCustom>();
  if (!performer) {
    // The copy already hangs in the scene here and the caller will get no reference to it, so it
    // has to go before the failure is raised.
    Destroy(object);
    Fail("the template {} carries no performer", object->Name());
  }
  return performer;
}

AssetRef<Material> HologramMaterial(const Ref<QuorvaAR4DCustom>& performer) {
  const Ref<MeshRenderer> renderer = performer ? performer->GetMeshRender() : nullptr;
  return renderer ? renderer->OwnMaterial() : nullptr;
}

AssetRef<Material> ShadowMaterialOf(const Ref<QuorvaAR4DCustom>& performer) {
  if (!performer || performer->GetTransform()->ChildCount() == 0) return nullptr;
  const Ref<MeshRenderer> renderer = performer->GetTransform()->Child(0)->GetComponent<MeshRenderer>();
  return renderer ? renderer->OwnMaterial() : nullptr;
}

void AimLight(const Ref<SceneObject>& light, const Ref<QuorvaAR4DCustom>& performer) {
  if (!light || !performer) return;
  const Ref<Transform> transform = light->GetTransform();
  transform->SetWorldPose(performer->GetTransform()->WorldPose());
  // The turn is added to the pose just copied, so it must come second.
  transform->Rotate(Vec3(45, 15, 0));
  light->SetActive(true);
}

}  // namespace quorva::volumetric
