#pragma once

#include <concepts>

#include "platform/scene/scene_object.h"

namespace quorva {

/// Shows or hides an object, or a component's object, that may be gone: a `Ref` that tests false is passed over.
/// It owns nothing and keeps nothing past the call.
template <std::derived_from<SceneThing> T>
void SetShown(const Ref<T>& thing, bool shown) {
  if (thing) thing->Owner()->SetActive(shown);
}

}  // namespace quorva
