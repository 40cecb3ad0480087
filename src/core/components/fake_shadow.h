#pragma once

#include "platform/scene/behaviour.h"

namespace quorva::core {

/// Keeps a flat shadow on its parent's floor, under a moving object.
class FakeShadow final : public Behaviour {
  void Awake() override;
  void Update() override;
  void Follow();

  Ref<Transform> followTransform;
  Ref<Transform> ScaleTransform;  ///< Optional: the shadow grows with it.
  Vec3 originDist;
  Vec3 originScale;

  QUORVA_DESCRIBE(FakeShadow, Behaviour, Fields(followTransform, ScaleTransform));
};

}  // namespace quorva::core
