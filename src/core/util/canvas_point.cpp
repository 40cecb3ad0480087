/*
 * Asks the message bus for the AR camera and scales its viewport position to the rectangle.
 */
#include "core/util/canvas_point.h"

#include "core/bus/message_customer.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"

namespace quorva::core::UtilFunctions {

Vec2 WorldPosToCanvasPoint(Vec3 worldPos, Ref<RectTransform> canvasRectTrf) {
  const auto camera = MessageCustomer_Base::SendUniqueEventMessage<Ref<Camera>>(C_ARCamera::Req_U_ARCamera);
  // On a rectangle of 1000 by 2000, viewport (0.75, 0.5) gives (250, 1000).
  return (Vec2(camera->WorldToViewportPoint(worldPos)) - Vec2(0.5f, 0)) * canvasRectTrf->Size();
}

}  // namespace quorva::core::UtilFunctions
