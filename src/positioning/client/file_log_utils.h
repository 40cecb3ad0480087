#pragma once

#include <optional>
#include <string>

#include "platform/base/bytes.h"

/// Static functions; they keep only the recording's folder name, for the process.
namespace quorva::positioning {

/// Where the request logging writes: the persistent "Log" folder, and a folder of the recording inside it.
struct FileLogUtils {
  /// The recording's folder; none until the logging button first turns recording on.
  static inline std::optional<std::string> logFolderName;

  /// One file named by the local time, "yy-MM-dd(hh-mm-ss.fff)" on the 12-hour clock, with the suffix. False, logged,
  /// on failure.
  static bool SaveBinaryFile(ByteView bytes, const std::string& suffix);
  /// The local time in that form.
  static std::string TimeStamp();

  /// Copies a shipped file to the persistent folder: only on phones, so nothing here.
  static void CopyToExternalStorage(const std::string& /*fileName*/) {}
};

/// Android's toast: nothing off Android.
struct MessageUtils {
  static void _ShowAndroidToastMessage(const std::string& /*text*/) {}
};

}  // namespace quorva::positioning
