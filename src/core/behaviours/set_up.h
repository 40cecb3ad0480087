#pragma once

#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/scene/behaviour.h"

namespace quorva {
class AnimatorController;
}

/// Components that make one change to their object, by themselves or when an authored event asks.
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

/// Adds a collider of its object's mesh.
class SpownMeshCollider final : public Behaviour {
  void Start() override;

  QUORVA_DESCRIBE(SpownMeshCollider, Behaviour);
};

/// Has the main camera render a depth texture.
class EnableDepthTexture final : public Behaviour {
  void Start() override;

  QUORVA_DESCRIBE(EnableDepthTexture, Behaviour);
};

/// On waking, destroys the listed components and itself.
class DestroyComponent final : public Behaviour {
  void Awake() override;

  std::vector<Ref<Component>> components;

  QUORVA_DESCRIBE(DestroyComponent, Behaviour, Fields(components));
};

/// Marks a component that keeps a quad filling the screen.
class IScreenFitQuad {
 public:
  virtual ~IScreenFitQuad() = default;
};

/// On waking, destroys the screen-fitting component beside it and itself.
class DestroyScreenFitQuad final : public Behaviour {
  void Awake() override;

  QUORVA_DESCRIBE(DestroyScreenFitQuad, Behaviour);
};

}  // namespace quorva::core
