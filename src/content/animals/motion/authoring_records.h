/*
 * Three components made up of data alone: their settings are declared as members and listed again
 * in each class's description, and no method reads or changes them.
 */
#pragma once

#include "content/animals/settings/animation_setting_data.h"
#include "platform/animation/animator.h"

/// Components that authoring tools leave on models. They load, and do nothing.
namespace quorva::animals {

class AnimationDataExporter final : public Component {
  // The braces start the enum at its zero value; without them it would be indeterminate in a
  // default-initialized object.
  EAnimalType animalType{};
  AssetRef<AnimatorController> targetAnimatorController;
  AssetRef<AnimatorController> emptyController;
  std::vector<AnimationSettingData> animationSettingDataList;
  std::string destFolderPath;

  // The description names the members one by one, so renaming a member means changing its entry
  // here too.
  QUORVA_DESCRIBE(AnimationDataExporter, Component,
                  Fields(animalType, targetAnimatorController, emptyController, animationSettingDataList,
                         destFolderPath));
};

class PropAnimDataExporter final : public Component {
  EAnimalType animationType{};
  std::vector<AssetRef<AnimalAnimationVOPProperty>> convertTargetAnimVopList;
  std::string originAssetFolderPath;
  std::string destFolderPath;

  QUORVA_DESCRIBE(PropAnimDataExporter, Component,
                  Fields(animationType, convertTargetAnimVopList, originAssetFolderPath, destFolderPath));
};

class QuadAnimationMoveData final : public Component {
  Vec2 MoveData;

  QUORVA_DESCRIBE(QuadAnimationMoveData, Component, Fields(MoveData));
};

}  // namespace quorva::animals
