#pragma once

#include "platform/scene/behaviour.h"

namespace quorva {
class TrailRenderer;
}

/// Behaviours that make their object follow something else.
namespace quorva::core {

/// Keeps turning, about the vertical, toward the AR camera or else the main one.
class Billboarding final : public Behaviour {
 public:
  void StartRotate();
  void StopRotate();

 private:
  void Start() override;
  void OnDisable() override { IsLoop = false; }
  Task KeepAiming();

  /// Shared: when one billboard stops, all do, until each is started again.
  static inline bool IsLoop = true;
  double mNextT = 0;

  QUORVA_DESCRIBE(Billboarding, Behaviour, Methods(StartRotate, StopRotate));
};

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

/// Follows a target's pose, as far below it as it was at the start.
class TargetTrackingWithYOffset final : public Behaviour {
 public:
  void StartTracking(Ref<Transform> newTarget);

 private:
  void Awake() override;
  void Update() override;
  Vec3 TargetInParentSpace() const;

  Ref<Transform> target;
  float yOffset = 1.248f;
  bool isStart = false;

  QUORVA_DESCRIBE(TargetTrackingWithYOffset, Behaviour, Fields(target, yOffset), Methods(StartTracking));
};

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
