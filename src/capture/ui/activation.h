#pragma once

#include "platform/base/callback.h"
#include "platform/scene/scene_object.h"

namespace quorva::capture {

/// For the start or the end of a tween: activates or deactivates the thing's object, if it is still there.
inline Action Activation(Ref<SceneThing> thing, bool active) {
  return {thing, [thing, active] { thing->Owner()->SetActive(active); }};
}

}  // namespace quorva::capture
