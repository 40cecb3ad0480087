#pragma once

#include "platform/assets/template.h"

namespace quorva {
class Material;
}

namespace quorva::volumetric {

class QuorvaAR4DCustom;

/// What the two volumetric contents do alike with their performer.

/// A copy of the template under `parent`, named like the template itself; throws when its root is no performer. The
/// copy belongs to the scene under `parent`, and the caller destroys it.
Ref<QuorvaAR4DCustom> InstantiatePerformer(const AssetRef<Template>& performerTemplate, Ref<Transform> parent);
/// The renderer's own material: the hologram, with its "_Value".
AssetRef<Material> HologramMaterial(const Ref<QuorvaAR4DCustom>& performer);
/// The own material of the renderer on the performer's first child.
AssetRef<Material> ShadowMaterialOf(const Ref<QuorvaAR4DCustom>& performer);
/// Puts the light where the performer stands, turned by (45, 15, 0) degrees in its own space, and switches it on.
void AimLight(const Ref<SceneObject>& light, const Ref<QuorvaAR4DCustom>& performer);

}  // namespace quorva::volumetric
