#pragma once

#include "platform/math/rotation.h"

/// How the phone is held, from its gyroscope, which the first reading switches on. Without one, both are the identity.
namespace quorva::core::DeviceRotation {

bool HasGyroscope();

/// As a rotation in the scene, and as the gyroscope gives it.
Quat Get();
Quat GetAttribute();

}  // namespace quorva::core::DeviceRotation
