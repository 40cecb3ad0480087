#pragma once

#include "platform/scene/behaviour.h"

namespace quorva {
class TrailRenderer;
}

namespace quorva::core {

/// Marks the component at the root of a summoned animal.
class ISummonedAnimal {
 public:
  virtual ~ISummonedAnimal() = default;
};

/// Scales a trail's width with the summoned animal that it belongs to.
class TrailRenderSize final : public Behaviour {
  void Awake() override;
  void Update() override;

  Ref<TrailRenderer> trailRenderer;
  Ref<Transform> target;
  float startWidth = 0;

  QUORVA_DESCRIBE(TrailRenderSize, Behaviour, Fields(trailRenderer));
};

}  // namespace quorva::core
