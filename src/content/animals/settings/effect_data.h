#pragma once

#include <string>
#include <vector>

#include "content/animals/animal_type.h"
#include "platform/assets/asset_reference.h"
#include "platform/assets/template.h"

/// Where an animal's particle effects go, as packages author it. Angles are Euler degrees.
namespace quorva::animals {

/// One effect of a clip.
struct AnimationEffectData {
  AssetRef<Template> effectPrefab;
  std::string parentName;  ///< A bone; empty means "Effect_Parent".
  Vec3 localPosition;
  Vec3 localEulerAngles;
  Vec3 localScale{1};

  QUORVA_DESCRIBE(AnimationEffectData, void,
                  Fields(effectPrefab, parentName, localPosition, localEulerAngles, localScale));
};

/// One effect of an animal, on an attachment point that is made for it.
struct EffectData {
  std::string animationKey;
  std::string animalBoneName;  ///< A piece of the name of the bone that gets the point; empty means the root.
  std::string parentName;      ///< The point's name.
  Vec3 virtualBonePose;
  Vec3 virtualBoneRot;
  float virtualBoneScale = 0;  ///< 0 leaves the point's scale alone.
  std::string effectKey;       ///< In the `AnimalEffectProperty` of the animal's type.
  Vec3 localPosition;
  Vec3 localRotation;
  Vec3 localScale{1};

  QUORVA_DESCRIBE(EffectData, void,
                  Fields(animationKey, animalBoneName, parentName, virtualBonePose, virtualBoneRot, virtualBoneScale,
                         effectKey, localPosition, localRotation, localScale));
};

/// An animal type's effects: an asset, authored as a data file; `AssetRef`s share it.
class EffectDatas final : public Asset {
 public:
  EAnimalType AnimalType{};
  std::vector<EffectData> Effects;

  QUORVA_DESCRIBE(EffectDatas, Asset, Fields(AnimalType, Effects));
};

struct EffectInfo {
  std::string EffectKey;
  AssetRef<Template> ParticleEffect;

  QUORVA_DESCRIBE(EffectInfo, void, Fields(EffectKey, ParticleEffect));
};

/// The effect templates of one type of animal.
class AnimalEffectProperty final : public Asset {
 public:
  EAnimalType AnimalType{};
  std::vector<EffectInfo> Effects;

  QUORVA_DESCRIBE(AnimalEffectProperty, Asset, Fields(AnimalType, Effects));
};

struct EffectAssetReference {
  AssetReference Asset;  ///< To an `AnimalEffectProperty`.
  EAnimalType AnimalType{};

  QUORVA_DESCRIBE(EffectAssetReference, void, Fields(Asset, AnimalType));
};

}  // namespace quorva::animals
