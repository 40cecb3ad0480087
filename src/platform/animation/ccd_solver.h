#pragma once

#include <vector>

#include "platform/animation/bone_override.h"
#include "platform/scene/behaviour.h"

namespace quorva {

/// Bends a chain of bones, on top of its animation, so that the last one comes as near to a target as it can (cyclic
/// coordinate descent, in late update). A chain of a head and a point ahead of it looks at a far target.
class CcdSolver final : public Behaviour {
 public:
  struct Bone {
    Ref<Transform> transform;
    float weight = 1;      ///< The share of its turn that it makes in each iteration.
    float maxAngle = 180;  ///< Degrees away from the animation.
    BoneOverride turn;

    QUORVA_DESCRIBE(Bone, void, Fields(transform, weight, maxAngle));
  };

  /// From 0, which leaves the animation as it is, to 1.
  float PositionWeight() const { return Clamp01(positionWeight_); }
  void SetPositionWeight(float weight) { positionWeight_ = weight; }

  std::vector<Bone> bones;  ///< From the root to the tip. With one absent, nothing is solved.
  Ref<Transform> target;
  int maxIterations = 4;

 private:
  void LateUpdate() override;
  void OnDisable() override { Undo(); }

  void Undo();
  void Swing(Bone& bone, Vec3 goal);

  float positionWeight_ = 1;

  QUORVA_DESCRIBE(CcdSolver, Behaviour, Fields(bones, target, positionWeight_, maxIterations),
                  Methods(SetPositionWeight));
};

}  // namespace quorva
