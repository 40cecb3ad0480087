/*
 * Drives the AR service for the component that holds the session: in each device phase it resumes
 * if needed, updates the service and then emits the two signals. `running_` is the direction last
 * resumed with, and is empty after a pause or a change of holder.
 */
#include "platform/device/ar_system.h"

#include "platform/device/device.h"

namespace quorva {

ARSystem::ARSystem() { Scene::Current().On(Phase::Device).Connect(this, &ARSystem::Step); }

Ref<ARService> ARSystem::Service() {
  const Ref<Device> device = Device::Current();
  return device ? device->AR() : nullptr;
}

const ARFrame& ARSystem::CurrentFrame() {
  static const ARFrame kEmpty;
  const Ref<ARService> service = Service();
  return service ? service->CurrentFrame() : kEmpty;
}

void ARSystem::SetHolder(Ref<SessionComponent> holder) {
  if (const Ref<ARService> service = Service()) service->Reset();
  running_.reset();
  holder_ = holder;
  if (holder && holder->IsActiveAndEnabled()) Resume();
}

void ARSystem::Resume() {
  const Ref<ARService> service = Service();
  if (!service) return;
  running_ = holder_->Direction();
  const std::vector<DeviceCameraConfig> offered = service->CameraConfigs(*running_);
  // An answer outside the list, such as -1 (which wraps to a huge index) or 3 out of 3, falls back
  // to the first configuration.
  const auto chosen = static_cast<std::size_t>(holder_->cameraConfigChooser(offered));
  service->Resume(*running_, offered[chosen < offered.size() ? chosen : 0]);
}

void ARSystem::Pause() {
  running_.reset();
  if (const Ref<ARService> service = Service()) service->Pause();
}

void ARSystem::Step() {
  if (const Ref<ARService> service = Service()) {
    const bool wanted = holder_ && holder_->IsActiveAndEnabled();
    // An empty `running_` differs from both directions, so this also resumes a holder that was
    // enabled later.
    if (wanted && running_ != holder_->Direction()) Resume();
    service->Update(wanted ? holder_->Config() : SessionConfig());
  }
  // Emitted without a device too; listeners then read the empty frame.
  poseUpdated.Emit();
  trackablesUpdated.Emit();
}

}  // namespace quorva
