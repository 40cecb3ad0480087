/*
 * Turns the AR service's face list into engine users once a frame and hands each updated user to
 * the registered actions. The update refills the lists, finds or makes a user under each face's
 * id, feeds it the vertices and centre pose, and releases it when the face stops. The tracking
 * flag rises with the first tracking face and falls only when no face is listed, and each change
 * sends one message.
 */
#include "face/mask/mask_engine_helper.h"

#include "ar/session/ar_camera_manager.h"
#include "core/bus/message_customer.h"
#include "face/engine/arcore_ext.h"
#include "face/engine/retargeter.h"
#include "face/engine/visom_engine.h"
#include "face/engine/visom_user.h"
#include "platform/base/log.h"
#include "platform/base/single.h"
#include "platform/device/device_session.h"
#include "platform/device/session.h"

namespace quorva::face {

using core::C_MSK;
using Bus = core::MessageCustomer_Base;

void MaskHelperBase::UnRegistUpdateEvent(const FaceUpdateAction& onFaceUpdate) {
  const auto found = std::ranges::find(m_onFaceUpdates, onFaceUpdate);
  if (found != m_onFaceUpdates.end()) m_onFaceUpdates.erase(found);
}

ARCoreMaskHelper::~ARCoreMaskHelper() = default;

VisomEngine& ARCoreMaskHelper::Engine() { return Single<VisomEngine_GoogleARCore>::Instance(); }

void ARCoreMaskHelper::Update() {
  if (!m_AugmentedFacesLipEyeConfigured) ConfigureLipEye();
  // `All` leaves out a face that has stopped: its stop is told in that one frame, and it is taken last, so that its
  // user goes.
  Session::GetTrackables(m_AugmentedFaceList, TrackableQuery::All);
  Session::GetTrackables(m_StoppedFaceList, TrackableQuery::Stopped);
  m_AugmentedFaceList.insert(m_AugmentedFaceList.end(), m_StoppedFaceList.begin(), m_StoppedFaceList.end());
  if (m_AugmentedFaceList.empty()) {
    // The exchange returns the old flag, so the loss is announced once and not in each empty
    // frame. A paused face keeps the list filled and so keeps the flag up.
    if (std::exchange(isTracking, false)) Bus::SendEventMessage(C_MSK::Cb_OnTrackongStateChange, false);
    return;
  }
  for (const Shared<AugmentedFace>& face : std::vector(m_AugmentedFaceList)) UpdateFace(*face, face->id);
}

void ARCoreMaskHelper::ConfigureLipEye() {
  const FeatureModule module = FeatureModule::AugmentedFaceImprovedLipEye;
  const FeatureModuleStatus status = Session::CheckModuleAvailability(module);
  // Runs again each frame until the module is installed, as the flag below stays false until then.
  if (status == FeatureModuleStatus::SupportedNotInstalled) {
    LogInfo("ARMask AugmentedFaceImprovedLipEye module availability: {}", EnumName(status));
    Session::RequestModuleInstallImmediate(std::span(&module, 1));
    return;
  }
  if (status != FeatureModuleStatus::SupportedInstalled) return;
  LogInfo("ARMask AugmentedFaceImprovedLipEye module availability: {}", EnumName(status));
  // Set before the session is looked up, so the lookup runs once, whether or not it finds one.
  m_AugmentedFacesLipEyeConfigured = true;
  const Ref<ar::IARCameraController> controller = ar::ARCameraManager::CurrentARCameraCtrl();
  const Ref<SceneObject> rig = controller ? controller->ARCameraControllerObj() : nullptr;
  const Ref<DeviceSession> session = rig ? rig->GetComponentInChildren<DeviceSession>(Inactive::Include) : nullptr;
  if (!session) return LogError("ARMask AugmentedFaceImprovedLipEye Not Complete");
  session->config.augmentedFaceMode = AugmentedFaceMode::MeshImprovedLipEye;
  LogInfo("ARMask AugmentedFaceImprovedLipEye Complete");
}

void ARCoreMaskHelper::UpdateFace(const AugmentedFace& face, std::int64_t handle) {
  Shared<VisomUser>& user = userMap[handle];
  if (!user) {
    user = MakeShared<VisomUser>(Engine());
    LogInfo("ARMask VisomEngine Complete");
  }
  // Releasing erases the map entry that `user` refers to, so nothing after this may touch it.
  if (face.trackingState == TrackingState::Stopped) return ReleaseUser(handle);
  if (face.trackingState == TrackingState::Paused) return;
  if (!std::exchange(isTracking, true)) Bus::SendEventMessage(C_MSK::Cb_OnTrackongStateChange, true);

  // Its own share keeps the user alive while the actions run, whatever they do to the map.
  const Shared<VisomUser> updated = user;
  updated->Update(ARcore_ext::MakeSM(face.vertices), Position(face.centerPose.position),
                  Orientation(face.centerPose.rotation));
  const std::array<Value, 1> args{Value(updated)};
  // Walks a copy, since an action may register or unregister while it is called; such a change
  // counts from the next face on.
  for (const FaceUpdateAction& action : std::vector(m_onFaceUpdates)) {
    // A controller that is gone drops out of its callback, though its unregister request may still be queued.
    if (action) action(Arguments(args));
  }
}

void ARCoreMaskHelper::ReleaseUser(std::int64_t handle) {
  const auto found = userMap.find(handle);
  if (found == userMap.end()) return;
  // The retargeter is keyed by the user's raw pointer, so it has to go before the user does.
  if (const auto retargeter = retargetMap.find(found->second.Get()); retargeter != retargetMap.end()) {
    if (retargeter->second) Destroy(retargeter->second->Owner());
    retargetMap.erase(retargeter);
  }
  userMap.erase(found);
}

}  // namespace quorva::face
