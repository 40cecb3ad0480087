#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/input/key.h"
#include "simulator/hand.h"

namespace quorva::app {

/// One entry of the window's list of keys: what some keys (or a mouse action) do, and for whom.
struct WindowKey {
  std::string_view who;  ///< "Phone", "Mouse", "Host", or the content that reads them.
  std::vector<Key> keys;
  std::string_view does;
  std::string_view mouse;  ///< In place of keys: the mouse action.
  std::vector<simulator::PhoneMove>
      moves;  ///< For the phone's keys, the move of each. The window keeps them to itself.
};

/// Every key and mouse action that the window reads, in the order of its help. A key that moves the phone never
/// reaches the contents, and no content may read one.
std::span<const WindowKey> WindowKeys();

/// The move of one of the phone's keys.
std::optional<simulator::PhoneMove> PhoneMoveOf(Key key);

/// The key that shows or hides the list in the window.
constexpr Key kHelpKey = Key::F1;

/// The list, a line for each "who": "Phone: I K walk forward and back · …".
std::string KeysHelp();

/// The line that the window shows while the list is hidden.
std::string KeysHelpHint();

}  // namespace quorva::app
