/*
 * Puts an indicator on an object named by a bus message, setting up the viewer on the AR camera
 * first.
 */
#include "ar/tracking/indicator_controller.h"

#include "ar/session/ar_camera_manager.h"
#include "ar/tracking/indicator_target.h"
#include "core/bus/channels.h"

namespace quorva::ar {

void IndicatorController::SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) {
  customer.Subscription_EventMessage(core::C_ARPlaneSpawn::Req_ARIndicatorSetTarget, this,
                                     &IndicatorController::SetTarget);
}

void IndicatorController::SetTarget(Arguments args) {
  if (!args.empty()) StartTask(TagWhenReady(args[0].Or<Ref<SceneObject>>()));
}

Task IndicatorController::TagWhenReady(Ref<SceneObject> target) {
  co_await Until(&ARCameraManager::ARCamera);
  // Checked after the wait: of two requests for one object that both waited for the camera, the
  // second finds the component and ends.
  if (!target || target->GetComponent<IndicatorTarget>()) co_return;
  // The new component's Start reads the viewer and its canvas, so both must exist before it is
  // added.
  ConfigureViewer();
  target->AddComponent<IndicatorTarget>();
}

void IndicatorController::ConfigureViewer() {
  IndicatorViewer& viewer = *ARCameraManager::ARCamera()->GetOrAddComponent<IndicatorViewer>();
  viewer.DefaultIndicatorPanel = indicatorPanel;
  viewer.ParentObject = GetTransform();
  viewer.CanvasSortingOrder = 1;
  // Negative margins pull the marks inward: on a screen 1080 pixels wide, half the width is 540,
  // less 200 is 340, so marks stay between x = 200 and x = 880.
  viewer.IndicatorEdgeMargin = {-200, -220};
  viewer.DisableOnDistance = false;
  viewer.AutoScale = false;
  // Comes last, since it reads the parent and the sorting order when it makes the canvas.
  viewer.Init();
}

}  // namespace quorva::ar
