/*
 * Views text as raw bytes and bytes as text without copying, so a view is valid only while its
 * source lives unmoved.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace quorva {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

}  // namespace quorva
