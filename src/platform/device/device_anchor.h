#pragma once

#include "platform/device/trackable.h"
#include "platform/scene/behaviour.h"

namespace quorva {

/// The anchor of the direct integration, made by `Session::CreateAnchor`. It moves its object when, and only when,
/// the service corrects the pose. The object is deactivated when tracking is lost and activated when it is back.
class DeviceAnchor final : public Component {
 public:
  TrackingState State() const { return point_ ? point_->trackingState : TrackingState::Stopped; }

 private:
  friend class Session;

  static Ref<DeviceAnchor> Create(Shared<AnchorPoint> point);
  void Follow();

  Shared<AnchorPoint> point_;
  Pose pose_;
  bool tracking_ = true;

  QUORVA_DESCRIBE(DeviceAnchor, Component);
};

}  // namespace quorva
