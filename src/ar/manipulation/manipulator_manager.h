#pragma once

#include "ar/manipulation/mode_manager.h"
#include "core/behaviour/quorva_ar_behavior.h"
#include "platform/assets/template.h"

namespace quorva::ar {

/// Gives a spawned object its manipulation rig. A scene should have one at a time: each would add a rig of its own.
///
/// On `C_ARPlaneSpawn`:
///   Req_ManipulatorCreate      Ref<SceneObject> target; replaces the last rig's mode manager
///   Req_ManipulatorDestroy     destroys only the mode manager: the rest of its rig goes with the target
///   Req_ManipulatorLock        bool add, then one or more EManipulatorType
///   Req_SetManipulatorScale    float max, float min
///   Req_U_GetManipulatorScale  answers std::optional<Vec2>, as (min, max)
///   Req_U_CurrentManipulator   answers Ref<ManipulationModeManager>
class QuorvaAR_ManipulatorManager : public core::QuorvaARBehavior {
  /// Whether limits that come while there is no rig are an error.
  virtual bool NeedsRigForScale() const { return false; }

  void SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) final;

  void CreateARPlaneManipulator(Arguments args);
  void DestroySpawnedManipulation() { Destroy(std::exchange(spawnedManipulation_Obj, nullptr)); }
  void SetManipulatorScale(Arguments args);
  std::optional<Vec2> GetManipulatorScale();
  Ref<ManipulationModeManager> GetCurrentManipultor() { return spawnedManipulation_Obj; }
  void SelectiveLock(Arguments args);
  void LogFault(std::string_view text) const;

  AssetRef<Template> manipulation_Prefab;  ///< Its root carries a mode manager.
  Ref<ManipulationModeManager> spawnedManipulation_Obj;

  QUORVA_DESCRIBE(QuorvaAR_ManipulatorManager, QuorvaARBehavior, Fields(manipulation_Prefab));
};

/// The pets' one, for "ar/pet_manipulation_rig".
class QuorvaAR_ManipulatorManager_Animal final : public QuorvaAR_ManipulatorManager {
  bool NeedsRigForScale() const override { return true; }

  QUORVA_DESCRIBE(QuorvaAR_ManipulatorManager_Animal, QuorvaAR_ManipulatorManager);
};

}  // namespace quorva::ar
