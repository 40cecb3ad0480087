#pragma once

#include "platform/scene/scene_object.h"

namespace quorva::core {

/// For the `Awake` of a class with a static `Instance`: the first to wake becomes it. A later one destroys its own
/// object and gets false.
template <class T>
bool ClaimInstance(Ref<T>& instance, T* candidate) {
  if (!instance) instance = candidate;
  if (instance != candidate) Destroy(candidate->Owner());
  return instance == candidate;
}

}  // namespace quorva::core
