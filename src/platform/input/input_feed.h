#pragma once

#include <string_view>
#include <vector>

#include "platform/input/input.h"

namespace quorva {

/// A finger on the screen, in pixels from the bottom left.
struct Finger {
  int id = 0;
  Vec2 position{};
};

/// Where input comes from: the window, the host console or a test. All of it shows in `Input` from the next frame on.
class InputFeed final {
 public:
  InputFeed() = delete;

  /// The fingers that are down from now on; those left out lift. Throws if two share an id.
  static void SetFingers(std::vector<Finger> fingers);
  /// Lifts all fingers without completing what they were doing.
  static void CancelFingers();

  /// Holds a key for one frame.
  static void PressKey(Key key);
  /// A key that is pressed and released between two frames is still held for one.
  static void SetKey(Key key, bool held);
  static void ForgetKeysAsked();
  static void TypeText(std::string_view text);

  /// Moves the primary pointer while no finger does.
  static void MoveMouse(Vec2 position);
  static void SetMouseButton(MouseButton button, bool held);
  static void Scroll(float notches);
};

}  // namespace quorva
