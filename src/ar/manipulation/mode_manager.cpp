/*
 * Chooses which manipulator of a rig is enabled, from where and with how many fingers the pointer
 * is pressed. A press puts away the current mode, then picks scale for two fingers, translate for
 * one on the target and rotate for one elsewhere; a second finger added while holding changes to
 * scale. Choices made by touch go through `Set_ManipulatorMode`, which respects the locks, and
 * then `SwitchTo`, which does the enabling. `Set_ManipulatorTarget` hands the target to the whole
 * list and lifts the pause that stops `Update`.
 */
#include "ar/manipulation/mode_manager.h"

#include "ar/session/ar_camera_manager.h"
#include "core/logging/dev_tool.h"
#include "platform/render/camera.h"

namespace quorva::ar {
namespace {

bool IsPointerOverUI() { return core::DevTool::IsPointerOverUIObject(Input::MousePosition()); }

}  // namespace

void ManipulationModeManager::Set_ManipulatorTarget(Ref<SceneObject> target) {
  Target = target;
  // Disabled entries get the target too, so a later mode switch needs no further setup.
  for (const ManipulatorInfo& entry : ManipulationList) entry.manipulator->target_T = target->GetTransform();
  IsManipulatorPause = false;
}

void ManipulationModeManager::Set_ManipulatorType(ESpawnerType spawnerType) {
  for (const ManipulatorInfo& entry : ManipulationList) entry.manipulator->spawnType = spawnerType;
}

// A locked type is turned down before `SwitchTo` runs, which leaves the enabled manipulators as
// they were.
bool ManipulationModeManager::Set_ManipulatorMode(EManipulatorType type) { return !IsLocked(type) && SwitchTo(type); }

// Does not look at the locks. If no entry has the type, the whole list ends up disabled and the
// result is false, while `currentManipulator_` and `currentManipulatorType` keep their earlier
// values.
bool ManipulationModeManager::SwitchTo(EManipulatorType type) {
  bool found = false;
  for (const ManipulatorInfo& entry : ManipulationList) {
    entry.manipulator->SetEnabled(entry.Type == type);
    if (entry.Type != type) continue;
    found = true;
    currentManipulator_ = entry.manipulator;
    currentManipulatorType = type;
    if (ManagesSelection()) Select();
  }
  return found;
}

void ManipulationModeManager::DisableAll() {
  for (const ManipulatorInfo& entry : ManipulationList) entry.manipulator->SetEnabled(false);
}

void ManipulationModeManager::OnDisable_Manipulator() {
  DisableAll();
  // `currentManipulator_` is kept, so `Select` and `DeSelect` still reach the last one used.
  currentManipulatorType = EManipulatorType::N;
}

void ManipulationModeManager::Select() {
  if (currentManipulator_) currentManipulator_->Select();
}

void ManipulationModeManager::DeSelect() {
  if (currentManipulator_) currentManipulator_->Deselect();
}

void ManipulationModeManager::Add_SelectiveLock(EManipulatorType type) {
  if (!IsLocked(type)) SelectiveLockList.push_back(type);
}

bool ManipulationModeManager::IsLocked(EManipulatorType type) const {
  return std::ranges::find(SelectiveLockList, type) != SelectiveLockList.end();
}

void ManipulationModeManager::Set_ScaleManipulator(float max, float min) {
  const Ref<ScaleManipulatorForQuorvaAR> scale = FindScaleManipulator();
  if (!scale) return;
  scale->MinScale = min;
  scale->MaxScale = max;
}

Vec2 ManipulationModeManager::Get_ScaleManipulator() const {
  const Ref<ScaleManipulatorForQuorvaAR> scale = FindScaleManipulator();
  // The fallback (0, 1) looks like real limits; the error line from `FindScaleManipulator` is what
  // tells them apart.
  return scale ? Vec2(scale->MinScale, scale->MaxScale) : Vec2(0, 1);
}

Ref<ScaleManipulatorForQuorvaAR> ManipulationModeManager::FindScaleManipulator() const {
  const auto entry = std::ranges::find(ManipulationList, EManipulatorType::S, &ManipulatorInfo::Type);
  const auto scale = entry == ManipulationList.end() ? nullptr : entry->manipulator.As<ScaleManipulatorForQuorvaAR>();
  if (!scale) core::DevTool::SystemErrorLog("QuorvaARManipulationManager", "Scale Manipulator is not found");
  return scale;
}

void ManipulationModeManager::Update() {
  if (IsManipulatorPause) return;
  if (Input::GetMouseButtonDown()) {
    OnPress();
  } else if (Input::GetMouseButton()) {
    OnHold();
  } else if (Input::GetMouseButtonUp() && std::exchange(isTargetSeleted, false)) {
    OnTargetReleased();
  }
}

void ManipulationModeManager::OnPress() {
  // Comes before the UI test, so a press on the UI also ends the current mode. The N set here lets
  // `OnHold` switch to scale again, even if scale was the last mode.
  if (currentManipulator_) {
    if (ManagesSelection()) DeSelect();
    currentManipulator_->SetEnabled(false);
    currentManipulatorType = EManipulatorType::N;
  }
  if (IsPointerOverUI()) return;
  if (Input::TouchCount() >= 2) {
    Set_ManipulatorMode(EManipulatorType::S);
    return;
  }
  isTargetSeleted = TryGrabTarget();
  // Reached as well when the target was hit but translation is locked, so such a press rotates
  // instead.
  if (!isTargetSeleted) Set_ManipulatorMode(EManipulatorType::R);
}

void ManipulationModeManager::OnHold() {
  // Once scaling is on, the type test keeps this from switching again in each frame. If scale is
  // locked, the type does not change and the attempt is repeated while two fingers stay down.
  if (Input::TouchCount() < 2 || currentManipulatorType == EManipulatorType::S || IsPointerOverUI()) return;
  Set_ManipulatorMode(EManipulatorType::S);
}

// No camera and no hit give the same empty result.
std::optional<RaycastHit> ManipulationModeManager::RaycastPointer() {
  const Ref<Camera> camera = ARCameraManager::ARCamera();
  return camera ? Physics::Raycast(camera->ScreenPointToRay(Input::MousePosition())) : std::nullopt;
}

void ManipulationModeManager::ShowSelection() {
  SelectionManipulator->Set_VisualizationStatus(false);
  SelectionManipulator->Set_Visualization(true);
}

bool QuorvaARManipulationManager::TryGrabTarget() {
  const std::optional<RaycastHit> hit = RaycastPointer();
  // A hit is decided by its tag, while a ray that meets nothing keeps the previous answer.
  const bool onTarget = hit ? hit->collider->Owner()->Tag() == "ManipulatorTarget" : isTargetSeleted;
  // The mode is tried only on the target, so a failed grab elsewhere changes nothing, and the
  // selection is shown only once translation is really on.
  if (!onTarget || !Set_ManipulatorMode(EManipulatorType::T)) return false;
  ShowSelection();
  return true;
}

}  // namespace quorva::ar
