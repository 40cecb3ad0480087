/*
 * Decides at the moment of a press which of the first three manipulators may act, and switches the
 * other two off so that they do not compete for one gesture. Update tests the press in order: over
 * UI, then finger count, then a ray to the ground. The result is kept in manipulationSelect, which
 * Select and DeSelect pass their call on to while isSelect records the state.
 */
#include "content/sitetour/palacemap/map_manipulation.h"

#include "ar/manipulation/manipulation_system.h"
#include "content/sitetour/palacemap/map_points.h"
#include "content/sitetour/palacemap/palace_ar_map_manager.h"
#include "core/logging/dev_tool.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace quorva::palacemap {

Ref<ar::ManipulatorForARMap> ARPlaceManipulatorManager::Manipulator(int index) const {
  return index < std::ssize(manipulationList) ? manipulationList[index] : nullptr;
}

void ARPlaceManipulatorManager::Enable(int chosen) {
  // Entries past the third are left as they are; -1 matches no index here, so it turns all three
  // off.
  for (int i = 0; i < 3; ++i) {
    if (const Ref<ar::ManipulatorForARMap> manipulator = Manipulator(i)) manipulator->SetEnabled(i == chosen);
  }
}

void ARPlaceManipulatorManager::Awake() {
  Input::SetMultiTouchEnabled(true);
  isSelect = false;
  Enable(-1);
  manipulationSelect = Manipulator(2);
}

void ARPlaceManipulatorManager::Start() {
  if (const Ref<PalaceARMapManager> map = PalaceARMapManager::Instance()) map->manipulatorManager = this;
}

void ARPlaceManipulatorManager::SetupManipulator(Ref<SceneObject> parent) {
  for (const Ref<ar::ManipulatorForARMap>& manipulator : manipulationList) {
    if (manipulator) manipulator->Setup(parent);
  }
}

void ARPlaceManipulatorManager::Select() {
  isSelect = true;
  if (manipulationSelect) manipulationSelect->Select();
}

void ARPlaceManipulatorManager::DeSelect() {
  isSelect = false;
  if (manipulationSelect) manipulationSelect->Deselect();
}

void ARPlaceManipulatorManager::Update() {
  if (!ar::ManipulationSystemCustom::Instance()) {
    LogError("Log - [Error] ManipulationSystem.Instance is null");
    return;
  }
  for (const Ref<ar::ManipulatorForARMap>& manipulator : manipulationList) {
    if (!manipulator || manipulator->CheckTargetTransform()) return;
  }
  if (!Input::GetMouseButtonDown()) return;
  const Vec2 pointer = Input::MousePosition();
  if (core::DevTool::IsPointerOverUIObject(pointer)) {
    Enable(-1);
    return;
  }
  int chosen = 0;
  if (Input::TouchCount() >= 2) {
    Enable(0);
  } else {
    const Ref<Camera> camera = PalaceARMapPointManager::ARCamera();
    // Without a camera the ray is skipped and the press counts as off the ground, so chosen
    // becomes 1.
    const bool onGround = camera && Physics::Raycast(camera->ScreenPointToRay(pointer), Physics::kUnlimited,
                                                     LayerMask::Of("ARMap_Ground"));
    chosen = onGround ? 2 : 1;
    Enable(chosen);
  }
  // Set before the touch loop, because Select and DeSelect act on whatever manipulationSelect
  // holds.
  manipulationSelect = Manipulator(chosen);
  // The first touch that began in this frame settles the selection; a mouse press without touches
  // leaves it unchanged.
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase != TouchPhase::Began) continue;
    if (core::DevTool::IsPointerOverUIObject(touch.position)) {
      DeSelect();
    } else {
      Select();
    }
    return;
  }
}

}  // namespace quorva::palacemap
