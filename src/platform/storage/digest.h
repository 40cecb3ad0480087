#pragma once

#include <filesystem>
#include <string>

#include "platform/base/bytes.h"

// Digests come as lower-case hexadecimal text.

namespace quorva {

std::string Sha256(ByteView bytes);
std::string Md5(ByteView bytes);

/// Reads the file piece by piece. Throws FileError.
std::string Md5OfFile(const std::filesystem::path& path);

}  // namespace quorva
