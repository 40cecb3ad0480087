/*
 * Keeps one AR rig current and starts, pauses, swaps and restarts it for the rest of the program,
 * which reaches it through messages. The static getters send queries that the handlers set up in
 * `Awake` answer. A restart clears the camera, stops the old session if the new config differs in
 * a way that matters, picks or creates the rig, applies the config, and then starts or resets the
 * session. Restarts take turns in `restarts_`, and tasks given to `SubEventStream` in a queue of
 * their own.
 */
#include "ar/session/ar_camera_manager.h"

#include <algorithm>

#include "ar/session/rig_parts.h"
#include "ar/session/session_log.h"
#include "platform/audio/audio_listener.h"
#include "platform/device/camera_background.h"
#include "platform/device/xr/xr_camera.h"

namespace quorva::ar {
namespace {

using namespace core::Channel;
using Bus = core::MessageCustomer_Base;

/// A change to one of these types destroys the rig that was running; any other only puts it aside.
bool IsNeedARSessionDestroy(EARCamera type) {
  return type == EARCamera::GoogleARCore_Back || type == EARCamera::GoogleARCore_Front;
}

// `ClearARCamera` destroys what is not listed here, so a new permanent component of a rig's camera
// must be added.
bool BelongsToTheRig(Ref<Component> component) {
  return component.As<Transform>() || component.As<Camera>() || component.As<TrackedPoseDriver_QuorvaAR>() ||
         component.As<AudioListener>() || component.As<CameraBackground>() || component.As<XrCamera>();
}

}  // namespace

Ref<Camera> ARCameraManager::ARCamera() { return Bus::SendUniqueEventMessage<Ref<Camera>>(C_ARCamera::Req_U_ARCamera); }
EARCamera ARCameraManager::ARType() { return Bus::SendUniqueEventMessage<EARCamera>(C_ARCamera::Req_U_ARType); }
EDeviceCameraDir ARCameraManager::ARCameraDir() {
  return Bus::SendUniqueEventMessage<EDeviceCameraDir>(C_ARCamera::Req_U_ARCameraDir);
}

Ref<IARCameraController> ARCameraManager::CurrentARCameraCtrl() {
  return Bus::SendUniqueEventMessage<Ref<IARCameraController>>(C_ARCamera::Req_U_ARCameraController);
}

void ARCameraManager::Awake() {
  const auto on = [this](C_ARCamera event, auto handler) {
    msgCustomer.Subscription_EventMessage(event, this, handler);
  };
  const auto answer = [this](C_ARCamera event, auto answerer) {
    msgCustomer.Subscription_UniqueEventMessage(event, this, answerer);
  };
  msgCustomer.Init("ARCamera", 999);
  on(C_ARCamera::Req_ARProjectionMatrix, &ARCameraManager::SetARProjectionMatrix);
  on(C_ARCamera::Req_ARSessionStart, [this](Arguments args) { Enqueue(Start_ARSessionStream(args[0].Or<OnFail>())); });
  on(C_ARCamera::Req_ARSessionPause, [this](Arguments args) { Enqueue(Pause_ARSessionStream(args[0].Or<OnFail>())); });
  answer(C_ARCamera::Req_U_ARCamera, &ARCameraManager::CurrentCamera);
  answer(C_ARCamera::Req_U_ARCameraController, [this](Arguments) { return m_CurrentARCameraCtrl; });
  answer(C_ARCamera::Req_U_ARType,
         [this](Arguments) { return m_CurrentARCameraCtrl ? m_CurrentARCameraCtrl->ARType() : EARCamera(); });
  answer(C_ARCamera::Req_U_ARCameraDir, [this](Arguments) { return CurrentCameraDir; });
  answer(C_ARCamera::Req_U_ARSessionTrackingStatus,
         [this](Arguments) { return m_CurrentARCameraCtrl && m_CurrentARCameraCtrl->IsSessionTracking(); });
  answer(C_ARCamera::Req_U_ARSessionActivateStatus, &ARCameraManager::IsSessionActivate);
  SetApplicationTargetFramerate(true);
}

Task ARCameraManager::SubEventStream(Task subEvent) {
  // The turn lives until the coroutine ends, so the next sub-event waits for this one to finish.
  const TurnQueue::Turn turn = co_await q_arCameraSubEvent.Take();
  co_await subEvent;
}

Task ARCameraManager::Start_ARSessionStream(OnFail onFail) {
  if (IsSessionActivate()) co_return CameraLog("Start_ARSession", "ARSession is already active");
  Bus::SendEventMessage(C_ARCamera::Cb_ARCameraStart);
  co_await WaitForARSessionEvent(&IARCameraController::Start_ARSession, onFail);
  SetApplicationTargetFramerate(true);
}

Task ARCameraManager::Pause_ARSessionStream(OnFail onFail) {
  if (!IsSessionActivate()) co_return CameraLog("Pause_ARSession", "ARSession is already pause");
  Bus::SendEventMessage(C_ARCamera::Cb_ARCameraPause);
  // A pause is a reset, so a later start has to track anew.
  co_await WaitForARSessionEvent(&IARCameraController::Reset_ARSession, onFail);
  SetApplicationTargetFramerate(false);
}

Task ARCameraManager::WaitForARSessionEvent(SessionMethod sessionEvent, OnFail onFail) {
  // Held apart from the member, which a restart may point to another rig during the wait.
  const Ref<IARCameraController> controller = m_CurrentARCameraCtrl;
  if (!controller) co_return;
  ARAsyncEventResult result = ARAsyncEventResult::None;
  try {
    result = co_await (*controller.*sessionEvent)();
  } catch (const Error&) {
    if (controller) throw;  // Otherwise a restart has destroyed the rig, and there is nothing left to wait for.
  }
  // `None`, left by a rig that was destroyed during the wait, passes as quietly as `Success`.
  if (result != ARAsyncEventResult::Fail) co_return;
  CameraErrorLog("ARSessionEvent", "ARSession Controll Fail");
  onFail("ARSession Controll Fail");
}

Task ARCameraManager::Restart_ARSessionStream(AssetRef<ARSessionConfigProperty> config,
                                              Shared<core::PhotographyConfig> photoConfig, OnFail onFail) {
  TurnQueue::Turn turn = co_await restarts_.Take();
  Bus::SendEventMessage(C_ARCamera::Cb_ARCameraChangeStart);
  // Done while the old rig is still the current one, since a rig that is only put aside may be
  // used again later.
  ClearARCamera();
  if (IsNeedARCameraSessionReset(*config)) {
    // `SetTargetARCamera` judges by the same type, so when it is going to destroy the rig, the
    // session is ended for good here and not just reset.
    const SessionMethod stop = IsNeedARSessionDestroy(config->ARCameraType) ? &IARCameraController::Destroy_ARSession
                                                                            : &IARCameraController::Reset_ARSession;
    co_await WaitForARSessionEvent(stop, onFail);
  }

  const bool changed = SetTargetARCamera(*config);
  Bus::SendEventMessage(C_ARCamera::Cb_ARCameraChangeEnd, CurrentCamera(), photoConfig, changed);
  if (changed) Bus::SendEventMessage(C_Native::Cb_CameraDirectionChanged, config->IsFrontFacing());
  // `changed` is false both for a rig that was kept and for one that was not found, so only the
  // missing controller tells of the failure.
  if (!m_CurrentARCameraCtrl) {
    CameraLog("Restart", "ARCamera Enable Fail");
    co_return onFail("CurrentARCameraCtrl is null");
  }
  ApplySettings(config);
  co_await EndOfFrame();

  // A start can last for as long as the camera is covered, which must not hold up the next restart.
  turn.reset();
  // From here a later restart may destroy this rig in the middle of the wait, which
  // `WaitForARSessionEvent` allows for. A config that is not to start at once has its session
  // reset instead.
  const SessionMethod finish =
      config->IsStartActivate ? &IARCameraController::Start_ARSession : &IARCameraController::Reset_ARSession;
  co_await WaitForARSessionEvent(finish, onFail);
  // A start that ends in `Fail` gets here too, since the failure is reported and not thrown.
  Bus::SendEventMessage(C_Photography::Req_U_SetActiveLoadingUI, false);
}

void ARCameraManager::ApplySettings(const AssetRef<ARSessionConfigProperty>& config) {
  CameraLog("Restart", "Set SessionConfig");
  // Replaced only now, because the steps before compare the new config with this one.
  m_CurrentSessionConfig = config;
  m_CurrentARCameraCtrl->Set_SessionConfig(config);
  // Stored before the message goes out, so a listener that asks for the direction gets the new
  // one.
  if (std::exchange(CurrentCameraDir, config->CameraDirection) != config->CameraDirection) {
    Bus::SendEventMessage(C_ARCamera::Cb_ARCameraDirChanged, CurrentCameraDir);
  }
}

bool ARCameraManager::IsNeedARCameraSessionReset(const ARSessionConfigProperty& config) const {
  if (!m_CurrentARCameraCtrl || !m_CurrentSessionConfig) return false;
  const ARSessionConfigProperty& current = *m_CurrentSessionConfig;
  return config.CameraDirection != current.CameraDirection || config.ARCameraType != current.ARCameraType ||
         config.eCameraConfigType != current.eCameraConfigType;
}

bool ARCameraManager::SetTargetARCamera(const ARSessionConfigProperty& config) {
  const Ref<IARCameraController> old = m_CurrentARCameraCtrl;
  if (old) {
    const bool sameType = old->ARType() == config.ARCameraType;
    const bool sameResolution =
        m_CurrentSessionConfig && m_CurrentSessionConfig->eCameraConfigType == config.eCameraConfigType;
    // The direction is not compared: a change of direction alone keeps the rig, unless its session
    // has been destroyed.
    if (sameType && sameResolution && !old->IsSessionDestroyed()) return false;
    const bool discard = IsNeedARSessionDestroy(config.ARCameraType) || old->IsSessionDestroyed();
    // With the same type, a new resolution and no discard, the rig stays active and
    // `FindOrCreateController` hands the same one back. The result is still true, so the change is
    // announced.
    if (discard || !sameType) old->Owner()->SetActive(false);
    if (discard) {
      // Taken off the list first, or `FindOrCreateController` could hand out the rig being
      // destroyed.
      std::erase(CreatedARCameras, old);
      Destroy(old->Owner());
    }
  }

  m_CurrentARCameraCtrl = FindOrCreateController(config.ARCameraType);
  if (!m_CurrentARCameraCtrl) {
    CameraErrorLog("SetTargetARCamera", "ARCamera Data is not found");
    return false;
  }
  CameraLog("SetTargetARCamera", fmt::format("ARCamera Change: {0} => {1}", old ? EnumName(old->ARType()) : "null",
                                             EnumName(config.ARCameraType)));
  m_CurrentARCameraCtrl->Owner()->SetActive(true);
  return true;
}

Ref<IARCameraController> ARCameraManager::FindOrCreateController(EARCamera type) {
  // A rig of this type that was only put aside is used again; entries whose rig is gone are passed
  // over.
  for (const Ref<IARCameraController> created : CreatedARCameras) {
    if (created && created->ARType() == type) return created;
  }
  const auto info = std::ranges::find(ARCameraControllers, type, &ARCameraInfo::ARType);
  if (info == ARCameraControllers.end()) return nullptr;
  return CreatedARCameras.emplace_back(
      Instantiate(info->ARCamreCtrl_Prefab, GetTransform())->GetComponent<IARCameraController>());
}

void ARCameraManager::ClearARCamera() {
  const Ref<Camera> camera = CurrentCamera();
  if (!camera) return;
  for (const Ref<Component> component : camera->GetComponents()) {
    if (!BelongsToTheRig(component)) Destroy(component);
  }
  // This also makes room for a new list of cameras, since `SetARProjectionMatrix` starts nothing
  // while a copy is running.
  projectionCopy_.Stop();
  CameraLog("Init", "Component Clear");
  // Takes cameras that other code hung here as well, such as the overlay camera of
  // `QuorvaAR_PostProcessing`.
  for (const Ref<Transform> child : camera->GetTransform()->Children()) Destroy(child->Owner());
  CameraLog("Init", "Child Object Clear");
  camera->cullingMask = DefaultCullingMask;
}

void ARCameraManager::SetARProjectionMatrix(Arguments args) {
  constexpr std::string_view kMethod = "SetARProjectionMatrix";
  std::vector<Ref<Camera>> cameras;
  for (const Value& argument : args) {
    // A failed conversion stays in the list as an empty entry, which `CopyProjection` skips.
    if (!cameras.emplace_back(argument.Or<Ref<Camera>>())) CameraErrorLog(kMethod, "camera convert fail");
  }
  if (!CurrentCamera()) return CameraErrorLog(kMethod, "AR Camera is null");
  if (args.empty()) return CameraErrorLog(kMethod, "otherCameras is null");
  if (!projectionCopy_.IsRunning()) projectionCopy_ = StartTask(CopyProjection(std::move(cameras)));
}

Task ARCameraManager::CopyProjection(std::vector<Ref<Camera>> otherCameras) {
  CameraLog("ARProjectionMatrix", "AR Projection Matrix Sync On");
  const ScopeExit noteEnd([] { CameraLog("ARProjectionMatrix", "AR Projection Matrix Sync Off"); });
  // The current camera is asked for anew in each round, so the loop ends by itself once there is
  // none.
  while (CurrentCamera()) {
    for (const Ref<Camera> other : otherCameras) {
      if (other) other->SetProjectionMatrix(CurrentCamera()->ProjectionMatrix());
    }
    co_await NextFrame();
  }
}

}  // namespace quorva::ar
