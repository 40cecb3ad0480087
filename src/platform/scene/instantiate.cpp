/*
 * Makes a dormant copy, sets its name and pose before it wakes, and only then lets it enter the
 * scene.
 */
#include "platform/scene/instantiate.h"

namespace quorva {
namespace {

Ref<SceneObject> Clone(const SceneObject& original) {
  const Ref<SceneObject> copy = original.CopyDormant();
  copy->SetName(original.Name() + "(Clone)");
  return copy;
}

}  // namespace

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<Transform> parent) {
  const Ref<SceneObject> copy = Clone(*original);
  copy->Enter(parent);
  return copy;
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, const Pose& worldPose, Ref<Transform> parent) {
  const Ref<SceneObject> copy = Clone(*original);
  Pose local = worldPose;
  // `Enter` keeps the local pose, so a world pose must first be put in the parent's terms.
  if (parent)
    local = {parent->InverseTransformPoint(local.position), Inverse(parent->Rotation()) * Normalized(local.rotation)};
  copy->GetTransform()->SetWorldPose(local);
  copy->Enter(parent);
  return copy;
}

}  // namespace quorva
