/*
 * Reads and writes zip archives through libzip. A reader opens a file or bytes in memory, lists
 * the entry names once and uses a name's place in that list as libzip's index. Read and Extract
 * both go through Stream, which holds an entry to its declared size. A writer only registers
 * sources as entries are added; Finish makes libzip read, compress and write them, so added files
 * must stay in place until then.
 */
#include "platform/storage/zip.h"

#include <zip.h>

#include <algorithm>

#include "platform/base/error.h"

namespace quorva {
namespace fs = std::filesystem;
namespace {

constexpr uint64_t kPieceSize = 256 * 1024;
// No asset of ours packs better than this; a bomb of zeros packs a thousand to one.
constexpr uint64_t kMaxRatio = 250;
// Entries declared at 16 MiB or less skip the ratio check, so small, very repetitive ones pass.
constexpr uint64_t kRatioFloor = 16 << 20;
// A DOS date holds the day in the low five bits, the month above them and the years since 1980 on
// top, here 0.
constexpr zip_uint16_t kFirstDosDate = (1 << 5) | 1;  // 1 January 1980.

struct ZipError final : zip_error_t {
  ZipError() { zip_error_init(this); }
  ~ZipError() { zip_error_fini(this); }
};

// Owns the source from the call on: libzip takes it over only when the open succeeds, so a failure
// frees it here. The same error object serves the creation of the source and the open, so the
// message fits whichever failed.
ZipHandle Open(zip_source_t* source, int flags, ZipError& error, const std::string& label) {
  zip_t* archive = source ? zip_open_from_source(source, flags, &error) : nullptr;
  if (archive) return {archive, zip_discard};
  zip_source_free(source);
  Fail("Cannot open {}: {}", label, zip_error_strerror(&error));
}

ZipHandle OpenFile(const fs::path& path, int flags) {
  ZipError error;
  return Open(zip_source_file_create(path.c_str(), 0, -1, &error), flags, error, path.string());
}

ZipHandle OpenMemory(const Bytes& bytes, const std::string& label) {
  if (bytes.empty()) Fail("Cannot open {}: it is empty", label);
  ZipError error;
  return Open(zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error), ZIP_RDONLY, error, label);
}

// An existing archive counts as empty, yet its file stays on disk until Finish replaces it.
ZipHandle Create(const fs::path& path) {
  if (path.has_parent_path()) CreateFolders(path.parent_path());
  return OpenFile(path, ZIP_CREATE | ZIP_TRUNCATE);
}

void AddEntry(zip_t* archive, std::string_view name, zip_source_t* source, ZipWriter::Method method) {
  const zip_int64_t index = source ? zip_file_add(archive, std::string(name).c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
  if (index < 0) {
    // A failed add leaves the source with the caller; freeing a null one does nothing.
    zip_source_free(source);
    Fail("Cannot add {} to an archive: {}", name, zip_strerror(archive));
  }
  constexpr int kDeflateLevel = 6;
  zip_set_file_compression(archive, index, method == ZipWriter::Method::Store ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                           kDeflateLevel);
  zip_file_set_dostime(archive, index, 0, kFirstDosDate, 0);
}

}  // namespace

ZipReader::ZipReader(const fs::path& path) : label_(path.string()), archive_(OpenFile(path, ZIP_RDONLY)) {
  ListEntries();
}

// libzip reads straight from memory_ without copying it, so those bytes must stay unchanged while
// the archive is open.
ZipReader::ZipReader(Bytes archive)
    : label_("the archive"), memory_(std::move(archive)), archive_(OpenMemory(memory_, label_)) {
  ListEntries();
}

void ZipReader::ListEntries() {
  const zip_int64_t count = zip_get_num_entries(archive_.get(), 0);
  for (zip_int64_t index = 0; index < count; ++index) {
    const char* name = zip_get_name(archive_.get(), index, 0);
    if (!name) Fail("Cannot list {}: {}", label_, zip_strerror(archive_.get()));
    // No index is skipped, as IndexOf returns the place in this list. Of entries with the same
    // name it finds the first.
    names_.emplace_back(name);
  }
}

bool ZipReader::Contains(std::string_view name) const { return std::ranges::find(names_, name) != names_.end(); }

uint64_t ZipReader::IndexOf(std::string_view name) const {
  const auto entry = std::ranges::find(names_, name);
  if (entry == names_.end()) Fail("No entry {} in {}", name, label_);
  return entry - names_.begin();
}

uint64_t ZipReader::Size(std::string_view name) const {
  zip_stat_t entry;
  if (zip_stat_index(archive_.get(), IndexOf(name), 0, &entry) != 0) Fail("Cannot measure {} in {}", name, label_);
  return entry.size;
}

Bytes ZipReader::Read(std::string_view name) const {
  constexpr uint64_t kTrustedSize = 64 << 20;  // A damaged header may declare any size.
  Bytes whole;
  // A larger entry can still be read; the buffer then grows with the data that really arrives.
  whole.reserve(std::min(Size(name), kTrustedSize));
  Stream(name, [&](ByteView piece) { whole.insert(whole.end(), piece.begin(), piece.end()); });
  return whole;
}

void ZipReader::Stream(std::string_view name, const ByteSink& sink) const {
  const auto fail = [&](const char* reason) { Fail("Cannot read {} in {}: {}", name, label_, reason); };
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive_.get(), IndexOf(name), 0),
                                                                 zip_fclose);
  if (!entry) fail(zip_strerror(archive_.get()));

  zip_stat_t declared;
  if (zip_stat_index(archive_.get(), IndexOf(name), 0, &declared) != 0) fail(zip_strerror(archive_.get()));
  // Dividing cannot overflow as multiplying the packed size could. An entry declared at 100 MiB
  // needs at least 419430 packed bytes to pass.
  if (declared.size > kRatioFloor && declared.size / kMaxRatio > declared.comp_size) {
    fail("it would inflate past 250 times its packed size");
  }
  uint64_t left = declared.size;
  // The extra byte exposes an entry that is longer than declared: for a size of 10 the buffer
  // holds 11, and an eleventh byte exceeds what is left. It also keeps the buffer from being empty
  // when the size is 0.
  Bytes piece(std::min(left, kPieceSize) + 1);
  while (const zip_int64_t count = zip_fread(entry.get(), piece.data(), piece.size())) {
    if (count < 0) fail(zip_file_strerror(entry.get()));
    if (static_cast<uint64_t>(count) > left) fail("longer than declared");
    left -= count;
    sink(std::span(piece).first(count));
  }
  // The sink has already received the pieces by now, so a caller must be ready to drop them.
  if (left > 0) fail("shorter than declared");
}

