/*
 * Declares the rig that works through separate managers, wired up as described fields and free to
 * be missing where the setters check for them. Waking and clearing the settings both switch all
 * the managers off, and applying settings switches on those that are needed. The session object
 * outlives both reset and destroy, so one rig can be started again and again.
 */
#pragma once

#include <vector>

#include "ar/session/ar_camera_controller.h"
#include "platform/device/xr/xr_camera.h"
#include "platform/device/xr/xr_managers.h"
#include "platform/device/xr/xr_origin.h"
#include "platform/device/xr/xr_session.h"

namespace quorva::ar {

/// The rig on the cross-vendor integration; it serves both camera directions. Its managers start disabled, and
/// follow the settings.
class ARFoundationCameraController final : public IARCameraController {
 public:
  // Looks at the device's present state, so it can turn false again while the session is still
  // active.
  bool IsSessionTracking() const override { return m_cArSession && m_cArSession->State() == XrTrackingState::Tracking; }
  void Set_SessionConfig(const AssetRef<ARSessionConfigProperty>& sessionConfig) override;
  // Turns the managers off but keeps their modes, library and templates; the session itself is not
  // touched.
  void Clear_SessionConfig() override { Init_AllController(); }

  /// Lasts until the device tracks, however long that takes, or until a reset.
  SessionTask Start_ARSession() override;
  SessionTask Reset_ARSession() override;
  // Destroys no object: the session is disabled and reset, and stays ready for another start.
  SessionTask Destroy_ARSession() override { return Reset_ARSession(); }
  // Changes the detection mode only. A manager that the settings left disabled is not enabled by
  // this.
  void SetPlaneTrackingOn() override { ARPlaneMgr->detectionMode = PlaneFindingMode::Horizontal; }
  void SetPlaneTrackingOff() override { ARPlaneMgr->detectionMode = PlaneFindingMode::Disabled; }

  // Looked up on each call, on the same object as the AR camera; null when either is absent, so
  // callers must check.
  Ref<XrCamera> ARFoundationCameraMgr() const { return m_ARCamera ? m_ARCamera->GetComponent<XrCamera>() : nullptr; }

  /// The face that appeared last.
  Ref<XrFace> GetTrackingARFaceOrNull() const;

  Ref<XrPlaneManager> ARPlaneMgr;
  Ref<XrRaycastManager> ARRaycastMgr;
  Ref<XrAnchorManager> ARAnchorMgr;
  Ref<XrImageManager> ARTrackingImg;
  Ref<XrFaceManager> ARFaceMgr;

 private:
  // Keeps the managers from running before the first settings arrive.
  void Awake() override { Init_AllController(); }
  void OnEnable() override;
  void OnDisable() override;
  void Init_AllController();
  void OnFacesChanged(const XrChanges<XrFace>& changes);

  void SetFrameRate(const ARSessionConfigProperty& config);
  void SetLightEstimation(const ARSessionConfigProperty& config);
  void SetPlanes(const ARSessionConfigProperty& config);
  void SetTrackedImages(const ARSessionConfigProperty& config);
  void SetDirection(const ARSessionConfigProperty& config);

  // When null, starting and resetting log an error and return Fail.
  Ref<XrSession> m_cArSession;
  Ref<XrOrigin> m_cArSessionOrigin;
  AssetRef<Template> DefaultARFace;
  // Holds no id twice; the last one is the face that GetTrackingARFaceOrNull looks up.
  std::vector<TrackableId> trackableARFaceId;  ///< In order of appearance.

  QUORVA_DESCRIBE(ARFoundationCameraController, IARCameraController,
                  Fields(m_cArSession, m_cArSessionOrigin, DefaultARFace, ARPlaneMgr, ARRaycastMgr, ARAnchorMgr,
                         ARTrackingImg, ARFaceMgr));
};

}  // namespace quorva::ar
