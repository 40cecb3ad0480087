/*
 * Turns a new touch, or a mouse press when no finger is down, into a selection change. A press on
 * the interface deselects and a press elsewhere selects, and both keep the flag and the
 * manipulator in step.
 */
#include "ar/manipulation/touch_selection.h"

#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/ui/event_system.h"

namespace quorva::ar {

void MiniAnimal_ManipulatorMgr::Awake() {
  isSelect_ = false;
  // May be null; selecting then changes the flag alone.
  Manipulator_c = GetComponent<ManipulatorCustom>();
}

bool MiniAnimal_ManipulatorMgr::IsPointerOverUIObject(Vec2 touchPos) { return EventSystem::Get().IsOverUi(touchPos); }

void MiniAnimal_ManipulatorMgr::Select() {
  isSelect_ = true;
  if (Manipulator_c) Manipulator_c->Select();
}

void MiniAnimal_ManipulatorMgr::DeSelect() {
  isSelect_ = false;
  if (Manipulator_c) Manipulator_c->Deselect();
}

void MiniAnimal_ManipulatorMgr::Update() {
  if (!ManipulationSystemCustom::Instance()) return LogError("Log - [Error] ManipulationSystem.Instance is null");
  if (Input::TouchCount() > 0) {
    for (const Touch& touch : Input::Touches()) {
      if (touch.phase != TouchPhase::Began) continue;
      IsPointerOverUIObject(touch.position) ? DeSelect() : Select();
      // Only the first new touch of a frame decides.
      return;
    }
    // Held or moving fingers must not fall through to the mouse check.
    return;
  }
  if (Input::GetMouseButtonDown()) IsPointerOverUIObject(Input::MousePosition()) ? DeSelect() : Select();
}

}  // namespace quorva::ar
