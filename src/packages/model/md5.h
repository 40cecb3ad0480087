#pragma once

#include <string>
#include <string_view>

#include "platform/storage/digest.h"

namespace quorva::packages {

/// The MD5 digest as 32 lower-case hexadecimal digits. It tells files apart, but proves nothing about them.
struct MD5 final {
  static std::string Generate(ByteView bytes) { return Md5(bytes); }
  static std::string Generate(std::string_view text) { return Md5(AsBytes(text)); }
};

}  // namespace quorva::packages
