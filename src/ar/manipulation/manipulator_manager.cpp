/*
 * Turns plane-spawn messages into calls on the mode manager of the rig that it last created.
 * `CreateARPlaneManipulator` puts a rig under the target and stores its mode manager in
 * `spawnedManipulation_Obj`, on which scaling, locking and the two answering requests then work,
 * so creation has to come before them.
 */
#include "ar/manipulation/manipulator_manager.h"

#include "core/logging/dev_tool.h"

namespace quorva::ar {

void QuorvaAR_ManipulatorManager::SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) {
  using enum core::C_ARPlaneSpawn;
  using Self = QuorvaAR_ManipulatorManager;
  customer.Subscription_UniqueEventMessage(Req_U_CurrentManipulator, this, &Self::GetCurrentManipultor);
  customer.Subscription_UniqueEventMessage(Req_U_GetManipulatorScale, this, &Self::GetManipulatorScale);
  customer.Subscription_EventMessage(Req_ManipulatorCreate, this, &Self::CreateARPlaneManipulator);
  customer.Subscription_EventMessage(Req_ManipulatorLock, this, &Self::SelectiveLock);
  customer.Subscription_EventMessage(Req_ManipulatorDestroy, this, &Self::DestroySpawnedManipulation);
  customer.Subscription_EventMessage(Req_SetManipulatorScale, this, &Self::SetManipulatorScale);
}

void QuorvaAR_ManipulatorManager::CreateARPlaneManipulator(Arguments args) {
  // Comes before the checks, so a message without arguments or a missing prefab still ends the
  // earlier manipulation.
  DestroySpawnedManipulation();
  if (!manipulation_Prefab) return LogFault("manipulation_Prefab is null");
  if (args.empty()) return;
  const auto target = args[0].As<Ref<SceneObject>>();
  const Ref<SceneObject> rig = Instantiate(manipulation_Prefab, target->GetTransform());
  spawnedManipulation_Obj = rig->GetComponent<ManipulationModeManager>();
  spawnedManipulation_Obj->Set_ManipulatorTarget(target);
}

void QuorvaAR_ManipulatorManager::SetManipulatorScale(Arguments args) {
  // Limits that arrive without a rig are dropped silently unless `NeedsRigForScale`. A wrong
  // number of arguments is dropped in either case.
  if (args.size() != 2 || (!spawnedManipulation_Obj && !NeedsRigForScale())) return;
  try {
    // The maximum comes first here, but the answer has the minimum first: sending (2, 0.5) is read
    // back as Vec2(0.5, 2).
    spawnedManipulation_Obj->Set_ScaleManipulator(args[0].As<float>(), args[1].As<float>());
  } catch (const Error& error) {
    LogFault(error.what());
  }
}

std::optional<Vec2> QuorvaAR_ManipulatorManager::GetManipulatorScale() {
  // An empty answer means that there is no rig, as distinct from the (0, 1) that the mode manager
  // gives when it has no scale manipulator.
  if (!spawnedManipulation_Obj) return std::nullopt;
  return spawnedManipulation_Obj->Get_ScaleManipulator();
}

void QuorvaAR_ManipulatorManager::SelectiveLock(Arguments args) {
  if (!spawnedManipulation_Obj) return LogFault("spawnedManipulation_Obj is null");
  // The flag applies to the whole list that follows: (true, T, R) locks both T and R.
  const bool add = args.Flag(0);
  try {
    for (std::size_t index = 1; index < args.size(); ++index) {
      const auto type = args[index].As<EManipulatorType>();
      add ? spawnedManipulation_Obj->Add_SelectiveLock(type) : spawnedManipulation_Obj->Remove_SelectiveLock(type);
      core::DevTool::SystemLog(BehaviorType().name, "{}{}", add ? "Add Lock - " : "Remove Lock - ", EnumName(type));
    }
  } catch (const Error& error) {
    LogFault(error.what());
  }
}

void QuorvaAR_ManipulatorManager::LogFault(std::string_view text) const {
  core::DevTool::SystemErrorLog(BehaviorType().name, text);
}

}  // namespace quorva::ar
