#pragma once

#include <string>
#include <string_view>

#include "core/behaviour/singleton.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/scene_object.h"

namespace quorva::core {

/// A scene component of which one is the instance, named by `T::kFullName`. `Instance` makes one, when there is
/// none, on a persistent object of that name, which outlives scene loads; otherwise the first to wake becomes it and
/// destroying the instance clears it. What becomes of a later one is `T::kClaimPolicy` where `T` has one, else it
/// lives on beside the instance. The scene owns every one of them.
///
///     class Quitter final : public core::Singleton<Quitter> {
///      public:
///       static constexpr const char* kFullName = "Quitter";
///     };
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
  /// For the `Awake` of `T`, where it has one. True if this one is the instance now.
  bool ClaimInstance() { return core::ClaimInstance(instance, static_cast<T*>(this), Policy()); }

  void Awake() override { ClaimInstance(); }
  void OnDestroy() override { ReleaseInstance(instance, static_cast<T*>(this)); }

 private:
  static constexpr ClaimPolicy Policy() {
    if constexpr (requires { T::kClaimPolicy; }) {
      return T::kClaimPolicy;
    } else {
      return ClaimPolicy::FirstWins;
    }
  }

  static inline Ref<T> instance;

  QUORVA_DESCRIBE(Singleton, Behaviour);
};

}  // namespace quorva::core
