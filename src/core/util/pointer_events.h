/*
 * Declares a UI hit test for a touch position and a function that connects a callback to the
 * pointer event picked by an EventTriggerType value.
 */
#pragma once

#include "platform/base/enum.h"
#include "platform/scene/behaviour.h"

namespace quorva {
class EventTrigger;
struct PointerEvent;
}  // namespace quorva

namespace quorva::core {

QUORVA_ENUM(EventTriggerType, PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag);

namespace UtilFunctions {

bool IsPointerOverUIObject(Vec2 touchPos);
void AddEventTriggerListener(Ref<EventTrigger> trigger, EventTriggerType type,
                             Callback<void(const PointerEvent&)> action);

}  // namespace UtilFunctions
}  // namespace quorva::core
