#include "platform/storage/files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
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

/// The system would take the text before a NUL for the whole path.
int Open(const fs::path& path, int flags) {
  if (path.native().find('\0') == std::string::npos) return open(path.c_str(), flags | O_CLOEXEC, 0666);
  errno = EINVAL;
  return -1;
}

/// A file open for reading, closed when it goes.
class ReadDescriptor final {
 public:
  explicit ReadDescriptor(const fs::path& path) : descriptor_(Open(path, O_RDONLY)) {
    if (descriptor_ < 0) throw FileError("read", path, errno);
  }
  ReadDescriptor(const ReadDescriptor&) = delete;
  ReadDescriptor& operator=(const ReadDescriptor&) = delete;
  ~ReadDescriptor() { close(descriptor_); }

  int Get() const { return descriptor_; }

 private:
  int descriptor_;
};

/// The size of a regular file; none for anything else (a device, a pipe, a folder), whose end only reading finds.
std::optional<size_t> RegularSize(int descriptor) {
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return static_cast<size_t>(status.st_size);
}

/// Reads until the `size` bytes at `into` are filled or the file ends; how many it read.
size_t ReadUpTo(int descriptor, const fs::path& path, void* into, size_t size) {
  size_t done = 0;
  while (done < size) {
    const ssize_t count = TEMP_FAILURE_RETRY(read(descriptor, static_cast<uint8_t*>(into) + done, size - done));
    if (count < 0) throw FileError("read", path, errno);
    if (count == 0) break;
    done += static_cast<size_t>(count);
  }
  return done;
}

/// The whole file, of the size it has when opened, and of whatever it grows to meanwhile.
template <class Container>
Container ReadWhole(const fs::path& path, std::optional<uint64_t> maxBytes = std::nullopt) {
  const uint64_t most = maxBytes.value_or(std::numeric_limits<uint64_t>::max());
  const ReadDescriptor file(path);
  Container whole;
  if (const std::optional<size_t> size = RegularSize(file.Get())) {
    if (*size > most) throw FileError("read", path, EFBIG);
    whole.resize(*size);
    whole.resize(ReadUpTo(file.Get(), path, whole.data(), whole.size()));
    if (whole.size() < *size) return whole;  // Cut short meanwhile.
  }
  std::array<uint8_t, 4096> piece;  // For what the file grew by, and to find its end.
  while (const size_t count = ReadUpTo(file.Get(), path, piece.data(), piece.size())) {
    if (count > most - whole.size()) throw FileError("read", path, EFBIG);
    whole.insert(whole.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(count));
  }
  return whole;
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

/// A name in the folder that no one else uses, of a hidden file: one that the lists of a folder's files pass over.
fs::path HiddenPath(const fs::path& folder, std::string_view ending) {
  return folder / ("." + NewGuid() + std::string(ending));
}

int CreateForWriting(const fs::path& path) { return Open(path, O_WRONLY | O_CREAT | O_EXCL); }

/// Writes all of `bytes`, telling `wrote` the size of each piece written; the error number of a failure, or 0.
int WriteAll(int descriptor, ByteView bytes, const std::function<void(size_t)>& wrote = {}) {
  while (!bytes.empty()) {
    const ssize_t count = TEMP_FAILURE_RETRY(write(descriptor, bytes.data(), bytes.size()));
    if (count < 0) return errno;
    if (count == 0) return ENOSPC;
    bytes = bytes.subspan(static_cast<size_t>(count));
    if (wrote) wrote(static_cast<size_t>(count));
  }
  return 0;
}

/// Why a page cannot be written in the folder, or 0 if it can. A page is the least that a file takes of a disk.
int PageWriteFailure(const fs::path& folder) {
  constexpr int64_t kPageSize = 4096;
  if (spaceLeft < kPageSize) return ENOSPC;
  const fs::path probe = HiddenPath(folder, ".probe");
  const int descriptor = CreateForWriting(probe);
  if (descriptor < 0) return errno;
  const std::vector<uint8_t> page(kPageSize);
  int failure = WriteAll(descriptor, page);
  if (close(descriptor) != 0 && failure == 0) failure = errno;
  unlink(probe.c_str());
  return failure;
}

}  // namespace

FileError::FileError(std::string_view action, const fs::path& path, int errorNumber)
    : Error(fmt::format("Cannot {} {}: {}", action, path.c_str(), std::generic_category().message(errorNumber))),
      errorNumber_(errorNumber) {}

bool FileError::IsDiskFull() const { return errorNumber_ == ENOSPC || errorNumber_ == EDQUOT; }

bool FileError::IsTooLarge() const { return errorNumber_ == EFBIG; }

std::string FileError::Reason() const { return std::generic_category().message(errorNumber_); }

Bytes ReadFile(const fs::path& path, std::optional<uint64_t> maxBytes) { return ReadWhole<Bytes>(path, maxBytes); }

std::string ReadTextFile(const fs::path& path) { return ReadWhole<std::string>(path); }

void StreamFile(const fs::path& path, const ByteSink& sink) {
  const ReadDescriptor file(path);
  const auto piece = std::make_unique_for_overwrite<uint8_t[]>(kPieceSize);
  while (const ssize_t count = TEMP_FAILURE_RETRY(read(file.Get(), piece.get(), kPieceSize))) {
    if (count < 0) throw FileError("read", path, errno);
    sink({piece.get(), static_cast<size_t>(count)});
  }
}

SharedBytes ReadSharedFile(const fs::path& path, std::optional<uint64_t> maxBytes) {
  const ReadDescriptor file(path);
  struct stat status {};
  if (fstat(file.Get(), &status) != 0) throw FileError("read", path, errno);
  if (!S_ISREG(status.st_mode)) throw FileError("read", path, EINVAL);
  const auto size = static_cast<size_t>(status.st_size);
  if (maxBytes && size > *maxBytes) throw FileError("read", path, EFBIG);
  if (size == 0) return {};
  void* const mapped = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
  if (mapped == MAP_FAILED) throw FileError("read", path, errno);
  std::shared_ptr<const void> owner(mapped, [size](const void* start) { munmap(const_cast<void*>(start), size); });
  if (ReadUpTo(file.Get(), path, mapped, size) < size) throw FileError("read", path, EIO);  // Cut short meanwhile.
  return {std::move(owner), ByteView(static_cast<const uint8_t*>(mapped), size)};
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

FileWriter::FileWriter(fs::path path) : path_(std::move(path)), partial_(HiddenPath(path_.parent_path(), ".partial")) {
  if (path_.native().find('\0') != std::string::npos) throw FileError("write", path_, EINVAL);
  if (path_.has_parent_path()) CreateFolders(path_.parent_path());
  descriptor_ = CreateForWriting(partial_);
  if (descriptor_ < 0) throw FileError("write", path_, errno);
}

FileWriter::~FileWriter() {
  if (descriptor_ >= 0) close(descriptor_);
  if (!partial_.empty()) unlink(partial_.c_str());
}

void FileWriter::Write(ByteView bytes) {
  if ((spaceLeft -= std::ssize(bytes)) < 0) throw FileError("write", path_, ENOSPC);
  const int failure = WriteAll(descriptor_, bytes, [](size_t count) {
    if (writingObserver) writingObserver(bytesWritten += count, filesCommitted);
  });
  if (failure != 0) throw FileError("write", path_, failure);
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
