/*
 * Forwards the interface hit test to DevTool, and connects callbacks to a trigger's events by
 * event type.
 */
#include "core/util/pointer_events.h"

#include <array>
#include <cstddef>
#include <utility>

#include "core/logging/dev_tool.h"
#include "platform/ui/event_trigger.h"

namespace quorva::core::UtilFunctions {

bool IsPointerOverUIObject(Vec2 touchPos) { return DevTool::IsPointerOverUIObject(touchPos); }

void AddEventTriggerListener(Ref<EventTrigger> trigger, EventTriggerType type,
                             Callback<void(const PointerEvent&)> action) {
  // The order must follow the values of EventTriggerType, which index this array: 0 selects
  // onPointerDown and 5 onEndDrag. A value outside the array makes at() throw.
  constexpr std::array kEvents = {&EventTrigger::onPointerDown,  &EventTrigger::onPointerUp,
                                  &EventTrigger::onPointerClick, &EventTrigger::onBeginDrag,
                                  &EventTrigger::onDrag,         &EventTrigger::onEndDrag};
  ((*trigger).*kEvents.at(static_cast<std::size_t>(type))).Connect(std::move(action));
}

}  // namespace quorva::core::UtilFunctions
