#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/behaviour.h"

namespace quorva {
class ParticleSystem;
}

namespace quorva::animals {

struct AnimationInfo;

/// The particle effects of an animal's clips, by animation key. They are made once, on its bones, and kept inactive
/// between clips. Unknown keys are harmless.
/// They go with the animal.
class AnimationEffectController final : public Behaviour {
 public:
  void Set_Animation(const std::string& animKey, const AnimationInfo& animationInfo);

  /// Clears all other effects first.
  void Start_Animation(const std::string& animKey);
  void End_Animation(const std::string& animKey);
  void Clear_Effect();
  void OnNativeApplicationPause(bool isPause);

 private:
  std::map<std::string, std::vector<Ref<ParticleSystem>>> effectObjByAnimKey;
  std::string currentAnim;

  QUORVA_DESCRIBE(AnimationEffectController, Behaviour);
};

}  // namespace quorva::animals
