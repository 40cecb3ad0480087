/*
 * Runs an AR session through the direct device API, as coroutines that the caller awaits. Settings
 * are copied onto the session component, starting enables it and creates the device session if it
 * is not the current one, and both ways of ending go through one shared stop. The activity flag
 * ties them together: a start sets it only after its waiting, and a stop clears it first.
 */
#include "ar/session/ar_core_camera_controller.h"

#include "ar/session/camera_config.h"
#include "ar/session/session_log.h"
#include "core/bus/message_customer.h"
#include "platform/device/session.h"

namespace quorva::ar {
namespace {

using Bus = core::MessageCustomer_Base;

}  // namespace

bool ARCoreCameraController::IsSessionTracking() const { return Session::IsTracking(); }

void ARCoreCameraController::Set_SessionConfig(const AssetRef<ARSessionConfigProperty>& sessionConfig) {
  // Without a session component this logs and changes nothing; null settings are passed over
  // silently and leave the previous ones in force.
  if (!ARCoreSession) return CameraErrorLog("Set_SessionConfig", "AR Session is null");
  if (!sessionConfig) return;
  ARCoreSession->cameraDirection =
      sessionConfig->IsFrontFacing() ? CameraDirection::FrontFacing : CameraDirection::BackFacing;
  SessionConfig& config = ARCoreSession->config;
  config.matchCameraFramerate = sessionConfig->MatchCameraFramerate;
  // The casts go by number, so the enums of the settings must keep the same values as those of the
  // device.
  config.planeFindingMode = static_cast<PlaneFindingMode>(sessionConfig->PlaneFindingMode);
  config.lightEstimationMode = static_cast<LightEstimationMode>(sessionConfig->LightEstimationMode);
  config.cameraFocusMode = static_cast<CameraFocusMode>(sessionConfig->CameraFocusMode);
  config.augmentedFaceMode = static_cast<AugmentedFaceMode>(sessionConfig->AugmentedFaceMode);
  config.imageDatabase = sessionConfig->ARCoreImageDatabase;
  if (cameraConfigManager) cameraConfigManager->SetCameraConfig(sessionConfig->eCameraConfigType);
}

IARCameraController::SessionTask ARCoreCameraController::Start_ARSession() {
  constexpr std::string_view kMethod = "Start_ARSession";
  if (!ARCoreSession) {
    CameraLog(kMethod, "AR Session is null");
    co_return ARAsyncEventResult::Fail;
  }
  if (!ARCoreSession->Enabled()) {
    ARCoreSession->SetEnabled(true);
    CameraLog(kMethod, "ARSession Enable");
  }
  // Skipped when this component already holds the current session, so a repeated start neither
  // creates a second one nor waits a frame.
  if (Session::Current() != ARCoreSession) {
    CameraLog(kMethod, "Create new Session");
    Session::Create(ARCoreSession);
    co_await EndOfFrame();
  }
  isSessionActivate = ARCoreSession && ARCoreSession->Enabled();  // A restart may have stopped it meanwhile.
  co_return ARAsyncEventResult::None;
}

// Planes are cleared before the session stops, and the component is kept, so that the same rig can
// be started again.
IARCameraController::SessionTask ARCoreCameraController::Reset_ARSession() {
  Bus::SendEventMessage(core::C_ARPlaneTracking::Req_PlaneGeneratorClear);
  StopSession("Reset_ARSession");
  co_await NextFrame();
  co_return ARAsyncEventResult::None;
}

IARCameraController::SessionTask ARCoreCameraController::Destroy_ARSession() {
  Bus::SendEventMessage(core::C_ARPlaneTracking::Req_PlaneGeneratorClear);
  Bus::SendEventMessage(core::C_Photography::Req_U_SetActiveLoadingUI, true);
  co_await EndOfFrame();  // Twice, so that the loading background is up before the picture goes.
  co_await EndOfFrame();
  StopSession("Destroy_ARSession");
  Destroy(ARCoreSession);
  // Nothing sets this back, so from here on the rig reports itself as destroyed; a reset alone
  // does not.
  sessionDestroyed_ = true;
  CameraLog("Destroy_ARSession", "ARSession Destroy");
  co_await NextFrame();
  co_return ARAsyncEventResult::None;
}

// The component may be null here, yet the device session is reset all the same. The flag falls
// before anything is switched off.
void ARCoreCameraController::StopSession(std::string_view method) {
  isSessionActivate = false;
  if (ARCoreSession) ARCoreSession->SetEnabled(false);
  CameraLog(method, "ARSession Disable");
  Session::Reset();
  CameraLog(method, "ARSession Reset");
}

}  // namespace quorva::ar
