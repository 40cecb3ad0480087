#pragma once

#include <filesystem>

#include "platform/base/bytes.h"

namespace quorva::packages {

/// Unpacks package archives, on any thread. Each file appears whole or not at all, in place of one of the same name.
/// A damaged archive, a failed write and an entry whose name leads out of the folder throw; earlier entries stay.
class ZipManager final {
 public:
  ZipManager() = delete;

  static void Decompress(const std::filesystem::path& zipFile, const std::filesystem::path& outFolder);
  static void Decompress(Bytes zipData, const std::filesystem::path& outFolder);
};

}  // namespace quorva::packages
