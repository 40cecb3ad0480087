/*
 * Watches the AR session and the main anchor while it is enabled, and gives up an anchor that
 * stays lost for too long. WatchSession reports changes in session tracking, while WatchAnchor
 * times the loss and ends in ResetAnchor, which a pause of the application reaches as well.
 * IsTrackingStausCheck is the switch that OnEnable and the host's pause message both consult.
 */
#include "ar/tracking/tracking_status_check.h"

#include "ar/tracking/plane_manager.h"
#include "core/bus/channels.h"
#include "core/bus/native_channel.h"
#include "core/logging/dev_tool.h"
#include "core/ui/native_popup.h"
#include "platform/base/clock.h"
#include "platform/device/session.h"

namespace quorva::ar {
namespace {

using Bus = core::MessageCustomer_Base;
using core::C_ARPlaneTracking;

constexpr std::string_view CLASS_NAME = "QuorvaAR_PlaneTrackingStatusCheck";

// Having no anchor, or one without a DeviceAnchor, does not count as a loss. A deactivated object
// does, even if its anchor is still tracked.
bool IsMainAnchorLost() {
  const Ref<SceneObject> object = QuorvaARPlaneManager::Anchor();
  const Ref<DeviceAnchor> anchor = object ? object->GetComponent<DeviceAnchor>() : nullptr;
  return anchor && (anchor->State() != TrackingState::Tracking || !object->ActiveSelf());
}

}  // namespace

void QuorvaAR_PlaneTrackingStatusCheck::SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) {
  customer.Subscription_EventMessage(core::C_Native::Cb_ApplicationPause, this,
                                     &QuorvaAR_PlaneTrackingStatusCheck::OnHostPause);
}

void QuorvaAR_PlaneTrackingStatusCheck::Switch(bool on) {
  // Set before SetEnabled, because OnEnable reads it and would stop the check again.
  IsTrackingStausCheck = on;
  SetEnabled(on);
}

void QuorvaAR_PlaneTrackingStatusCheck::OnEnable() {
  QuorvaARBehavior::OnEnable();
  if (!IsTrackingStausCheck) Stop_TrackingStatusCheck();
}

void QuorvaAR_PlaneTrackingStatusCheck::Start() {
  if (!IsError(Session::Status())) return;
  core::DevTool::SystemErrorLog(CLASS_NAME, "ARSession Error!!");
  core::ShowNativePopup("2001");
  Stop_TrackingStatusCheck();
}

void QuorvaAR_PlaneTrackingStatusCheck::Update() {
  WatchSession();
  WatchAnchor();
}

void QuorvaAR_PlaneTrackingStatusCheck::WatchSession() {
  if (isSessionTracking == Session::IsTracking()) return;
  isSessionTracking = !isSessionTracking;
  Bus::SendEventMessage(isSessionTracking ? C_ARPlaneTracking::Cb_ARStatusSessionReTracking
                                          : C_ARPlaneTracking::Cb_ARStatusSessionLostTracking);
}

void QuorvaAR_PlaneTrackingStatusCheck::WatchAnchor() {
  // One frame without a loss starts the wait afresh, so only an unbroken loss reaches the limit.
  // The flag then holds the reset to once per loss.
  if (!IsMainAnchorLost()) {
    TrackingWaitTime = 0;
    isTrackingTimeOver = false;
  } else if (TrackingWaitTime < TrackingWaitMaxTime) {
    TrackingWaitTime += Time::Delta();
  } else if (!std::exchange(isTrackingTimeOver, true)) {
    ResetAnchor();
  }
}

void QuorvaAR_PlaneTrackingStatusCheck::ResetAnchor() {
  if (!QuorvaARPlaneManager::Anchor()) return;
  // PlaneSpawner answers this message by taking its objects off the anchor and keeping them; the
  // search requested last is what can lead to their next one.
  Bus::SendEventMessage(C_ARPlaneTracking::Req_AnchorDestory);
  Bus::SendEventMessage(C_ARPlaneTracking::Cb_ARStatusAnchorDestroy);
  Bus::SendEventMessage(C_ARPlaneTracking::Req_StartPlaneTracking);
}

void QuorvaAR_PlaneTrackingStatusCheck::OnApplicationPause(bool paused) {
  if (paused) ResetAnchor();
}

void QuorvaAR_PlaneTrackingStatusCheck::OnHostPause(Arguments args) {
  if (!IsTrackingStausCheck || args[0].Or<std::string_view>() != "y") return;
  ResetAnchor();
  core::DevTool::SystemLog(CLASS_NAME, "Native Application Pause");
}

}  // namespace quorva::ar
