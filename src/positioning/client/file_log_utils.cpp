/*
 * Writes each logged message to a file of its own, named by the local time, and reports failures
 * by its return value instead of an exception.
 */
#include "positioning/client/file_log_utils.h"

#include <fmt/format.h>

#include <fstream>

#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/storage/folders.h"

namespace quorva::positioning {

std::string FileLogUtils::TimeStamp() {
  const std::int64_t now = Time::UnixMilliseconds();
  // The pattern leaves its bracket open so that the milliseconds fit inside: 15:04:05.007 on 2
  // January 2031 gives "31-01-02(03-04-05.007)".
  return fmt::format("{}.{:03})", FormatLocalTime(now, "%y-%m-%d(%I-%M-%S"), now % 1000);
}

bool FileLogUtils::SaveBinaryFile(ByteView bytes, const std::string& suffix) {
  try {
    std::filesystem::path folder = PersistentDataPath() / "Log";
    if (logFolderName) {
      if (!IsSafePathComponent(*logFolderName)) throw std::runtime_error("the folder's name is not one name");
      folder /= *logFolderName;
    }
    std::filesystem::create_directories(folder);
    std::ofstream file(folder / (TimeStamp() + suffix), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open or write leaves the stream in a failed state, and the flush brings out errors
    // still held back by buffering, so this one test covers all three.
    if (!file.flush()) throw std::runtime_error("the file cannot be written");
    LogInfo("logging folder : {}", folder.string());
    return true;
  } catch (const std::exception& error) {
    LogError("Fail to save binary file");
    return false;
  }
}

}  // namespace quorva::positioning
