#pragma once

#include "ar/session/ar_session_config_property.h"
#include "platform/render/camera.h"

namespace quorva::ar {

QUORVA_ENUM(ARAsyncEventResult, None, Success, Fail);

class CameraConfigManager;

/// The root of one back-end's rig: its camera and its session, as `ARCameraManager` drives them.
class IARCameraController : public Behaviour {
 public:
  using SessionTask = TaskOf<ARAsyncEventResult>;

  EARCamera ARType() const { return m_ARType; }
  Ref<SceneObject> ARCameraControllerObj() const { return Owner(); }
  Ref<Camera> ARCamera() const { return m_ARCamera; }

  /// From a start to the next reset.
  bool IsSessionActivate() const { return isSessionActivate; }
  virtual bool IsSessionTracking() const = 0;
  /// Such a rig can never start again.
  virtual bool IsSessionDestroyed() const { return false; }

  virtual void Set_SessionConfig(const AssetRef<ARSessionConfigProperty>& sessionConfig) = 0;
  virtual void Clear_SessionConfig() {}

  /// Starts or resumes.
  virtual SessionTask Start_ARSession() = 0;

  /// Stops the session and forgets what it tracked; this is also how it pauses.
  virtual SessionTask Reset_ARSession() = 0;

  /// For good, ahead of the rig's destruction.
  virtual SessionTask Destroy_ARSession() = 0;

  virtual void SetPlaneTrackingOn() = 0;
  virtual void SetPlaneTrackingOff() = 0;

 protected:
  EARCamera m_ARType = EARCamera::GoogleARCore_Back;
  Ref<Camera> m_ARCamera;
  Ref<CameraConfigManager> cameraConfigManager;  ///< Optional.
  bool isSessionActivate = false;

 private:
  QUORVA_DESCRIBE(IARCameraController, Behaviour, Fields(m_ARType, m_ARCamera, cameraConfigManager));
};

}  // namespace quorva::ar
