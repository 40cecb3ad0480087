#pragma once

#include <string>

#include "platform/assets/asset.h"
#include "platform/scene/behaviour.h"

namespace quorva {
class AnimatorController;
}

/// Components that change the object at or under them that an authored name picks, when an event asks.
namespace quorva::core {

/// Gives an animator to the first object at or under it whose name contains `targetName`.
class TargetFindAddAnimator final : public Component {
 public:
  void AddAnimator();

 private:
  AssetRef<AnimatorController> animatorController;
  std::string targetName;

  QUORVA_DESCRIBE(TargetFindAddAnimator, Component, Fields(animatorController, targetName), Methods(AddAnimator));
};

/// Tweens the scale of the object at or under it that is named `targetName`.
class TargetFindScaler final : public Component {
 public:
  void Scaling(float endValue);

 private:
  float duration = 0.05f;
  std::string targetName;

  QUORVA_DESCRIBE(TargetFindScaler, Component, Fields(duration, targetName), Methods(Scaling));
};

}  // namespace quorva::core
