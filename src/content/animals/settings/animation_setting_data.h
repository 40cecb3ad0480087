#pragma once

#include <string>
#include <vector>

#include "content/animals/settings/effect_data.h"
#include "content/animals/settings/prop_info.h"
#include "core/behaviour/vop_data_property.h"
#include "platform/animation/animator.h"

/// An animal's motions, as packages author them.
namespace quorva::animals {

QUORVA_ENUM(ParamConditionMode, NotNumType, Greater, Less, Equals, NotEqual);

/// A value for one of the animator's parameters.
template <class T>
struct AnimationParam {
  ParamConditionMode conditionMode = ParamConditionMode::NotNumType;
  std::string name;
  T value{};

  QUORVA_DESCRIBE(AnimationParam, void, Fields(conditionMode, name, value));
};

using FloatParam = AnimationParam<float>;
using IntParam = AnimationParam<float>;
using BoolParam = AnimationParam<bool>;

struct AnimationParamDatas {
  /// With `NotEqual`, a float is written as 1 and an integer as 0. Integers are cut toward zero.
  void WriteTo(Animator& animator) const;

  std::vector<FloatParam> floatParams;
  std::vector<IntParam> intParams;
  std::vector<BoolParam> boolParams;

  QUORVA_DESCRIBE(AnimationParamDatas, void, Fields(floatParams, intParams, boolParams));
};

/// One clip of a motion.
struct AnimationInfo {
  /// "wave_Wave": what the clip's effects and sound are filed under.
  std::string Key(const std::string& motionName) const;

  /// Seconds; 0 without a clip.
  float Length() const { return animationClip ? animationClip->Length() : 0; }

  std::string clipName;  ///< The slot: the name of the base controller's clip that this one replaces.
  bool IsUseIK = false;  ///< Whether the animal keeps looking at the user meanwhile.
  AssetRef<AnimationClip> animationClip;
  AssetRef<AudioClip> audioClip;
  std::vector<AnimationEffectData> effectDatas;

  QUORVA_DESCRIBE(AnimationInfo, void, Fields(clipName, IsUseIK, animationClip, audioClip, effectDatas));
};

struct ChildAnimationInfo {
  std::vector<AnimationInfo> animationInfos;
  AnimationParamDatas startParamDatas;  ///< Not read.

  QUORVA_DESCRIBE(ChildAnimationInfo, void, Fields(animationInfos, startParamDatas));
};

/// A motion, or motion set: clips, and the parameters that lead the animator into and out of their slots.
struct AnimationSettingData {
  /// Whether it plays until it is ended.
  bool Loops() const { return !animationInfos.empty() && animationInfos.front().clipName == "LoopAnim"; }

  std::string nodeId;                         ///< The motion node that was selected last.
  std::string name;                           ///< Unique for an animal.
  bool isTrigger = false;                     ///< It may be played at random, and the animal stands still for it.
  bool isDefault = false;                     ///< Not read.
  std::vector<AnimationInfo> animationInfos;  ///< It starts with the first and ends with the last.
  std::vector<ChildAnimationInfo> childAnimationInfos;  ///< Further clips, for those slots that the controller has.
  std::vector<PropInfo> propObjInfos;
  core::DictionaryOfStringTexture propTextureList;
  AnimationParamDatas startParamDatas;
  AnimationParamDatas endParamDats;

  QUORVA_DESCRIBE(AnimationSettingData, void,
                  Fields(nodeId, name, isTrigger, isDefault, animationInfos, childAnimationInfos, propObjInfos,
                         propTextureList, startParamDatas, endParamDats));
};

/// Shared, so that a new `nodeId` reaches the animal that plays the motion.
using MotionList = std::vector<Shared<AnimationSettingData>>;

/// Tagged "AnimalAnimation". An object named "pet_wave_01.vop" selects its motion "wave".
class AnimalAnimationVOPProperty final : public core::VOPDataProperty<MotionList> {
 public:
  void SetVOPTag(std::string tag) { VOPTag = std::move(tag); }
  void SetVersion(std::string version) { Version = std::move(version); }

  QUORVA_DESCRIBE(AnimalAnimationVOPProperty, VOPDataProperty);
};

struct BaseAnimatorProperty {
  AssetRef<AnimatorController> animatorController;

  QUORVA_DESCRIBE(BaseAnimatorProperty, void, Fields(animatorController));
};

/// Tagged "BaseAnimator".
class BaseAnimatorVOPProperty final : public core::VOPDataProperty<BaseAnimatorProperty> {
 public:
  void SetTag(std::string tag) { VOPTag = std::move(tag); }
  void SetVersion(std::string version) { Version = std::move(version); }

  QUORVA_DESCRIBE(BaseAnimatorVOPProperty, VOPDataProperty);
};

/// For authoring; nothing reads it.
class AnimalAnimationProperty final : public Asset {
 public:
  std::vector<AnimationSettingData> animationSettingDatas;

  QUORVA_DESCRIBE(AnimalAnimationProperty, Asset, Fields(animationSettingDatas));
};

/// For authoring; nothing reads it.
class ExtraAnimationProperty final : public Asset {
 public:
  EAnimalType animalType{};
  std::string animationKey;
  std::string animationName;
  AssetRef<AnimationClip> animationClip;
  std::vector<std::string> propKeyList;

  QUORVA_DESCRIBE(ExtraAnimationProperty, Asset,
                  Fields(animalType, animationKey, animationName, animationClip, propKeyList));
};

}  // namespace quorva::animals
