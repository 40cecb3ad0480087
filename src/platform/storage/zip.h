#pragma once

#include <cstdint>
#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/files.h"

struct zip;

namespace quorva {

/// An open archive, dropped without writing anything.
using ZipHandle = std::unique_ptr<zip, void (*)(zip*)>;

/// Reads a ZIP archive, on one thread at a time. A damaged archive or entry throws an Error that names it.
class ZipReader final {
 public:
  explicit ZipReader(const std::filesystem::path& path);
  explicit ZipReader(Bytes archive);

  /// The entries in archive order; those of folders end in "/". The names are outside input: see IsSafeRelativePath.
  const std::vector<std::string>& Names() const { return names_; }
  bool Contains(std::string_view name) const;
  /// The unpacked size that the archive declares. An entry that turns out longer is damaged.
  uint64_t Size(std::string_view name) const;

  Bytes Read(std::string_view name) const;
  /// The checksum is known only at the end, so the sink may have seen pieces of an entry that then throws. An entry of
  /// over 16 MiB that would inflate to more than 250 times its packed size is refused before it is read, and one that
  /// inflates past its declared size is stopped there.
  void Stream(std::string_view name, const ByteSink& sink) const;
  /// Unpacks one entry through a FileWriter: the file appears whole and checked, or not at all.
  void Extract(std::string_view name, const std::filesystem::path& file) const;

 private:
  void ListEntries();
  uint64_t IndexOf(std::string_view name) const;

  std::string label_;  ///< What errors call the archive.
  Bytes memory_;
  ZipHandle archive_;
  std::vector<std::string> names_;
};

/// Writes a ZIP archive. The same entries give the same bytes, and the file appears only with Finish.
class ZipWriter final {
 public:
  enum class Method { Deflate, Store };

  explicit ZipWriter(const std::filesystem::path& path);

  void Add(std::string_view name, ByteView bytes, Method method = Method::Deflate);
  /// The file is read during Finish, piece by piece.
  void AddFile(std::string_view name, const std::filesystem::path& file, Method method = Method::Deflate);
  void Finish();

 private:
  std::filesystem::path path_;
  std::list<Bytes> contents_;
  ZipHandle archive_;
};

}  // namespace quorva
