/*
 * Checks by the kernel's own page map which pages `ReleaseUnusedMemory` drops. Three private
 * mappings of files stand for the cases: read-only and untouched, written and then made read-only,
 * and still writable. Contents are compared as well as page counts, because a dropped page of a
 * file can be read back while a written one could not.
 */
#include "platform/base/memory.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "tests/support/temp_folder.h"

namespace quorva::memory_test {
namespace {

constexpr std::size_t kPages = 64;

/// A file of `kPages` pages, each filled with its own letter, mapped privately.
class FileMapping {
 public:
  FileMapping(const test::TempFolder& folder, const char* name, int protection) {
    const long page = sysconf(_SC_PAGESIZE);
    size_ = kPages * static_cast<std::size_t>(page);
    std::string bytes(size_, 0);
    // The letters start again after 26 pages, so page 27, counted from zero, holds 'b'.
    for (std::size_t i = 0; i < size_; ++i) bytes[i] = static_cast<char>('a' + i / static_cast<std::size_t>(page) % 26);
    const int file = open(folder.Write(name, bytes).c_str(), O_RDONLY | O_CLOEXEC);
    data_ = static_cast<char*>(mmap(nullptr, size_, protection, MAP_PRIVATE, file, 0));
    // The mapping stays valid after its descriptor is closed.
    close(file);
  }
  ~FileMapping() { munmap(data_, size_); }

  char* Data() const { return data_; }
  std::size_t Size() const { return size_; }

  /// Pages of it in this process's page tables (the kernel's page map, present bit).
  std::size_t ResidentPages() const {
    const long page = sysconf(_SC_PAGESIZE);
    const int map = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    std::size_t resident = 0;
    for (std::size_t i = 0; i < kPages; ++i) {
      std::uint64_t entry = 0;
      // The page map holds one entry of 8 bytes for each virtual page. With pages of 4096 bytes,
      // an address of 0x10000 is page 16, whose entry starts at byte 128.
      const auto at = (reinterpret_cast<std::uintptr_t>(data_) / static_cast<std::uintptr_t>(page) + i) * sizeof entry;
      // A short or failed read counts the page as absent.
      if (pread(map, &entry, sizeof entry, static_cast<off_t>(at)) == sizeof entry && (entry >> 63) != 0) ++resident;
    }
    close(map);
    return resident;
  }

  std::size_t Sum() const {
    std::size_t sum = 0;
    for (std::size_t i = 0; i < size_; ++i) sum += static_cast<unsigned char>(data_[i]);
    return sum;
  }

 private:
  char* data_ = nullptr;
  std::size_t size_ = 0;
};

TEST(ReleaseUnusedMemory, LetsReadOnlyPagesOfFilesGoAndKeepsPagesOfItsOwn) {
  const test::TempFolder folder;
  const FileMapping readOnly(folder, "read-only", PROT_READ);
  // Written, then made read-only, as a relocated table is: its pages are the process's own, not the file's.
  const FileMapping written(folder, "written", PROT_READ | PROT_WRITE);
  // Each write gives the process its own copy of the page; were it dropped, the file's letters
  // would come back instead of 'z'.
  for (std::size_t i = 0; i < written.Size(); ++i) written.Data()[i] = 'z';
  ASSERT_EQ(mprotect(written.Data(), written.Size(), PROT_READ), 0);
  const FileMapping writable(folder, "writable", PROT_READ | PROT_WRITE);
  writable.Data()[0] = 'y';

  // Summing touches every byte, which brings all 64 pages in before they are counted.
  const std::size_t fileSum = readOnly.Sum();
  ASSERT_EQ(readOnly.ResidentPages(), kPages);
  // Other read-only mappings in the process may be released too, hence at least this size.
  EXPECT_GE(ReleaseUnusedMemory(), readOnly.Size());

  // The count must come before the next `Sum`, which loads the pages again.
  EXPECT_EQ(readOnly.ResidentPages(), 0u);
  EXPECT_EQ(readOnly.Sum(), fileSum);
  EXPECT_EQ(written.ResidentPages(), kPages);
  EXPECT_EQ(written.Sum(), 'z' * written.Size());
  EXPECT_EQ(writable.Data()[0], 'y');
}

}  // namespace
}  // namespace quorva::memory_test
