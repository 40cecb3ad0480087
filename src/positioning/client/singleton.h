#pragma once

#include "core/behaviour/singleton.h"
#include "platform/reflect/type_info.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/scene_object.h"

namespace quorva::positioning {

/// A scene component of which one is the instance. `Instance` makes one on a hidden object that outlives scene loads
/// when there is none; the first to wake becomes it otherwise, and destroying it clears it.
template <class T>
class Singleton : public Behaviour {
 public:
  static Ref<T> Instance() {
    if (!instance) {
      const Ref<SceneObject> object = SceneObject::Create(std::string(FullName()));
      object->SetPersistent(true);
      instance = object->AddComponent<T>();
    }
    return instance;
  }

  static bool HasInstance() { return static_cast<bool>(instance); }

 protected:
  void Awake() override { core::ClaimInstance(instance, static_cast<T*>(this), core::ClaimPolicy::FirstWins); }
  void OnDestroy() override { core::ReleaseInstance(instance, static_cast<T*>(this)); }

 private:
  static std::string_view FullName() { return T::kFullName; }

  static inline Ref<T> instance;

  QUORVA_DESCRIBE(Singleton, Behaviour);
};

}  // namespace quorva::positioning