// When Stream throws, Commit is not reached, so the writer removes its partial file and an earlier
// file stays as it was.
void ZipReader::Extract(std::string_view name, const fs::path& file) const {
  FileWriter writer(file);
  Stream(name, [&](ByteView piece) { writer.Write(piece); });
  writer.Commit();
}

ZipWriter::ZipWriter(const fs::path& path) : path_(path), archive_(Create(path)) {}

void ZipWriter::Add(std::string_view name, ByteView bytes, Method method) {
  // libzip keeps only a pointer and reads it in Finish, so the copy lives in contents_ and the
  // caller may let go of its own bytes.
  const Bytes& kept = contents_.emplace_back(bytes.begin(), bytes.end());
  AddEntry(archive_.get(), name, zip_source_buffer(archive_.get(), kept.data(), kept.size(), 0), method);
}

void ZipWriter::AddFile(std::string_view name, const fs::path& file, Method method) {
  AddEntry(archive_.get(), name, zip_source_file(archive_.get(), file.c_str(), 0, -1), method);
}

void ZipWriter::Finish() {
  if (zip_close(archive_.get()) != 0) Fail("Cannot write {}: {}", path_.string(), zip_strerror(archive_.get()));
  // A successful zip_close has freed the archive, so the handle must give it up without discarding
  // it. After a failure the handle still owns it.
  static_cast<void>(archive_.release());
}

}  // namespace quorva
