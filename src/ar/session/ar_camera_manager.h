#pragma once

#include <string>
#include <vector>

#include "ar/session/ar_camera_controller.h"
#include "ar/session/turn_queue.h"
#include "core/bus/message_customer.h"
#include "core/capture/photography_config.h"
#include "platform/scene/layer.h"

namespace quorva::ar {

/// The template of one type's rig, with an `IARCameraController` on its root.
struct ARCameraInfo {
  std::string tag;
  EARCamera ARType = EARCamera::GoogleARCore_Back;
  AssetRef<Template> ARCamreCtrl_Prefab;

  QUORVA_DESCRIBE(ARCameraInfo, void, Fields(tag, ARType, ARCamreCtrl_Prefab));
};

/// The one front of the AR camera and its session, and the owner of `C_ARCamera`:
///
///     Req_ARSessionStart, Req_ARSessionPause (OnFail): run one after another
///     Req_ARProjectionMatrix (cameras): they follow the AR camera's projection until the next restart
///     Cb_ARCameraChangeEnd (camera or none, Shared<PhotographyConfig>, whether the controller is another)
///     Cb_ARCameraDirChanged (EDeviceCameraDir)
class ARCameraManager final : public Behaviour {
 public:
  using OnFail = Callback<void(const std::string& message)>;

  /// These ask over the bus. Before the first restart there is no camera and no controller.
  static Ref<Camera> ARCamera();
  static Ref<IARCameraController> CurrentARCameraCtrl();
  static EARCamera ARType();
  static EDeviceCameraDir ARCameraDir();

  /// Strips the camera, puts in place the rig that the settings ask for, and starts its session with them.
  /// Restarts that overlap take effect in the order of their starting.
  Task Restart_ARSessionStream(AssetRef<ARSessionConfigProperty> arSessionConfig,
                               Shared<core::PhotographyConfig> photoConfig, OnFail onFail);

  /// Destroys the components and children that others have added to the AR camera.
  void ClearARCamera();

  void SetPlaneTrackingOn() { m_CurrentARCameraCtrl->SetPlaneTrackingOn(); }
  void SetPlaneTrackingOff() { m_CurrentARCameraCtrl->SetPlaneTrackingOff(); }
  static void SetApplicationTargetFramerate(bool arCameraOn) { Time::SetTargetFrameRate(arCameraOn ? 60 : 30); }

 private:
  using SessionMethod = IARCameraController::SessionTask (IARCameraController::*)();

  void Awake() override;
  void OnDestroy() override { msgCustomer.Dispose(); }
  Ref<Camera> CurrentCamera() const { return m_CurrentARCameraCtrl ? m_CurrentARCameraCtrl->ARCamera() : nullptr; }
  bool IsSessionActivate() const { return m_CurrentARCameraCtrl && m_CurrentARCameraCtrl->IsSessionActivate(); }

  void Enqueue(Task subEvent) { StartTask(SubEventStream(std::move(subEvent))); }
  Task SubEventStream(Task subEvent);
  Task Start_ARSessionStream(OnFail onFail);
  Task Pause_ARSessionStream(OnFail onFail);
  Task WaitForARSessionEvent(SessionMethod sessionEvent, OnFail onFail);

  bool IsNeedARCameraSessionReset(const ARSessionConfigProperty& config) const;
  bool SetTargetARCamera(const ARSessionConfigProperty& config);
  Ref<IARCameraController> FindOrCreateController(EARCamera type);
  void ApplySettings(const AssetRef<ARSessionConfigProperty>& config);

  void SetARProjectionMatrix(Arguments args);
  Task CopyProjection(std::vector<Ref<Camera>> otherCameras);

  EDeviceCameraDir CurrentCameraDir = EDeviceCameraDir::BackFacing;
  LayerMask DefaultCullingMask;
  std::vector<ARCameraInfo> ARCameraControllers;

  std::vector<Ref<IARCameraController>> CreatedARCameras;  ///< One that is deactivated is used again.
  Ref<IARCameraController> m_CurrentARCameraCtrl;
  AssetRef<ARSessionConfigProperty> m_CurrentSessionConfig;
  TurnQueue q_arCameraSubEvent;
  TurnQueue restarts_;
  TaskHandle projectionCopy_;
  core::MessageCustomer_Base msgCustomer;

  QUORVA_DESCRIBE(ARCameraManager, Behaviour, Fields(CurrentCameraDir, DefaultCullingMask, ARCameraControllers));
};

}  // namespace quorva::ar
