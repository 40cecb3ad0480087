/*
 * Solves the chain afresh each late update, starting from the animated pose. Every joint but the
 * tip swings towards the goal, and the result is then blended by the position weight.
 */
#include "platform/animation/ccd_solver.h"

#include <algorithm>

namespace quorva {

void CcdSolver::LateUpdate() {
  constexpr int kMostIterations = 100;
  // Comes before the early return, so losing the target also gives the animated pose back.
  Undo();
  const bool whole = std::ranges::all_of(bones, [](const Bone& bone) { return static_cast<bool>(bone.transform); });
  if (!target || !whole || bones.size() < 2 || PositionWeight() == 0) return;

  const Vec3 goal = target->Position();
  const std::span joints(bones.begin(), bones.end() - 1);
  for (int iteration = 0; iteration < std::min(maxIterations, kMostIterations); ++iteration) {
    // Runs from the joint next to the tip down to the root.
    for (auto joint = joints.rbegin(); joint != joints.rend(); ++joint) Swing(*joint, goal);
  }
  for (Bone& joint : joints) {
    Transform& transform = *joint.transform;
    joint.turn.Set(transform, Slerp(joint.turn.Animated(transform), transform.LocalRotation(), PositionWeight()));
  }
}

void CcdSolver::Undo() {
  for (Bone& bone : bones) {
    if (bone.transform) bone.turn.Undo(*bone.transform);
  }
}

void CcdSolver::Swing(Bone& bone, Vec3 goal) {
  Transform& transform = *bone.transform;
  const auto direction = [&](Vec3 point) { return transform.InverseTransformDirection(point - transform.Position()); };
  const Quat swing = FromToRotation(direction(bones.back().transform->Position()), direction(goal));
  const Quat wanted = transform.LocalRotation() * Slerp(Quat(), swing, bone.weight);
  // The limit is measured from the animated rotation, so repeated iterations cannot add up to more
  // than maxAngle.
  bone.turn.Set(transform, RotateTowards(bone.turn.Animated(transform), wanted, bone.maxAngle));
}

}  // namespace quorva
