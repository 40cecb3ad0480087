/*
 * Answers questions about the one AR session and passes requests on to whoever can meet them. It
 * keeps no state of its own: the AR system holds the owning component, the service does the
 * device's work, and the current frame supplies the status and the trackables. Most calls
 * therefore first check that a service, and often an owner, exists, and otherwise return a fixed
 * error value.
 */
#include "platform/device/session.h"

#include "platform/device/ar_system.h"

namespace quorva {

TaskOf<ServiceAvailability> Session::CheckAvailability() {
  // Waiting before the service is looked up means that the early exit below also takes a frame,
  // and that the service is the one present after the wait.
  co_await NextFrame();
  const Ref<ARService> service = ARSystem::Service();
  if (!service) co_return ServiceAvailability::UnsupportedDeviceNotCapable;
  co_return co_await service->CheckAvailability();
}

TaskOf<InstallationStatus> Session::RequestInstallation(bool userRequested) {
  co_await NextFrame();
  const Ref<ARService> service = ARSystem::Service();
  if (!service) co_return InstallationStatus::ErrorDeviceNotCompatible;
  co_return co_await service->RequestInstallation(userRequested);
}

FeatureModuleStatus Session::CheckModuleAvailability(FeatureModule module) {
  const Ref<ARService> service = ARSystem::Service();
  return service && Current() ? service->ModuleStatus(module) : FeatureModuleStatus::UnknownError;
}

void Session::RequestModuleInstallImmediate(std::span<const FeatureModule> modules) {
  const Ref<ARService> service = ARSystem::Service();
  if (!service || !Current()) return;
  for (const FeatureModule module : modules) service->InstallModule(module);
}

Ref<SessionComponent> Session::Current() { return ARSystem::Get().Holder(); }

void Session::Create(Ref<SessionComponent> component) { ARSystem::Get().SetHolder(component); }

void Session::Reset() { ARSystem::Get().SetHolder(nullptr); }

PlaybackResult Session::SetPlaybackDataset(const std::string& path) {
  const Ref<ARService> service = ARSystem::Service();
  const Ref<SessionComponent> current = Current();
  // These checks come before the one for a pause, so a front camera's session gets
  // ErrorSessionUnsupported even while it is running.
  if (!service || !current || !current->CanPlayBack() || current->Direction() != CameraDirection::BackFacing) {
    return PlaybackResult::ErrorSessionUnsupported;
  }
  // An enabled component stands for a running session, because enabling it is what resumes the
  // session.
  if (current->IsActiveAndEnabled()) return PlaybackResult::ErrorSessionNotPaused;
  return service->SetPlaybackDataset(path);
}

PlaybackStatus Session::GetPlaybackStatus() {
  const Ref<ARService> service = ARSystem::Service();
  return service && Current() ? service->GetPlaybackStatus() : PlaybackStatus::None;
}

SessionStatus Session::Status() {
  // A missing service is an error only once a component owns the session; with no owner, the
  // frame's own status is returned.
  return Current() && !ARSystem::Service() ? SessionStatus::ApkNotAvailable : ARSystem::CurrentFrame().status;
}

Ref<DeviceAnchor> Session::CreateAnchor(const Pose& pose, Shared<Trackable> on) {
  return DeviceAnchor::Create(ARSystem::Service()->CreateAnchor(pose, std::move(on)));
}

TaskOf<CloudAnchorResult> Session::ResolveCloudAnchor(std::string id) {
  co_await NextFrame();
  const Ref<ARService> service = ARSystem::Service();
  if (!service) co_return CloudAnchorResult{CloudServiceResponse::ErrorNotTracking, nullptr};
  const ARService::ResolvedPoint resolved = co_await service->ResolveCloudAnchor(id);
  // The anchor depends on whether a point came back, not on the response code, so no anchor object
  // is made without a point.
  co_return CloudAnchorResult{resolved.response, resolved.point ? DeviceAnchor::Create(resolved.point) : nullptr};
}

std::span<const Shared<Trackable>> Session::Trackables() { return ARSystem::CurrentFrame().trackables; }

bool Session::Matches(const Trackable& trackable, TrackableQuery query) {
  // Take a record with foundIn 10 and updatedIn 50 that is now stopped. In frame 50 it matches
  // Updated and Stopped, but not New or All; in frame 51 it matches no query, even if it is still
  // in the list.
  const std::int64_t now = ARSystem::CurrentFrame().number;
  const bool stopped = trackable.trackingState == TrackingState::Stopped;
  switch (query) {
    case TrackableQuery::Updated:
      return trackable.updatedIn == now;
    case TrackableQuery::Stopped:
      return stopped && trackable.updatedIn == now;
    case TrackableQuery::New:
      return !stopped && trackable.foundIn == now;
    case TrackableQuery::All:
      return !stopped;
  }
  // Reached only by a value outside the enumeration.
  return false;
}

}  // namespace quorva
