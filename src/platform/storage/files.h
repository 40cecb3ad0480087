#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/base/error.h"
#include "platform/base/shared_bytes.h"

// Everything here may be used from any thread, and reports a failure by throwing FileError.

namespace quorva {

/// A refusal of the file system. The message names the file.
class FileError final : public Error {
 public:
  FileError(std::string_view action, const std::filesystem::path& path, int errorNumber);

  /// The disk or the user's quota has no room left.
  bool IsDiskFull() const;
  /// The file is larger than the reader would take.
  bool IsTooLarge() const;
  /// Why, in the system's words ("No such file or directory").
  std::string Reason() const;

 private:
  int errorNumber_;
};

/// Receives a stream piece by piece. A piece is valid during the call only.
using ByteSink = std::function<void(ByteView)>;

/// A file larger than `maxBytes` is refused (`IsTooLarge`) before it is read, or as soon as it grows past it.
Bytes ReadFile(const std::filesystem::path& path, std::optional<uint64_t> maxBytes = std::nullopt);
std::string ReadTextFile(const std::filesystem::path& path);
void StreamFile(const std::filesystem::path& path, const ByteSink& sink);
/// The whole file, read into memory made for it at once: of its size, not cleared a second time, and with all its
/// pages mapped in one go rather than each faulted in as the read reaches it. A copy: the file may change meanwhile.
/// `maxBytes` as for `ReadFile`.
SharedBytes ReadSharedFile(const std::filesystem::path& path, std::optional<uint64_t> maxBytes = std::nullopt);

/// These three create missing folders and replace the file as FileWriter does: whole or not at all.
void WriteFile(const std::filesystem::path& path, ByteView bytes);
void WriteFile(const std::filesystem::path& path, std::string_view text);
void CopyFile(const std::filesystem::path& from, const std::filesystem::path& to);

void CreateFolders(const std::filesystem::path& folder);

/// Throws, naming the folder, unless a file can be written in it: it may be read-only, or its disk full. Writes a
/// page under a name of its own and leaves nothing behind.
void RequireWritable(const std::filesystem::path& folder);

/// What lies directly in a folder, in order of name; nothing if the folder cannot be read.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder);
std::vector<std::filesystem::path> FoldersIn(const std::filesystem::path& folder);

/// Writes a file under another name and renames it when whole, so that nobody, not even the run after a killed one,
/// finds half a file under the real name. Without Commit the old file stays as it was.
class FileWriter final {
 public:
  explicit FileWriter(std::filesystem::path path);
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;
  ~FileWriter();

  void Write(ByteView bytes);
  void Commit();

 private:
  std::filesystem::path path_;
  std::filesystem::path partial_;  ///< Empty once committed.
  int descriptor_ = -1;
};

/// Lets FileWriters write only that many more bytes in all before they find the disk full. None lifts the limit.
void LimitDiskSpace(std::optional<uint64_t> bytes);

/// What all FileWriters have written so far: bytes, and files committed.
using WritingObserver = std::function<void(uint64_t bytes, int files)>;

/// Is told, on the writing thread, after each piece written and each file committed. Set it before any writing
/// starts: it lets a test stop a process at a chosen point of its work.
void ObserveWriting(WritingObserver observer);

}  // namespace quorva
