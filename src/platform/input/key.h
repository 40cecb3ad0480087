/*
 * Defines the keys that input can report and a set type with one bit for each, indexed by the
 * enumerator's value.
 */
#pragma once

#include <bitset>
#include <cstddef>

#include "platform/base/enum.h"

namespace quorva {

QUORVA_ENUM(Key, Escape, Return, Space, Backspace, Delete, Tab, Up, Down, Left, Right, PageUp, PageDown, Home, End,
            LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O,
            P, Q, R, S, T, U, V, W, X, Y, Z, Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8,
            Digit9, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12);

// Taken from the last enumerator, as values run up from zero without gaps. A key added after F12
// would fall outside the arrays and sets of this size unless this line names it instead.
constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::F12) + 1;
using KeySet = std::bitset<kKeyCount>;

/// The key of that enumerator's name; a digit may stand alone.
std::optional<Key> KeyNamed(std::string_view name);

}  // namespace quorva
