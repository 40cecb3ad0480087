/*
 * Queues window events and replays them into InputFeed, at most one button change per frame. The
 * left and right buttons are not fed as buttons but as fingers, rebuilt from the pointer's
 * position and the two drag states after each change.
 */
#include "platform/input/window_input.h"

#include <algorithm>

#include "platform/base/screen.h"
#include "platform/input/input_feed.h"

namespace quorva {
namespace {

constexpr float kFingerSpreadInScreenWidths = 0.15f;

}  // namespace

void WindowInput::Feed(const std::vector<WindowEvent>& events) {
  // New events go behind those still waiting, which keeps their order. For move, down, up, this
  // call handles move and down, and the next call handles up.
  waiting_.insert(waiting_.end(), events.begin(), events.end());
  // A frame takes one change of a button, and nothing after it, so that a slow frame loses or displaces no click.
  auto next = waiting_.begin();
  for (bool changed = false; !changed && next != waiting_.end(); ++next) {
    std::visit([this](const auto& event) { Handle(event); }, *next);
    changed = std::holds_alternative<window_event::MouseButton>(*next);
  }
  waiting_.erase(waiting_.begin(), next);
}

void WindowInput::Handle(const window_event::MouseMove& move) {
  mouse_ = move.position;
  InputFeed::MoveMouse(mouse_);
  if (touching_ || pinchCenter_) FeedFingers();
}

void WindowInput::Handle(const window_event::MouseButton& button) {
  mouse_ = button.position;
  switch (static_cast<MouseButton>(button.button)) {
    case MouseButton::Left:
      touching_ = button.down;
      return FeedFingers();
    case MouseButton::Right:
      pinchCenter_ = button.down ? std::optional(mouse_) : std::nullopt;
      return FeedFingers();
    case MouseButton::Middle:
      return InputFeed::SetMouseButton(MouseButton::Middle, button.down);
  }
}

void WindowInput::Handle(const window_event::Wheel& wheel) { InputFeed::Scroll(wheel.notches); }

void WindowInput::Handle(const window_event::Key& key) {
  // Keys without a matching enumerator are dropped.
  if (const std::optional<Key> known = KeyNamed(key.name)) InputFeed::SetKey(*known, key.down);
}

void WindowInput::Handle(const window_event::Text& text) { InputFeed::TypeText(text.utf8); }

void WindowInput::Handle(const window_event::Focus& focus) {
  if (focus.gained) return;
  touching_ = false;
  pinchCenter_.reset();
  // Canceling, rather than feeding an empty list, makes the touches end as Canceled and not as
  // Ended.
  InputFeed::CancelFingers();
}

void WindowInput::FeedFingers() const {
  // The pinch wins while both buttons are down. Its fingers have ids of their own, so finger 0
  // lifts when the pinch starts and comes down anew if the left button outlasts it.
  if (!pinchCenter_) return InputFeed::SetFingers(touching_ ? std::vector{Finger{0, mouse_}} : std::vector<Finger>());
  // The constant part keeps the fingers apart before any drag. On a screen 1000 pixels wide they
  // start 150 pixels either side of the centre, and dragging 50 to the right makes that 200.
  const Vec2 arm = mouse_ - *pinchCenter_ + Vec2(kFingerSpreadInScreenWidths * static_cast<float>(Screen::Width()), 0);
  InputFeed::SetFingers({{1, *pinchCenter_ + arm}, {2, *pinchCenter_ - arm}});
}

}  // namespace quorva
