#pragma once

#include "platform/device/ar_service.h"
#include "platform/device/session_component.h"
#include "platform/scene/scene.h"

namespace quorva {

/// Runs the AR service for the component that has the session, and tells the others of each frame.
class ARSystem final : public SceneSystem {
 public:
  ARSystem();

  static ARSystem& Get() { return Scene::Current().System<ARSystem>(); }
  /// False without a device.
  static Ref<ARService> Service();
  /// An empty one without a device.
  static const ARFrame& CurrentFrame();

  Ref<SessionComponent> Holder() const { return holder_; }
  void SetHolder(Ref<SessionComponent> holder);
  void Resume();
  void Pause();

  /// Each frame, in this order: cameras take their pose before anything is placed by them.
  Signal<> poseUpdated;
  Signal<> trackablesUpdated;

 private:
  void Step();

  Ref<SessionComponent> holder_;
  std::optional<CameraDirection> running_;
};

}  // namespace quorva
