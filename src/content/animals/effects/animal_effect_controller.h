#pragma once

#include "content/animals/settings/effect_data.h"
#include "platform/render/particle_system.h"

namespace quorva::animals {

/// Particle systems by animation key.
using EffectTable = OrderedMap<std::string, std::vector<Ref<ParticleSystem>>>;

/// Builds an animal's effects from the templates of its type, which are loaded when they are needed.
/// The effects that it makes are children of the animal's bones, and go with the animal.
class AnimalEffectData final : public Component {
 public:
  /// The effects are inactive. An entry without an attachment point or a template is logged and left out.
  TaskOf<EffectTable> EffectSettingStream(EAnimalType animalType, AssetRef<EffectDatas> effectDatas,
                                          Ref<Transform> animalTransform);

  /// Makes the attachment points that do not exist, and returns only those.
  static std::vector<Ref<Transform>> Create_EffectParentBone(const EffectDatas& effectDatas,
                                                             Ref<Transform> animalTransform);
  /// False if the type has no such effect.
  TaskOf<Ref<SceneObject>> Instantiate_AnimalEffect(EAnimalType animalType, std::string key, Ref<Transform> parent);

 private:
  std::vector<EffectAssetReference> EffectAssetRef;

  QUORVA_DESCRIBE(AnimalEffectData, Component, Fields(EffectAssetRef));
};

/// What an animal's clips can call by event: its intro balloons, and the effects of a table.
/// Its intro balloon is made once, under the animal's spine, and goes with the animal.
class AnimalEffectController final : public Behaviour {
 public:
  void Start_IntroBalloon();
  void Stop_IntroBalloon();

  /// An unknown key changes nothing.
  void StartEffect(const std::string& animationKey);
  void Start_AnimationEffect(const std::string& animationKey) { StartEffect(animationKey); }
  void StopEffect(const std::string& animationKey);
  void StopAllEffect();

  Ref<Transform> AnimalTransform;
  AssetRef<EffectDatas> EffectInfo;
  EffectTable particles_Dic;  ///< Empty unless its owner fills it, as from an `AnimalEffectData`.

 private:
  void Start() override { CallAfter(0, {this, &AnimalEffectController::Create_IntroBalloon}); }
  void Create_IntroBalloon();

  AssetRef<Template> BalloonPrefab;
  Ref<SceneObject> m_CurrentBalloon;
  std::vector<Ref<ParticleSystem>> activateParticles;

  QUORVA_DESCRIBE(AnimalEffectController, Behaviour, Fields(AnimalTransform, EffectInfo, BalloonPrefab),
                  Methods(Start_IntroBalloon, Stop_IntroBalloon, StartEffect, Start_AnimationEffect, StopEffect,
                          StopAllEffect));
};

}  // namespace quorva::animals
