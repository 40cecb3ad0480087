/*
 * Each late update first undoes its last turn, so that lag does not build on itself, then eases
 * the stored world rotation toward the animated one.
 */
#include "platform/animation/trailing_bones.h"

namespace quorva {

void TrailingBones::OnEnable() {
  trails_.clear();
  for (const Ref<Transform> bone : bones) {
    if (bone) trails_.push_back({bone, bone->Rotation()});
  }
}

void TrailingBones::LateUpdate() {
  Undo();
  // The share of the gap left: about 0.37 after `lag` seconds, whatever the frame rate.
  const float remaining = lag > 0 ? std::exp(-Time::Delta() / lag) : 0;
  for (Trail& trail : trails_) {
    if (!trail.bone) continue;
    const Quat animated = trail.bone->Rotation();
    trail.rotation = RotateTowards(animated, Slerp(animated, trail.rotation, remaining), maxAngle);
    trail.turn.Set(*trail.bone, trail.bone->LocalRotation() * Inverse(animated) * trail.rotation);
  }
}

void TrailingBones::Undo() {
  for (Trail& trail : trails_) {
    if (trail.bone) trail.turn.Undo(*trail.bone);
  }
}

}  // namespace quorva
