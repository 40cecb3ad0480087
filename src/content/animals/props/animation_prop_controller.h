#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/behaviour.h"

namespace quorva::animals {

struct AnimationSettingData;
struct ChildRendererInfo;
struct PropInfo;

/// The props of an animal's motion sets, by the set's name. They are made once, on its bones, and hidden between
/// motions. Unknown names are harmless.
/// They go with the animal.
class AnimationPropController final : public Behaviour {
 public:
  /// Ignores a set that it knows.
  void Set_Animation(const AnimationSettingData& settingData);

  void Start_Animation(const std::string& animationName);

  /// Hides the props of the set started last, too.
  void End_Animation(const std::string& animationName);
  void Clear_Props();

  Ref<SceneObject> CreatePropObj(const PropInfo& info);

  /// A bone that the animal lacks is logged, and its entry is empty.
  std::vector<Ref<Transform>> GetBones(const std::vector<std::string>& boneNames) const;

 private:
  void Dress(const ChildRendererInfo& info, const AnimationSettingData& settingData);
  void SetPropsActive(const std::string& animationName, bool active);

  std::map<std::string, std::vector<Ref<SceneObject>>> propObjListByAnimKey;
  std::string previousAnimKey;

  QUORVA_DESCRIBE(AnimationPropController, Behaviour);
};

}  // namespace quorva::animals
