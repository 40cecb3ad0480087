#pragma once

#include <optional>

#include "platform/physics/physics.h"

/// What the gestures need to know about the screen and about each other's fingers.
namespace quorva::ar::TouchUtility {

/// A running two-finger gesture retains its fingers, so that no other starts on them. The claims end with the scene.
void LockFingerId(int fingerId);
/// Harmless for one that is not retained.
void ReleaseFingerId(int fingerId);
bool IsFingerIdRetained(int fingerId);

float PixelsToInches(float pixels);
float InchesToPixels(float inches);

/// Within a tenth of an inch of any side, where a hand that holds the phone rests.
bool IsOnScreenEdge(Vec2 screenPoint);

/// Against all colliders. Nothing is hit without a main camera.
std::optional<RaycastHit> RaycastFromCamera(Vec2 screenPoint);

}  // namespace quorva::ar::TouchUtility
