#pragma once

#include "platform/math/geometry.h"

/// The one way that the player's creatures and craft steer: turn toward where they head, then go forward. All are
/// pure functions of values; the caller owns the pose and applies the result.
namespace quorva {

/// Moves `distance` along `direction`, but never past its tip: with a unit direction, one step goes at most one unit.
inline Vec3 StepAlong(Vec3 position, Vec3 direction, float distance) {
  return MoveTowards(position, position + direction, distance);
}

/// Turns toward looking along `heading`, by at most `maxDegrees`. A zero heading leaves the rotation as it is.
Quat TurnToward(Quat rotation, Vec3 heading, float maxDegrees, Vec3 up = kUp);

}  // namespace quorva
