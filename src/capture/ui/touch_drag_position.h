#pragma once

#include <optional>

#include "core/bus/channels.h"
#include "core/bus/message_customer.h"
#include "platform/ui/pointer.h"
#include "platform/ui/rect_transform.h"

namespace quorva::capture {

/// Lets a sticker be dragged over the view, inside margins that leave room for the host's bottom bar in the full
/// screen mode. Margins are in the parent's local units, about its centre.
/// It moves its own object and makes nothing.
class TouchDragPosition final : public Behaviour, public DragHandler {
 public:
  /// The margins for the capture mode in `args[0]`; the sticker is then put back where it was, and clamped.
  void SetMargin(Arguments args);
  void SetMargin(core::CameraResolutionMode mode);
  /// Clamps the local position into the margins; the resulting world position is remembered.
  void SetPositiontoMargin();

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  bool isDraggable = true;
  int marginLeft = 0;
  int marginTop = 0;
  int marginRight = 0;
  int marginBottom = 0;

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override { msgCustomer.reset(); }

  // Authored in older stickers; read by nothing.
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  float foldOffsetValue = 0;

  Vec2 offset;
  Vec3 prevPosVec;
  std::optional<core::MessageCustomer_Base> msgCustomer;

  QUORVA_DESCRIBE(TouchDragPosition, Behaviour,
                  Fields(left, top, right, bottom, marginLeft, marginTop, marginRight, marginBottom, isDraggable,
                         foldOffsetValue),
                  Methods(SetPositiontoMargin));
};

}  // namespace quorva::capture
