/*
 * Limits a turn toward a heading's look rotation.
 */
#include "platform/math/steering.h"

namespace quorva {

Quat TurnToward(Quat rotation, Vec3 heading, float maxDegrees, Vec3 up) {
  // `LookRotation` would give the identity, and the turn would head for z.
  if (SqrLength(heading) == 0) return rotation;
  return RotateTowards(rotation, LookRotation(heading, up), maxDegrees);
}

}  // namespace quorva
