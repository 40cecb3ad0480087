#pragma once

#include <optional>

#include "platform/render/window.h"

namespace quorva {

/// Feeds `Input` from a window's events. The left button is a finger. The right button is two, one on each side of
/// where it went down: dragging sideways pinches, dragging up or down twists.
class WindowInput final {
 public:
  /// Call once before each frame, with all that the window reported.
  void Feed(const std::vector<WindowEvent>& events);

 private:
  void Handle(const window_event::MouseMove& move);
  void Handle(const window_event::MouseButton& button);
  void Handle(const window_event::Wheel& wheel);
  void Handle(const window_event::Key& key);
  void Handle(const window_event::Text& text);
  void Handle(const window_event::Focus& focus);
  void Handle(const window_event::Close&) {}
  void FeedFingers() const;

  std::vector<WindowEvent> waiting_;
  Vec2 mouse_;
  bool touching_ = false;
  std::optional<Vec2> pinchCenter_;
};

}  // namespace quorva
