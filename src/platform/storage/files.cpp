#include "platform/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <limits>
#include <memory>
#include <system_error>
#include <utility>

#include "platform/storage/guid.h"

namespace quorva {
namespace fs = std::filesystem;
namespace {

constexpr size_t kPieceSize = 256 * 1024;
std::atomic<int64_t> spaceLeft = std::numeric_limits<int64_t>::max();
WritingObserver writingObserver;
std::atomic<uint64_t> bytesWritten = 0;
std::atomic<int> filesCommitted = 0;

template <class Container>
Container ReadWhole(const fs::path& path) {
  Container whole;
  std::error_code unknown;
  if (const uintmax_t size = fs::file_size(path, unknown); !unknown) whole.reserve(size);
  StreamFile(path, [&](ByteView piece) { whole.insert(whole.end(), piece.begin(), piece.end()); });
  return whole;
}

/// The system would take the text before a NUL for the whole path.
int Open(const fs::path& path, int flags) {
  if (path.native().find('\0') == std::string::npos) return open(path.c_str(), flags | O_CLOEXEC, 0666);
  errno = EINVAL;
  return -1;
}

std::vector<fs::path> EntriesOfType(const fs::path& folder, fs::file_type type) {
  std::vector<fs::path> entries;
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
    if (entry.status(ignored).type() == type) entries.push_back(entry.path());
  }
  std::ranges::sort(entries);
  return entries;
}

/// Why a page cannot be written in the folder, or 0 if it can. A page is the least that a file takes of a disk.
int PageWriteFailure(const fs::path& folder) {
  constexpr int64_t kPageSize = 4096;
  if (spaceLeft < kPageSize) return ENOSPC;
  const fs::path probe = folder / ("." + NewGuid() + ".probe");
  const int descriptor = Open(probe, O_WRONLY | O_CREAT | O_EXCL);
  if (descriptor < 0) return errno;
  const std::vector<char> page(kPageSize);
  const ssize_t count = TEMP_FAILURE_RETRY(write(descriptor, page.data(), page.size()));
  int failure = count < 0 ? errno : count < kPageSize ? ENOSPC : 0;  // A short write: the disk had no more.
  if (close(descriptor) != 0 && failure == 0) failure = errno;
  unlink(probe.c_str());
  return failure;
}

}  // namespace

FileError::FileError(std::string_view action, const fs::path& path, int errorNumber)
    : Error(fmt::format("Cannot {} {}: {}", action, path.c_str(), std::generic_category().message(errorNumber))),
      errorNumber_(errorNumber) {}

bool FileError::IsDiskFull() const { return errorNumber_ == ENOSPC || errorNumber_ == EDQUOT; }

Bytes ReadFile(const fs::path& path) { return ReadWhole<Bytes>(path); }

std::string ReadTextFile(const fs::path& path) { return ReadWhole<std::string>(path); }

void StreamFile(const fs::path& path, const ByteSink& sink) {
  int descriptor = Open(path, O_RDONLY);
  if (descriptor < 0) throw FileError("read", path, errno);
  const std::unique_ptr<int, void (*)(int*)> closer(&descriptor, [](int* open) { close(*open); });

  const auto piece = std::make_unique_for_overwrite<uint8_t[]>(kPieceSize);
  while (const ssize_t count = TEMP_FAILURE_RETRY(read(descriptor, piece.get(), kPieceSize))) {
    if (count < 0) throw FileError("read", path, errno);
    sink({piece.get(), static_cast<size_t>(count)});
  }
}

void WriteFile(const fs::path& path, ByteView bytes) {
  FileWriter writer(path);
  writer.Write(bytes);
  writer.Commit();
}

void WriteFile(const fs::path& path, std::string_view text) { WriteFile(path, AsBytes(text)); }

void CopyFile(const fs::path& from, const fs::path& to) {
  FileWriter writer(to);
  StreamFile(from, [&](ByteView piece) { writer.Write(piece); });
  writer.Commit();
}

void CreateFolders(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw FileError("create the folder", folder, error.value());
}

void RequireWritable(const fs::path& folder) {
  if (const int failure = PageWriteFailure(folder)) throw FileError("write in the folder", folder, failure);
}

std::vector<fs::path> FilesIn(const fs::path& folder) { return EntriesOfType(folder, fs::file_type::regular); }
std::vector<fs::path> FoldersIn(const fs::path& folder) { return EntriesOfType(folder, fs::file_type::directory); }

FileWriter::FileWriter(fs::path path)
    : path_(std::move(path)), partial_(path_.parent_path() / ("." + NewGuid() + ".partial")) {
  if (path_.native().find('\0') != std::string::npos) throw FileError("write", path_, EINVAL);
  if (path_.has_parent_path()) CreateFolders(path_.parent_path());
  descriptor_ = Open(partial_, O_WRONLY | O_CREAT | O_EXCL);
  if (descriptor_ < 0) throw FileError("write", path_, errno);
}

FileWriter::~FileWriter() {
  if (descriptor_ >= 0) close(descriptor_);
  if (!partial_.empty()) unlink(partial_.c_str());
}

void FileWriter::Write(ByteView bytes) {
  if ((spaceLeft -= std::ssize(bytes)) < 0) throw FileError("write", path_, ENOSPC);
  while (!bytes.empty()) {
    const ssize_t count = TEMP_FAILURE_RETRY(write(descriptor_, bytes.data(), bytes.size()));
    if (count < 0) throw FileError("write", path_, errno);
    bytes = bytes.subspan(count);
    if (writingObserver) writingObserver(bytesWritten += count, filesCommitted);
  }
}

void FileWriter::Commit() {
  if (close(std::exchange(descriptor_, -1)) != 0 || rename(partial_.c_str(), path_.c_str()) != 0) {
    throw FileError("write", path_, errno);
  }
  partial_.clear();
  if (writingObserver) writingObserver(bytesWritten, ++filesCommitted);
}

void ObserveWriting(WritingObserver observer) { writingObserver = std::move(observer); }

void LimitDiskSpace(std::optional<uint64_t> bytes) { spaceLeft = bytes.value_or(std::numeric_limits<int64_t>::max()); }

}  // namespace quorva
