/*
 * Holds a pose as three described vectors; the scale starts at 1 on each axis.
 */
#pragma once

#include "platform/math/vector.h"
#include "platform/reflect/describe.h"

namespace quorva::core {

struct TransformPoseData {
  Vec3 position;
  Vec3 eulerAngles;
  Vec3 localScale{1};

  QUORVA_DESCRIBE(TransformPoseData, void, Fields(position, eulerAngles, localScale));
};

}  // namespace quorva::core
