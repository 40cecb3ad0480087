#pragma once

#include <vector>

#include "platform/input/input_feed.h"
#include "platform/scene/scene_thing.h"

/// Scripted input for the current scene. Each call runs the frames that it needs; points are in screen pixels.
namespace quorva::test {

/// The middle of an interface element, on any kind of canvas.
Vec2 ScreenPointOf(Ref<SceneThing> element);

/// One frame with exactly these fingers down.
void Hold(std::vector<Finger> fingers);
void Lift();

/// Two frames: down, up.
void Tap(Vec2 point);
void Tap(Ref<SceneThing> element);

/// One frame to press and `frames` to move. `Drag` then lifts the finger, in one more.
void DragAndHold(Vec2 from, Vec2 to, int frames = 10);
void Drag(Vec2 from, Vec2 to, int frames = 10);

/// Two fingers, `arm` to either side of `center`. The arm is scaled and turned counter-clockwise; then both lift.
void PinchAndTwist(Vec2 center, Vec2 arm, float scale, float degrees, int frames = 10);

/// One frame.
void Press(Key key);

}  // namespace quorva::test
