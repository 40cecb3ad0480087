#pragma once

#include <vector>

#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/canvas.h"

namespace quorva::positioning {

/// A visibility gate: the object's renderers and canvases show only while the main camera sees it, from no farther
/// than `Configs::arObjectDistance`, and from within `Configs::arObjectAngle` of its facing, front or back. It looks
/// once a second.
/// It makes one child, "Forward", that marks its facing, and destroys it with itself; it refers to its object's
/// renderers and canvases. The main camera that it looks through is kept weakly, for the process.
class ArObject final : public Behaviour {
 public:
  /// The facing, in the object's own axes.
  void SetForwardVector(Vec3 direction);
  bool IsCameraLookingAt();

  bool IsVisible() const { return isVisible; }

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  Task CheckVisibleAsync();
  void Show(bool visible);

  static inline Ref<Camera> mMainCamera;
  std::vector<Ref<Renderer>> mRenderers;
  std::vector<Ref<Canvas>> mCanvas;
  Ref<SceneObject> mForwardObject;
  bool isVisible = false;
  bool started_ = false;
  TaskHandle check_;

  QUORVA_DESCRIBE(ArObject, Behaviour);
};

}  // namespace quorva::positioning
