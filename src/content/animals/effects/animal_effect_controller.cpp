/*
 * Builds particle effects on an animal's bones and plays them by animation key. AnimalEffectData
 * first creates the attachment points, then loads and places one effect after another, and returns
 * a table from animation key to particle systems. AnimalEffectController plays and stops the
 * systems in its own table and lists the started ones, so that all of them can be stopped without
 * knowing their keys. It also holds one intro balloon, made once and then shown or hidden.
 */
#include "content/animals/effects/animal_effect_controller.h"

#include <algorithm>

#include "content/animals/effects/balloons.h"
#include "core/logging/dev_tool.h"
#include "platform/base/log.h"

namespace quorva::animals {

using core::DevTool::FindDeepChildByContain;

// The asset reference is taken by value because the coroutine's frame must hold it across each
// co_await; `data` refers into it.
TaskOf<EffectTable> AnimalEffectData::EffectSettingStream(EAnimalType animalType, AssetRef<EffectDatas> effectDatas,
                                                          Ref<Transform> animalTransform) {
  const std::vector<Ref<Transform>> points = Create_EffectParentBone(*effectDatas, animalTransform);
  EffectTable table;
  for (const EffectData& data : effectDatas->Effects) {
    const auto point = std::ranges::find(points, data.parentName, [](Ref<Transform> one) { return one->Name(); });
    if (point == points.end()) {
      LogInfo("parent null");
      continue;
    }
    const Ref<SceneObject> effect = co_await Instantiate_AnimalEffect(animalType, data.effectKey, *point);
    // Kept inactive until StartEffect asks for it.
    if (effect) effect->SetActive(false);
    if (!effect || !effect->GetComponent<ParticleSystem>()) {
      LogInfo("particle null");
      continue;
    }
    effect->GetTransform()->SetLocalPosition(data.localPosition);
    effect->GetTransform()->SetLocalEulerAngles(data.localRotation);
    effect->GetTransform()->SetLocalScale(data.localScale);
    // Effects that share an animation key gather in one list and start together.
    table[data.animationKey].push_back(effect->GetComponent<ParticleSystem>());
  }
  co_return table;
}

std::vector<Ref<Transform>> AnimalEffectData::Create_EffectParentBone(const EffectDatas& effectDatas,
                                                                      Ref<Transform> animalTransform) {
  std::vector<Ref<Transform>> points;
  for (const EffectData& data : effectDatas.Effects) {
    const Ref<Transform> named = FindDeepChildByContain(animalTransform, data.animalBoneName);
    const Ref<Transform> bone = named ? named : animalTransform;
    // Several effects may name the same point: the first creates it, the later ones find it here
    // and are matched to it by name afterwards.
    if (FindDeepChildByContain(bone, data.parentName)) continue;
    const Ref<Transform> point = points.emplace_back(SceneObject::Create(data.parentName, bone)->GetTransform());
    point->SetLocalPosition(data.virtualBonePose);
    point->SetLocalEulerAngles(data.virtualBoneRot);
    // Zero counts as not set and leaves the new point's scale alone; applied, it would shrink the
    // effect below it to nothing.
    if (data.virtualBoneScale != 0) point->SetLocalScale(Vec3(data.virtualBoneScale));
  }
  return points;
}

// Gives null if the animal has no asset reference, the asset doesn't load, or the key has no
// prefab; the caller then skips that effect and goes on with the next.
TaskOf<Ref<SceneObject>> AnimalEffectData::Instantiate_AnimalEffect(EAnimalType animalType, std::string key,
                                                                    Ref<Transform> parent) {
  const auto reference = std::ranges::find(EffectAssetRef, animalType, &EffectAssetReference::AnimalType);
  if (reference == EffectAssetRef.end()) co_return nullptr;
  const AssetRef<AnimalEffectProperty> property = co_await reference->Asset.LoadAsync<AnimalEffectProperty>();
  if (!property) co_return nullptr;
  const auto info = std::ranges::find(property->Effects, key, &EffectInfo::EffectKey);
  if (info == property->Effects.end() || !info->ParticleEffect) co_return nullptr;
  co_return Instantiate(info->ParticleEffect, parent);
}

void AnimalEffectController::Create_IntroBalloon() {
  // A second call keeps the existing balloon, so repeated intros share one object.
  if (m_CurrentBalloon || !BalloonPrefab) return;
  m_CurrentBalloon = Instantiate(BalloonPrefab, core::DevTool::FindDeepChildByEqual(GetTransform(), "Bip001 Spine1"));
  m_CurrentBalloon->SetActive(false);
}

void AnimalEffectController::Start_IntroBalloon() {
  if (!m_CurrentBalloon) return;
  m_CurrentBalloon->SetActive(true);
  m_CurrentBalloon->GetComponent<BalloonController>()->PopAllBalloons();
}

void AnimalEffectController::Stop_IntroBalloon() {
  if (m_CurrentBalloon) m_CurrentBalloon->SetActive(false);
}

void AnimalEffectController::StartEffect(const std::string& animationKey) {
  if (!particles_Dic.Contains(animationKey)) return;
  for (const Ref<ParticleSystem> system : particles_Dic.At(animationKey)) {
    system->Owner()->SetActive(true);
    system->Play();
    // Starting a key twice lists its systems twice. StopEffect's std::erase removes every equal
    // entry, so one stop clears both.
    activateParticles.push_back(system);
  }
}

void AnimalEffectController::StopEffect(const std::string& animationKey) {
  if (!particles_Dic.Contains(animationKey)) return;
  for (const Ref<ParticleSystem> system : particles_Dic.At(animationKey)) {
    // The object stays active here, whereas StopAllEffect also deactivates it. Once erased from
    // the list, the system is no longer reached by StopAllEffect until it is started again.
    system->Stop();
    std::erase(activateParticles, system);
  }
}

void AnimalEffectController::StopAllEffect() {
  for (const Ref<ParticleSystem> system : std::exchange(activateParticles, {})) {
    system->Stop();
    system->Owner()->SetActive(false);
  }
}

}  // namespace quorva::animals
