/*
 * Runs the loop that has each listed target update its marks, and makes the canvas on which they
 * are drawn. Targets enter and leave the shared list as they are enabled and disabled, which is
 * what TrackTarget and UntrackTarget bring about.
 */
#include "ar/tracking/indicator_viewer.h"

#include "ar/session/ar_camera_manager.h"
#include "ar/tracking/indicator_target.h"
#include "platform/base/log.h"
#include "platform/ui/canvas.h"

namespace quorva::ar {
namespace {

constexpr int kIndicatorLayer = 16;

}  // namespace

void IndicatorViewer::Init() {
  if (!ViewerCamera) ViewerCamera = ARCameraManager::ARCamera();
  if (!ViewerObject) ViewerObject = Owner();
  // A repeated call keeps the canvas, so a later change to ParentObject or CanvasSortingOrder has
  // no effect on it.
  if (indicatorCanvas) return;
  indicatorCanvas = SceneObject::Create("Indicator_Canvas", ParentObject);
  indicatorCanvas->SetLayer(kIndicatorLayer);
  const Ref<Canvas> canvas = indicatorCanvas->AddComponent<Canvas>();
  canvas->sortingOrder = CanvasSortingOrder;
  canvas->receivesEvents = false;
}

Task IndicatorViewer::UpdateIndicators() {
  while (true) {
    if (!ViewerCamera) {
      LogInfo("Wait ARCamera...");
      co_await Until(&ARCameraManager::ARCamera);
      ViewerCamera = ARCameraManager::ARCamera();
    }
    // Fetched anew each round, because the list belongs to the scene that is current at that time.
    const Indicators& shared = Indicators::Get();
    for (std::size_t index = 0; shared.isTracking && index < shared.Targets.size(); ++index) {
      shared.Targets[index]->UpdateIndicator();
    }
    // Also waited out while tracking is off, so the loop notices when it is switched on again.
    co_await Seconds(UpdateInterval);
  }
}

void IndicatorViewer::TrackTarget(Ref<SceneObject> target) {
  const Ref<IndicatorTarget> tracked = target->GetComponent<IndicatorTarget>();
  if (tracked && tracked->IsActiveAndEnabled()) return LogInfo("Target is already being tracked.");
  // Covers both a target without the component and one that UntrackTarget has disabled.
  target->GetOrAddComponent<IndicatorTarget>()->SetEnabled(true);
}

void IndicatorViewer::UntrackTarget(Ref<SceneObject> target) {
  if (const Ref<IndicatorTarget> tracked = target->GetComponent<IndicatorTarget>()) tracked->SetEnabled(false);
}

}  // namespace quorva::ar
