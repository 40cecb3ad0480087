/*
 * Passes each pointer call on to the matching event. The `Takes` methods report whether anyone
 * listens at that moment; the event system asks them when it looks for a target and again before
 * each call, so listeners may come and go at run time.
 */
#pragma once

#include "platform/scene/event.h"
#include "platform/ui/pointer.h"
#include "platform/ui/ui_behaviour.h"

namespace quorva {

/// Offers its object's pointer events to authored calls and to slots. A kind of event that nothing here listens to
/// goes on to the parents.
class EventTrigger final : public UiBehaviour, public PressHandler, public ClickHandler, public DragHandler {
 public:
  Event<const PointerEvent&> onPointerDown;
  Event<const PointerEvent&> onPointerUp;
  Event<const PointerEvent&> onPointerClick;
  Event<const PointerEvent&> onBeginDrag;
  Event<const PointerEvent&> onDrag;
  Event<const PointerEvent&> onEndDrag;

 private:
  void OnPointerDown(const PointerEvent& event) override { onPointerDown.Emit(event); }
  void OnPointerUp(const PointerEvent& event) override { onPointerUp.Emit(event); }
  void OnPointerClick(const PointerEvent& event) override { onPointerClick.Emit(event); }
  void OnBeginDrag(const PointerEvent& event) override { onBeginDrag.Emit(event); }
  void OnDrag(const PointerEvent& event) override { onDrag.Emit(event); }
  void OnEndDrag(const PointerEvent& event) override { onEndDrag.Emit(event); }

  // Down and up go together: a listener to `onPointerUp` alone still claims the press, and its
  // parents then get neither.
  bool TakesPresses() const override { return IsHeard(onPointerDown) || IsHeard(onPointerUp); }
  bool TakesClicks() const override { return IsHeard(onPointerClick); }
  // Likewise, a listener to one of the three claims the whole drag.
  bool TakesDrags() const override { return IsHeard(onBeginDrag) || IsHeard(onDrag) || IsHeard(onEndDrag); }
  // Either authored calls or a non-empty event is enough.
  static bool IsHeard(const Event<const PointerEvent&>& event) { return !event.calls.empty() || !event.IsEmpty(); }

  QUORVA_DESCRIBE(EventTrigger, UiBehaviour,
                  Fields(onPointerDown, onPointerUp, onPointerClick, onBeginDrag, onDrag, onEndDrag));
};

}  // namespace quorva
