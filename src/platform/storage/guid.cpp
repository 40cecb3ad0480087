/*
 * Makes random GUIDs from 16 bytes of the system's entropy.
 */
#include "platform/storage/guid.h"

#include <sys/random.h>

#include <array>
#include <cstdint>

#include "platform/base/error.h"

namespace quorva {

std::string NewGuid() {
  std::array<uint16_t, 8> words;
  if (getentropy(words.data(), sizeof words) != 0) Fail("The system has no source of randomness");
  // Fixed bits mark version and variant: words of 0xffff become 4fff and bfff, the third and
  // fourth groups.
  const unsigned version4 = (words[3] & 0x0fff) | 0x4000;
  const unsigned variant1 = (words[4] & 0x3fff) | 0x8000;
  return fmt::format("{:04x}{:04x}-{:04x}-{:04x}-{:04x}-{:04x}{:04x}{:04x}", words[0], words[1], words[2], version4,
                     variant1, words[5], words[6], words[7]);
}

}  // namespace quorva
