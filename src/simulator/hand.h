#pragma once

#include "simulator/phone_settings.h"

namespace quorva::simulator {

/// Carries the phone along its path, and wherever the keys walk it from there.
class Hand final {
 public:
  explicit Hand(const CameraSettings& settings) : settings_(settings) { Follow(); }

  void Step(float seconds);

  /// Of the back camera's view, as the screen shows it.
  const Pose& CurrentPose() const { return pose_; }

 private:
  void Walk(float seconds);
  void Follow();

  CameraSettings settings_;
  double elapsed_ = 0;
  Vec3 walked_;
  Vec3 turned_;
  Pose pose_;
};

}  // namespace quorva::simulator
