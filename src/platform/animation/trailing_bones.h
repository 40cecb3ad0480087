#pragma once

#include <vector>

#include "platform/animation/bone_override.h"
#include "platform/scene/behaviour.h"

namespace quorva {

/// Follow-through: while enabled, each bone of a chain lags behind the world rotation that it would have.
class TrailingBones : public Behaviour {
 public:
  std::vector<Ref<Transform>> bones;  ///< From the root to the tip.
  float lag;                          ///< Seconds in which a bone makes up about two thirds of the way.
  float maxAngle;                     ///< Degrees that one bone may fall behind.

 protected:
  TrailingBones(float lag, float maxAngle) : lag(lag), maxAngle(maxAngle) {}

 private:
  struct Trail {
    Ref<Transform> bone;
    Quat rotation;
    BoneOverride turn;
  };

  void OnEnable() final;
  void LateUpdate() final;
  void OnDisable() final { Undo(); }

  void Undo();

  std::vector<Trail> trails_;

  QUORVA_DESCRIBE(TrailingBones, Behaviour, Fields(bones, lag, maxAngle));
};

/// Stiff: the back bends into a turn.
class SpineAnimator final : public TrailingBones {
 public:
  SpineAnimator() : TrailingBones(0.05f, 12) {}

  QUORVA_DESCRIBE(SpineAnimator, TrailingBones);
};

/// Loose: the tail swings after the body.
class TailAnimator final : public TrailingBones {
 public:
  TailAnimator() : TrailingBones(0.1f, 40) {}

  QUORVA_DESCRIBE(TailAnimator, TrailingBones);
};

}  // namespace quorva
