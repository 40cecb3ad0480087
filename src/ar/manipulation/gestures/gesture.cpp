/*
 * Finds what a gesture acts on by casting a ray and searching upwards from the collider it hits; a
 * miss at either step gives null.
 */
#include "ar/manipulation/gestures/gesture.h"

#include "ar/manipulation/gestures/touch_utility.h"
#include "ar/manipulation/manipulator.h"

namespace quorva::ar {

Ref<SceneObject> FindGestureTarget(Vec2 screenPoint) {
  const std::optional<RaycastHit> hit = TouchUtility::RaycastFromCamera(screenPoint);
  const Ref<ManipulatorCustom> manipulator = hit ? hit->collider->GetComponentInParent<ManipulatorCustom>() : nullptr;
  return manipulator ? manipulator->Owner() : nullptr;
}

}  // namespace quorva::ar
