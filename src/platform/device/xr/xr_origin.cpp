/*
 * Makes the child on the first call and returns the stored transform from then on.
 */
#include "platform/device/xr/xr_origin.h"

namespace quorva {

Ref<Transform> XrOrigin::TrackablesParent() {
  if (!trackablesParent_) trackablesParent_ = SceneObject::Create("Trackables", GetTransform())->GetTransform();
  return trackablesParent_;
}

}  // namespace quorva
