#pragma once

#include <string>
#include <string_view>

#include "core/behaviour/singleton.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/scene_object.h"

namespace quorva::core {

/// A scene component of which one is the instance, named by `T::kFullName`. `Instance` makes one, when there is
/// none, on a persistent object of that name, which outlives scene loads; otherwise the first to wake becomes it, a
/// later one lives on beside it, and destroying the instance clears it. The scene owns every one of them.
template <class T>
class Singleton : public Behaviour {
 public:
  static Ref<T> Instance() {
    if (!instance) {
      const Ref<SceneObject> object = SceneObject::Create(std::string(std::string_view(T::kFullName)));
      object->SetPersistent(true);
      instance = object->AddComponent<T>();
    }
    return instance;
  }

  static bool HasInstance() { return static_cast<bool>(instance); }

 protected:
  void Awake() override { ClaimInstance(instance, static_cast<T*>(this), ClaimPolicy::FirstWins); }
  void OnDestroy() override { ReleaseInstance(instance, static_cast<T*>(this)); }

 private:
  static inline Ref<T> instance;

  QUORVA_DESCRIBE(Singleton, Behaviour);
};

}  // namespace quorva::core
