/*
 * Runs the gesture recognizers on each update and keeps the scene to one system: an instance that
 * wakes and finds that `Instance` is not itself removes its own object.
 */
#include "ar/manipulation/manipulation_system.h"

#include "core/behaviour/singleton.h"
#include "platform/base/log.h"
#include "platform/scene/scene.h"

namespace quorva::ar {

Ref<ManipulationSystemCustom> ManipulationSystemCustom::Instance() {
  if (!core::FindInstance(s_Instance)) LogError("No instance of ManipulationSystem Custom exists in the scene.");
  return s_Instance;
}

void ManipulationSystemCustom::Awake() {
  if (Instance() == this) return;
  LogWarning(
      "Multiple instances of ManipulationSystem detected in the scene. Only one instance can exist at a time. "
      "The duplicate instances will be destroyed.");
  // The owner goes, not just this component, so whatever else sits on the same object is lost with
  // it.
  DestroyImmediate(Owner());
}

void ManipulationSystemCustom::Update() {
  ForEachRecognizer([](auto& recognizer) { recognizer.Update(); });
}

}  // namespace quorva::ar
