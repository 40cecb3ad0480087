/*
 * Tries the plain name, then "Digit" before it, so "7" gives Key::Digit7.
 */
#include "platform/input/key.h"

#include <string>

namespace quorva {

std::optional<Key> KeyNamed(std::string_view name) {
  const std::optional<Key> key = ParseEnum<Key>(name);
  return key ? key : ParseEnum<Key>("Digit" + std::string(name));
}

}  // namespace quorva
