#pragma once

#include <bitset>

#include "simulator/phone_settings.h"

namespace quorva::simulator {

/// What a person holding the phone can do with it; the window gives each a key of its own.
enum class PhoneMove { Forward, Back, Left, Right, Down, Up, TurnUp, TurnDown, TurnLeft, TurnRight, Home };

/// The moves held down; `Home` counts once, when it is pressed.
struct Steering {
  std::bitset<static_cast<std::size_t>(PhoneMove::Home) + 1> held;
  bool homePressed = false;

  bool Holds(PhoneMove move) const { return held[static_cast<std::size_t>(move)]; }
};

/// Carries the phone along its path, and wherever it is steered from there.
class Hand final {
 public:
  explicit Hand(const CameraSettings& settings) : settings_(settings) { Follow(); }

  void Step(float seconds, const Steering& steering);

  /// Of the back camera's view, as the screen shows it.
  const Pose& CurrentPose() const { return pose_; }

 private:
  void Walk(float seconds, const Steering& steering);
  void Follow();

  CameraSettings settings_;
  double elapsed_ = 0;
  Vec3 walked_;
  Vec3 turned_;
  Pose pose_;
};

}  // namespace quorva::simulator
