/*
 * Switches the parts of the scanning guide to match the status of the search. A new status is
 * stored first and then shown through virtual steps, which the image guide replaces with its own.
 */
#include "ar/tracking/ar_ui_controller.h"

#include "platform/base/log.h"
#include "platform/scene/scene_object.h"

namespace quorva::ar {
namespace {

constexpr float kSuccessSeconds = 1;

}  // namespace

void ArUIController::Set_TrackingStatusUI(EtrackingStatus status) {
  m_currentUIStatus = status;
  switch (status) {
    // Failure looks the same as trying; only the stored status tells them apart.
    case EtrackingStatus::TrackingTry:
    case EtrackingStatus::TrackingFail:
      return TrackingTry_internal();
    case EtrackingStatus::TrackingSuccess:
      CallAfter(kSuccessSeconds, {this, &ArUIController::TrackingAnimUIOff});
      return TrackingSuccess_internal();
    case EtrackingStatus::Ready:
      return TrackingReady_internal();
  }
  LogError("[ArUICtrl] unknown type value");
}

void ArUIController::TrackingStart() {
  TrackingTry_internal();
  m_trackingGuide->SetActive(true);
}

void ArUIController::TrackingTry_internal() {
  m_trackingSuccess->SetActive(false);
  m_trackingAnim->SetEnabled(true);
  m_trackingAnim->Owner()->SetActive(true);
}

void ArUIController::TrackingSuccess_internal() {
  m_trackingSuccess->SetActive(true);
  m_trackingAnim->SetEnabled(false);
}

void ArUIController::TrackingReady_internal() {
  m_trackingGuide->SetActive(false);
  TrackingTry_internal();
}

void ArUIController::TrackingAnimUIOff() {
  // The delayed call is not cancelled when the status changes, so a guide that is scanning again
  // by then must be left alone.
  if (m_currentUIStatus == EtrackingStatus::TrackingSuccess) HideTrackingUI();
}

// This step shows the guide itself, so the ready step is overridden too: the base's would hide the
// guide and then show it again through here.
void ArUIController_Image::TrackingTry_internal() {
  m_trackingSuccess->SetActive(false);
  m_trackingGuide->SetActive(true);
}

}  // namespace quorva::ar
