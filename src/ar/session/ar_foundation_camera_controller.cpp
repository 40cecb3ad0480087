/*
 * Drives the cross-vendor AR session and its managers for planes, raycasts, anchors, images and
 * faces. Settings are spread over small setters, each of which checks the parts it needs, so a rig
 * that lacks one still gets the rest. Starting raises the activity flag and waits for tracking; a
 * reset lowers the flag, which also ends a start that is still waiting. Face events keep a list of
 * ids, connected only while the component is enabled.
 */
#include "ar/session/ar_foundation_camera_controller.h"

#include "ar/session/camera_config.h"
#include "core/logging/dev_tool.h"

namespace quorva::ar {
namespace {

using core::DevTool::SystemErrorLog;
using core::DevTool::SystemLog;

constexpr std::string_view kCategory = "ARFoundationCameraController";

// Null entries are skipped, since a rig need not carry every manager.
void SetAllEnabled(std::initializer_list<Ref<Behaviour>> managers, bool enabled) {
  for (const Ref<Behaviour> manager : managers) {
    if (manager) manager->SetEnabled(enabled);
  }
}

}  // namespace

void ARFoundationCameraController::Init_AllController() {
  SetAllEnabled({ARPlaneMgr, ARRaycastMgr, ARAnchorMgr, ARTrackingImg, ARFaceMgr}, false);
}

void ARFoundationCameraController::OnEnable() {
  if (ARFaceMgr) ARFaceMgr->changed.Connect(this, &ARFoundationCameraController::OnFacesChanged);
}

// Undoes the connection made on enabling; without this, enabling again would connect the handler a
// second time.
void ARFoundationCameraController::OnDisable() {
  if (ARFaceMgr) ARFaceMgr->changed.DisconnectAll(this);
}

void ARFoundationCameraController::OnFacesChanged(const XrChanges<XrFace>& changes) {
  for (const Ref<XrFace> face : changes.added) {
    // An id already listed keeps its place, so an id is never stored twice and one erase is enough
    // to forget it.
    if (std::ranges::count(trackableARFaceId, face->GetTrackableId()) == 0)
      trackableARFaceId.push_back(face->GetTrackableId());
  }
  for (const Ref<XrFace> face : changes.removed) {
    // A removed face may already be gone, and then has no id left to ask for.
    if (face) std::erase(trackableARFaceId, face->GetTrackableId());
  }
}

Ref<XrFace> ARFoundationCameraController::GetTrackingARFaceOrNull() const {
  if (!ARFaceMgr->Enabled()) {
    SystemErrorLog(kCategory, "ARFaceManager is Disable");
    return nullptr;
  }
  // The last id is the newest face still present: after A and B appear and B is removed, A is
  // returned. With no ids the result is null.
  return trackableARFaceId.empty() ? nullptr : ARFaceMgr->Find(trackableARFaceId.back());
}

void ARFoundationCameraController::Set_SessionConfig(const AssetRef<ARSessionConfigProperty>& sessionConfig) {
  // Null settings leave everything as it was, rather than switching the managers off.
  if (!sessionConfig) return SystemErrorLog(kCategory, "sessionConfig is null");
  SetFrameRate(*sessionConfig);
  SetLightEstimation(*sessionConfig);
  SetPlanes(*sessionConfig);
  SetTrackedImages(*sessionConfig);
  SetDirection(*sessionConfig);
  if (cameraConfigManager) cameraConfigManager->SetCameraConfig(sessionConfig->eCameraConfigType);
}

void ARFoundationCameraController::SetFrameRate(const ARSessionConfigProperty& config) {
  if (!m_cArSession) return SystemErrorLog(kCategory, "AR Session is null");
  m_cArSession->matchFrameRate = config.MatchCameraFramerate;
}

void ARFoundationCameraController::SetLightEstimation(const ARSessionConfigProperty& config) {
  if (!ARFoundationCameraMgr()) return SystemErrorLog(kCategory, "ARFoundationCameraMgr is null");
  // Only the back camera with AmbientIntensity gets light estimation. The front camera, and both
  // HDR modes on either side, end up as Disabled.
  const bool ambient = !config.IsFrontFacing() && config.LightEstimationMode == ELightEstimation::AmbientIntensity;
  ARFoundationCameraMgr()->lightEstimationMode =
      ambient ? LightEstimationMode::AmbientIntensity : LightEstimationMode::Disabled;
}

void ARFoundationCameraController::SetPlanes(const ARSessionConfigProperty& config) {
  if (!ARPlaneMgr) return SystemErrorLog(kCategory, "ARPlaneMgr is null");
  // Raycasts and anchors are switched together with plane finding: Disabled turns all three off,
  // any other mode turns them on.
  SetAllEnabled({ARRaycastMgr, ARPlaneMgr, ARAnchorMgr}, config.PlaneFindingMode != EPlaneFinding::Disabled);
  ARPlaneMgr->detectionMode = static_cast<PlaneFindingMode>(config.PlaneFindingMode);
}

void ARFoundationCameraController::SetTrackedImages(const ARSessionConfigProperty& config) {
  if (!ARTrackingImg) return SystemErrorLog(kCategory, "ARTrackingImgMgr is null");
  if (config.ARFoundationImageDatabase) {
    const auto library = MakeAsset<ImageDatabase>();  // Its own, which outlives the settings.
    library->images = config.ARFoundationImageDatabase->images;
    ARTrackingImg->referenceLibrary = library;
    ARTrackingImg->requestedMaxNumberOfMovingImages = static_cast<int>(library->images.size());
  }
  // An image manager that has no library stays off.
  ARTrackingImg->SetEnabled(static_cast<bool>(ARTrackingImg->referenceLibrary));
}

void ARFoundationCameraController::SetDirection(const ARSessionConfigProperty& config) {
  const Ref<XrCamera> camera = ARFoundationCameraMgr();
  // Both parts are checked before anything is set, so that the camera never turns while the faces
  // stay behind.
  if (!camera || !ARFaceMgr) return SystemErrorLog(kCategory, "ARFoundationCameraMgr Or ARFaceMgr is null");
  const bool front = config.IsFrontFacing();
  camera->autoFocusRequested = config.CameraFocusMode == ECameraFocusMode::Auto;
  camera->requestedFacingDirection = front ? CameraDirection::FrontFacing : CameraDirection::BackFacing;
  ARFaceMgr->SetEnabled(front);
  ARFaceMgr->SetTrackablesActive(front);
  // For the front camera the face of the settings wins over the rig's default; for the back camera
  // the template is cleared.
  ARFaceMgr->trackableTemplate = !front ? nullptr : config.ARFoundationFace ? config.ARFoundationFace : DefaultARFace;
  // Front sessions track rotation only, back sessions position too. A missing session skips just
  // this step.
  if (m_cArSession)
    m_cArSession->requestedTrackingMode = front ? XrTrackingMode::RotationOnly : XrTrackingMode::PositionAndRotation;
}

IARCameraController::SessionTask ARFoundationCameraController::Start_ARSession() {
  if (!m_cArSession) {
    SystemErrorLog(kCategory, "ARSession is null");
    co_return ARAsyncEventResult::Fail;
  }
  // Must be set before the wait below, whose condition would otherwise be met at once and end the
  // start without tracking.
  isSessionActivate = true;
  m_cArSession->SetEnabled(true);
  SystemLog(kCategory, "ARSession Subsystem Reset Waiting...");
  co_await Until([this] { return IsSessionTracking() || !isSessionActivate; });
  // A reset came during the wait. That counts as an ordinary end, not as Fail, so the caller sees
  // no error.
  if (!isSessionActivate) co_return ARAsyncEventResult::None;
  SystemLog(kCategory, "ARSession Subsystem Reset Success");
  SystemLog(kCategory, "arFaceCount: {}", ARFaceMgr ? ARFaceMgr->Count() : 0);
  co_return ARAsyncEventResult::None;
}

IARCameraController::SessionTask ARFoundationCameraController::Reset_ARSession() {
  if (!m_cArSession) {
    SystemErrorLog(kCategory, "AR Session is null");
    co_return ARAsyncEventResult::Fail;
  }
  // Cleared first, so that a start still waiting for tracking gives up instead of waiting on a
  // disabled session.
  isSessionActivate = false;
  m_cArSession->SetEnabled(false);
  SystemLog(kCategory, "ARSession Disable");
  m_cArSession->Reset();
  SystemLog(kCategory, "ARSession Reset");
  co_return ARAsyncEventResult::None;
}

}  // namespace quorva::ar
