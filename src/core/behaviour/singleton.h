#pragma once

#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace quorva::core {

/// What happens when a second component of a class with a static `Instance` wakes.
enum class ClaimPolicy {
  NewcomerDestroyed,  ///< The first stays the instance; the later one destroys its own object.
  NewcomerRemoved,    ///< The first stays; the later one removes itself, and its object stays.
  FirstWins,          ///< The first stays; the later one lives on, but is not the instance.
  LastWins,           ///< The later one takes the earlier one's place.
};

/// For the `Awake` of a class with a static `Instance`. True if `candidate` is the instance now.
template <class T>
bool ClaimInstance(Ref<T>& instance, T* candidate, ClaimPolicy policy = ClaimPolicy::NewcomerDestroyed) {
  if (!instance || policy == ClaimPolicy::LastWins) instance = candidate;
  if (instance == candidate) return true;
  if (policy == ClaimPolicy::NewcomerDestroyed) Destroy(candidate->Owner());
  if (policy == ClaimPolicy::NewcomerRemoved) Destroy(candidate);
  return false;
}

/// For the `Instance` of a class whose one the scene must provide: the one kept, or else the first found in the
/// scene, kept from then on. False if the scene has none.
template <class T>
Ref<T> FindInstance(Ref<T>& instance) {
  if (!instance) instance = Scene::Current().Find<T>();
  return instance;
}

/// For `OnDestroy`: an instance that goes clears `Instance`, and any other leaves it alone.
template <class T>
void ReleaseInstance(Ref<T>& instance, const T* leaving) {
  if (instance == leaving) instance = nullptr;
}

}  // namespace quorva::core
