#pragma once

#include <optional>

#include "simulator/hand.h"
#include "simulator/painter.h"

namespace quorva::simulator {

/// All that is really there, whatever the AR service knows of it: the room, the phone in it, and its user.
class World final {
 public:
  /// `changes` says which parts of `settings` are new. Throws, and changes nothing, if the face cannot do as told.
  void Change(PhoneSettings settings, const Json& changes);
  void Step(float seconds);
  void Steer(PhoneMove move, bool held);

  const PhoneSettings& Settings() const { return settings_; }
  Incidents TakeIncidents() { return std::exchange(settings_.now, {}); }
  /// Counts the changes.
  int Revision() const { return revision_; }

  const Pose& PhonePose() const { return hand_.CurrentPose(); }
  ScreenOrientation Orientation() const;
  /// Turns the screen's view into the upright phone's.
  Quat ScreenToPhone() const;

  /// These two are made when first needed, and last until the next change.
  const Room& GetRoom();
  Painter& GetPainter();
  bool HasPainter() const { return painter_.has_value(); }
  User& GetUser() { return user_; }

 private:
  PhoneSettings settings_;
  int revision_ = 0;
  Hand hand_{settings_.camera};
  Steering steering_;
  User user_;
  std::optional<Room> room_;
  std::optional<Painter> painter_;
};

}  // namespace quorva::simulator
