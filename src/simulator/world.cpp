/*
 * Holds the phone's settings and the user, hand, room and painter that follow from them. Change
 * renews only the parts its changes name; a dropped room or painter is built again when next asked
 * for.
 */
#include "simulator/world.h"

#include "platform/base/screen.h"

namespace quorva::simulator {

void World::Change(PhoneSettings settings, const Json& changes) {
  // Direct throws on an unknown expression, so it runs first, while the old settings are still in
  // place.
  if (changes.Find("face")) user_.Direct(settings.face);
  settings_ = std::move(settings);
  if (changes.Find("camera")) hand_ = Hand(settings_.camera);
  if (changes.Find("room")) room_.reset();
  // The painter is built from the room, so it must go whenever the room does.
  if (changes.Find("room") || changes.Find("images") || changes.Find("light")) painter_.reset();
  ++revision_;
}

void World::Step(float seconds) {
  hand_.Step(seconds, steering_);
  steering_.homePressed = false;
  user_.Step(seconds);
  user_.Watch({{}, {Screen::Width(), Screen::Height()}, settings_.camera.fieldOfView}, Screen::CoveredBottom(),
              Screen::CoveredTop());
}

void World::Steer(PhoneMove move, bool held) {
  const auto index = static_cast<std::size_t>(move);
  // Only the step from released to held counts as a press, and it stays noted until Step has used
  // it, even if Home is let go before then.
  steering_.homePressed |= move == PhoneMove::Home && held && !steering_.held[index];
  steering_.held[index] = held;
}

ScreenOrientation World::Orientation() const {
  const bool wide = Screen::Aspect() > 1;
  return settings_.orientation.value_or(wide ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait);
}

Quat World::ScreenToPhone() const {
  switch (Orientation()) {
    case ScreenOrientation::LandscapeLeft:
      return Euler(0, 0, 90);
    case ScreenOrientation::PortraitUpsideDown:
      return Euler(0, 0, 180);
    case ScreenOrientation::LandscapeRight:
      return Euler(0, 0, -90);
    default:
      return {};
  }
}

const Room& World::GetRoom() { return room_ ? *room_ : room_.emplace(settings_.room); }

Painter& World::GetPainter() { return painter_ ? *painter_ : painter_.emplace(GetRoom(), settings_); }

}  // namespace quorva::simulator
