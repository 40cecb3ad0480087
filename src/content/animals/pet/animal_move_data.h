#pragma once

#include "platform/assets/asset.h"
#include "platform/base/clock.h"
#include "platform/math/vector.h"

namespace quorva::animals {

/// The tuning of an animal's walk and of its look at the user.
class AnimalMoveData final : public Asset {
 public:
  /// Eases `xValue` toward 1, and gives the turning speed, which is always at its upper limit.
  static float Get_LerpRotateSpeed(float& xValue) {
    xValue = Lerp(xValue, 1, Time::Delta());
    return 1.5f;
  }

  // Not read.
  float DEFAULT_MOVESPEED = 0.1f;
  float DEFAULT_ROTATESPEED = 4;
  float INCREASE_SPEEDVALUE = 1;
  float ANIMATION_PLAY_SPEED = 2;
  float ROTATE_SPEED = 3;

  float DECELERATION_DISTANCE = 0.2f;  ///< The gait is at rest within this many metres, and full at twice as many.
  float ARRIVE_DISTANCE = 0.025f;      ///< Metres.
  float LOOK_TARGET_ANGLE = 1;         ///< Degrees within which the animal counts as facing its target.
  Vec2 IK_WEIGHT_RANGE{0, 1};
  float WEIGHT_UP_TIME = 1;    ///< A rate: per second.
  float WEIGHT_DOWN_TIME = 3;  ///< Likewise.

  QUORVA_DESCRIBE(AnimalMoveData, Asset,
                  Fields(DEFAULT_MOVESPEED, DEFAULT_ROTATESPEED, INCREASE_SPEEDVALUE, ANIMATION_PLAY_SPEED,
                         ROTATE_SPEED, DECELERATION_DISTANCE, ARRIVE_DISTANCE, LOOK_TARGET_ANGLE, IK_WEIGHT_RANGE,
                         WEIGHT_UP_TIME, WEIGHT_DOWN_TIME));
};

}  // namespace quorva::animals
