#pragma once

#include "platform/reflect/type_info.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/scene_object.h"

namespace quorva::positioning {

/// A scene component of which one is the instance. `Instance` makes one on a hidden object that outlives scene loads
/// when there is none; the first to wake becomes it otherwise, and destroying any of them clears it.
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
  void Awake() override {
    if (!instance) instance = static_cast<T*>(this);
  }
  void OnDestroy() override {
    if (instance) instance = nullptr;
  }

 private:
  static std::string_view FullName() { return T::kFullName; }

  static inline Ref<T> instance;

  QUORVA_DESCRIBE(Singleton, Behaviour);
};

}  // namespace quorva::positioning
