#pragma once

#include <optional>
#include <string>

#include "platform/math/geometry.h"
#include "platform/scene/scene.h"
#include "simulator/phone_settings.h"

namespace quorva::app {

/// What the renderers of the scene objects of that name, and of all under them, draw, in the world; none if nothing
/// of that name draws.
std::optional<Bounds> DrawnBounds(const std::string& name);

/// Moves the phone, as its user would step back and aim, until the whole of a subject is in the screen. The subject
/// moves, and may turn as the phone does (a billboard turns to it), so it is framed a few times, a little apart, with
/// all the room that it has taken since.
class SubjectFraming final {
 public:
  /// `band`: the shares of the screen's height, from the bottom, between which the subject is framed. The subject is
  /// every object of that name, looked for at each round.
  explicit SubjectFraming(std::string subject, Vec2 band = {0, 1}) : name_(std::move(subject)), band_(band) {}
  /// The subject is that object, with all under it.
  explicit SubjectFraming(Ref<Transform> subject, Vec2 band = {0, 1}) : subject_(subject), band_(band) {}

  /// Call once a frame until it is done; a round waits for the subject to draw. False once the subject was seen not to
  /// draw (not yet, or no longer), until it draws again.
  bool Step();
  bool Done() const;

 private:
  std::optional<Bounds> Drawn() const;

  std::string name_;        ///< The subject's name, when it is named.
  Ref<Transform> subject_;  ///< Otherwise the subject itself.
  Vec2 band_;
  bool drawing_ = true;  ///< Whether the subject drew when last looked at.
  std::optional<Bounds> taken_;
  int rounds_ = 0;
  double next_ = 0;  ///< When the next round is due, in unscaled seconds.
};

/// The window's view of a content whose subject stands tall on the floor, such as a performer or a giant: once it has
/// landed, the phone is framed on it as `SubjectFraming` does, between the host's rows at the top and the foot, and put
/// back where it was held when it has gone.
class WindowFraming final {
 public:
  void Step();

 private:
  std::uint64_t hierarchy_ = 0;  ///< The scene's hierarchy when it was last searched.
  Ref<Transform> subject_;       ///< The one seen last; framed once it has stood for a while.
  double seen_ = 0;              ///< When it was first seen with a floor found, in unscaled seconds.
  std::optional<SubjectFraming> framing_;
  bool framed_ = false;
  std::optional<simulator::CameraSettings> held_;  ///< Where the phone was held before it was framed.
};

}  // namespace quorva::app
