#pragma once

#include <optional>
#include <vector>

#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/ui/pointer.h"

namespace quorva {

class Canvas;
class Graphic;

struct UiHit {
  Ref<Graphic> graphic;
  Ref<Camera> camera;  ///< None on an overlay canvas.
  int sortingOrder = 0;
  float distance = 0;  ///< From the camera to the canvas.
};

/// Turns touches into pointer events, before `Update`. It comes with the first canvas; nothing needs to be authored.
class EventSystem final : public SceneSystem {
 public:
  EventSystem();
  static EventSystem& Get() { return Scene::Current().System<EventSystem>(); }

  /// The graphics under a screen point, the foremost first.
  std::vector<UiHit> RaycastAll(Vec2 screen) const;
  bool IsOverUi(Vec2 screen) const { return !RaycastAll(screen).empty(); }
  /// False for a finger that is not among this frame's touches.
  bool IsFingerOverUi(int fingerId) const;

  float dragThreshold = 10;  ///< Pixels.

 private:
  /// A finger that came down on a graphic, and the objects that handle what it does.
  struct Press {
    PointerEvent event;
    Ref<SceneObject> pressTarget;
    Ref<SceneObject> clickTarget;
    Ref<SceneObject> dragTarget;
  };

  void Dispatch();
  Ref<SceneObject> ObjectAt(Vec2 screen) const;
  void Begin(const Touch& touch);
  void Move(Press& press) const;
  void End(const Press& press, bool canceled) const;

  std::vector<Press> presses_;
};

}  // namespace quorva
