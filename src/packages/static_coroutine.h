#pragma once

#include <string_view>

#include "platform/scene/behaviour.h"

namespace quorva::packages {

/// The component `T` on a new object that outlives the loading of other scenes.
template <class T>
Ref<T> NewPersistent(std::string_view objectName) {
  const Ref<SceneObject> object = SceneObject::Create(std::string(objectName));
  object->SetPersistent(true);
  return object->AddComponent<T>();
}

/// Runs the tasks of library code that has no component of its own.
class StaticCoroutine final : public Behaviour {
 public:
  static constexpr std::string_view objName = "[Static Coroutine]";

  /// Made when there is none.
  static Ref<StaticCoroutine> Instance() {
    if (!instance) instance = NewPersistent<StaticCoroutine>(objName);
    return instance;
  }

  static void Run(Task task) { Instance()->StartTask(std::move(task)); }

 private:
  static inline Ref<StaticCoroutine> instance;

  QUORVA_DESCRIBE(StaticCoroutine, Behaviour);
};

}  // namespace quorva::packages
