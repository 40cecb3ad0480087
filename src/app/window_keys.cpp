/*
 * Holds one table of the window's keys and mouse actions, from which both the help text and the
 * phone's moves are read. A change to an entry thus changes what is shown and what is steered
 * together. The contents' keys are only described here; their entries carry no moves.
 */
#include "app/window_keys.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/base/enum.h"
#include "platform/base/text.h"

namespace quorva::app {
namespace {

using enum simulator::PhoneMove;

// `moves` runs parallel to `keys`: K is second in its entry, so it means `Back`. Entries with the
// same `who` must stand together, or `KeysHelp` would give them several lines.
const std::vector<WindowKey> kWindowKeys = {
    {"Phone", {Key::I, Key::K}, "walk forward and back", "", {Forward, Back}},
    {"Phone", {Key::J, Key::L}, "step left and right", "", {Left, Right}},
    {"Phone", {Key::U, Key::O}, "lower and raise it", "", {Down, Up}},
    {"Phone", {Key::Up, Key::Down, Key::Left, Key::Right}, "turn it", "", {TurnUp, TurnDown, TurnLeft, TurnRight}},
    {"Phone", {Key::Home}, "puts it back on its path", "", {Home}},
    {"Mouse", {}, "is a finger", "left drag"},
    {"Mouse", {}, "is two fingers: sideways pinches, up and down twists", "right drag"},
    {"Mouse", {Key::LeftCtrl}, "holds like the left button", ""},
    {"Mouse", {}, "or a sideways drag moves a menu row that runs off the screen", "the wheel"},
    {"Host", {Key::Escape}, "is the back button", ""},
    {"Host", {}, "takes a photo, and the red one starts and stops a video", "the white button"},
    {"Host", {kHelpKey}, "shows or hides this list", ""},
    {"Trail", {Key::Z, Key::X}, "run time 4 times as fast, and at its own pace", ""},
    {"Trail map", {Key::Q}, "stands for the host's word that its intro may start", ""},
    {"Dog game", {Key::D, Key::F}, "lose the anchor, and find it again", ""},
    {"Dog practice", {Key::A}, "starts the scenario again", ""},
};

std::string LabelOf(Key key) {
  switch (key) {
    case Key::Up:
      return "↑";
    case Key::Down:
      return "↓";
    case Key::Left:
      return "←";
    case Key::Right:
      return "→";
    case Key::Escape:
      return "Esc";
    case Key::LeftCtrl:
      return "Left Ctrl";
    default:
      return std::string(EnumName(key));
  }
}

// With keys it gives "I K walk forward and back"; without any, the mouse action leads, as in "left
// drag is a finger".
std::string Entry(const WindowKey& entry) {
  std::vector<std::string> keys;
  for (const Key key : entry.keys) keys.push_back(LabelOf(key));
  return fmt::format("{} {}", entry.keys.empty() ? std::string(entry.mouse) : Join(keys, " "), entry.does);
}

}  // namespace

std::span<const WindowKey> WindowKeys() { return kWindowKeys; }

std::optional<simulator::PhoneMove> PhoneMoveOf(Key key) {
  for (const WindowKey& entry : kWindowKeys) {
    const auto found = std::ranges::find(entry.keys, key);
    // The position of the key picks the move, and `at` throws if an entry has fewer moves than
    // keys. A key whose entry has no moves, such as Q, ends as no move.
    if (found != entry.keys.end() && !entry.moves.empty()) return entry.moves.at(found - entry.keys.begin());
  }
  return std::nullopt;
}

std::string KeysHelp() {
  std::string help;
  for (auto entry = kWindowKeys.begin(); entry != kWindowKeys.end(); ++entry) {
    // The test for the first entry comes first, as nothing precedes it for `std::prev` to reach. A
    // new `who` opens a line, and the same one goes on after a dot.
    const bool first = entry == kWindowKeys.begin() || std::prev(entry)->who != entry->who;
    if (first && !help.empty()) help += '\n';
    help += first ? fmt::format("{}: {}", entry->who, Entry(*entry)) : " · " + Entry(*entry);
  }
  return help;
}

std::string KeysHelpHint() { return fmt::format("{}: keys", LabelOf(kHelpKey)); }

}  // namespace quorva::app
