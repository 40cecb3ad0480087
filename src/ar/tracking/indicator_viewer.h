#pragma once

#include <vector>

#include "platform/assets/template.h"
#include "platform/base/enum.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace quorva::ar {

class IndicatorTarget;

QUORVA_ENUM(Transitions, None, Slide, Fade, Rotate, RotateReverse, Scale);

/// What all viewers of a scene share.
struct Indicators final : SceneSystem {
  static Indicators& Get() { return Scene::Current().System<Indicators>(); }

  bool isTracking = true;
  bool trackOnScreen = true;
  bool trackOffScreen = true;
  std::vector<Ref<IndicatorTarget>> Targets;
};

/// On the AR camera's object, it keeps a mark over each `IndicatorTarget` in view, and one at the screen's edge for
/// each that is not.
class IndicatorViewer final : public Behaviour {
 public:
  /// Fills in the camera and the object that are not set, and makes the canvas.
  void Init();
  Ref<Transform> CanvasTransform() const { return indicatorCanvas->GetTransform(); }

  static void TrackTarget(Ref<SceneObject> target);
  static void UntrackTarget(Ref<SceneObject> target);

  AssetRef<Template> DefaultIndicatorPanel;
  Ref<Camera> ViewerCamera;
  Ref<SceneObject> ViewerObject;  ///< From which distances are measured.
  Ref<Transform> ParentObject;    ///< Of the canvas.
  int CanvasSortingOrder = -100;
  float UpdateInterval = 0.015f;     ///< Seconds.
  float TargetEdgeDistance = 0.95f;  ///< The fraction of the screen beyond which a target is out of view.
  Vec2 IndicatorEdgeMargin;          ///< Pixels by which edge marks move outward.
  bool DisableOnDistance = true;
  float DisableDistance = 100;
  bool OffScreenRotates = true;
  bool AutoScale = true;  ///< Marks are scaled by `ScalingFactor` over the distance.
  float ScalingFactor = 10;
  float MinScaleSize = 0.2f;
  float MaxScaleSize = 100;
  float TransitionDuration = 0.25f;
  Transitions OnScreenEnableTransition = Transitions::Scale;
  Transitions OnScreenDisableTransition = Transitions::Scale;
  Transitions OffScreenEnableTransition = Transitions::Scale;
  Transitions OffScreenDisableTransition = Transitions::Scale;

 private:
  void OnEnable() override { update_ = StartTask(UpdateIndicators()); }
  void OnDisable() override { update_.Stop(); }
  Task UpdateIndicators();

  Ref<SceneObject> indicatorCanvas;
  TaskHandle update_;

  QUORVA_DESCRIBE(IndicatorViewer, Behaviour,
                  Fields(DefaultIndicatorPanel, ViewerCamera, ViewerObject, ParentObject, CanvasSortingOrder,
                         UpdateInterval, TargetEdgeDistance, IndicatorEdgeMargin, DisableOnDistance, DisableDistance,
                         OffScreenRotates, AutoScale, ScalingFactor, MinScaleSize, MaxScaleSize, TransitionDuration,
                         OnScreenEnableTransition, OnScreenDisableTransition, OffScreenEnableTransition,
                         OffScreenDisableTransition));
};

}  // namespace quorva::ar
