#pragma once

#include "platform/scene/behaviour.h"

namespace quorva {
class RectTransform;
}  // namespace quorva

namespace quorva::core::UtilFunctions {

/// As the AR camera sees it: x from the rectangle's centre line, y from its bottom edge.
Vec2 WorldPosToCanvasPoint(Vec3 worldPos, Ref<RectTransform> canvasRectTrf);

}  // namespace quorva::core::UtilFunctions
