#pragma once

#include "core/behaviour/singleton.h"
#include "platform/scene/behaviour.h"

namespace quorva::core {

/// Lets a dying component drop what it holds at once, ahead of its destructor.
class MemoryReleaseController final : public Behaviour {
 public:
  static inline Ref<MemoryReleaseController> Instance;

  /// Empties every described field but numbers and flags; a shared container is emptied for all who share it.
  /// Static, since the instance may be the first to go when the scene ends.
  static void ReferenceRelease(Ref<Component> obj) { obj->Reflect().Release(); }

 private:
  void Awake() override { ClaimInstance(Instance, this); }

  QUORVA_DESCRIBE(MemoryReleaseController, Behaviour);
};

}  // namespace quorva::core
