#pragma once

#include "platform/scene/behaviour.h"

namespace quorva {

QUORVA_ENUM(PoseTrackingType, RotationAndPosition, RotationOnly, PositionOnly);

/// Which halves of a tracked pose are known.
struct PoseDataFlags {
  bool position = false;
  bool rotation = false;
};

/// Gives its transform the device camera's pose, as its local pose, at the start of every frame.
class PoseDriver : public Behaviour {
 public:
  PoseTrackingType trackingType = PoseTrackingType::RotationAndPosition;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  /// Writes what `flags` and the tracking type both allow. While the session does not track, no flag is set.
  virtual void SetLocalTransform(Vec3 newPosition, Quat newRotation, PoseDataFlags flags);

 private:
  void FollowFrame();

  QUORVA_DESCRIBE(PoseDriver, Behaviour, Fields(trackingType));
};

}  // namespace quorva
