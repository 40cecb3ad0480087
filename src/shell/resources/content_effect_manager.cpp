/*
 * Takes a table of effect prefabs from a package and spawns copies from it by name. The table has
 * to arrive through `ContentMainVOPConvert` first; until then `PlayVFX` finds no name and returns
 * null. Pause and timed destruction are left to the `Game_Effect` added to each copy.
 */
#include "shell/resources/content_effect_manager.h"

#include "core/behaviour/singleton.h"
#include "shell/resources/game_effect.h"

namespace quorva::shell {
namespace {

constexpr std::string_view EFFECT_VOP_TAG = "CONTENT_EFFECT";

}  // namespace

void ContentEffectManager::Awake() { core::ClaimInstance(Instance, this); }

void ContentEffectManager::ContentMainVOPConvert(const std::string&, const std::string&,
                                                 const AssetRef<core::IVOPDataProperty>& vop) {
  const auto effects = vop.As<ContentEffectVOPProperty>();
  // Another type or tag leaves the present table alone; a match replaces it whole, without
  // merging.
  if (effects && effects->VOPTag == EFFECT_VOP_TAG) effectPrefabDict = effects->m_VOPData.effectPrefabDict;
}

Ref<SceneObject> ContentEffectManager::PlayVFX(const std::string& name, Vec3 position, bool autoDestroy,
                                               Ref<Transform> parent, bool useParentPos) {
  if (!effectPrefabDict.Contains(name)) {
    LogError("is not contains effect name - {}", name);
    return nullptr;
  }
  const Ref<SceneObject> effect = Instantiate(effectPrefabDict.At(name), parent ? parent : GetTransform());
  effect->SetName(name + "_Effect");
  // Without `useParentPos` the `position` is ignored, and the copy stays where `Instantiate` put
  // it.
  if (useParentPos) effect->GetTransform()->SetPosition(position);
  effect->AddComponent<Game_Effect>()->SetAutoDestroy(autoDestroy);
  effect->GetComponentInChildren<ParticleSystem>()->Play();
  return effect;
}

}  // namespace quorva::shell
