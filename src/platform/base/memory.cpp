#include "platform/base/memory.h"

#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

namespace quorva {
namespace {

/// Whether a page of the range is the process's own: present or swapped out, and not the file's (the kernel's page
/// map: bit 63 present, 62 swapped, 61 a page of a file or of shared memory). Such a page is a copy that was written:
/// a relocated table made read-only after, or code patched in place. Where the map cannot be read, every page is
/// taken as the process's own.
bool HasOwnPages(int pageMap, unsigned long from, unsigned long to) {
  static const unsigned long page = static_cast<unsigned long>(sysconf(_SC_PAGESIZE));
  constexpr std::uint64_t kPresent = 1ull << 63, kSwapped = 1ull << 62, kFilePage = 1ull << 61;
  std::array<std::uint64_t, 4096> entries;
  for (unsigned long first = from / page, last = to / page; first < last;) {
    const std::size_t count = std::min<std::size_t>(entries.size(), last - first);
    const ssize_t read = pread(pageMap, entries.data(), count * sizeof entries[0], static_cast<off_t>(first * 8));
    if (read != static_cast<ssize_t>(count * sizeof entries[0])) return true;
    for (std::size_t i = 0; i < count; ++i) {
      if ((entries[i] & kSwapped) || ((entries[i] & kPresent) && !(entries[i] & kFilePage))) return true;
    }
    first += count;
  }
  return false;
}

/// Lets go of the resident pages of every mapping of a file that can be neither written nor holds a page of the
/// process's own. Such pages are the file's bytes as they are, so dropping them loses nothing.
std::size_t ReleaseFilePages() {
  std::FILE* maps = std::fopen("/proc/self/maps", "re");
  if (!maps) return 0;
  // Read whole before any is let go, so that the list does not change under the reading.
  std::vector<std::pair<unsigned long, unsigned long>> ranges;
  char line[4096];
  while (std::fgets(line, sizeof line, maps)) {
    unsigned long from = 0, to = 0, inode = 0;
    char perms[5] = {};
    if (std::sscanf(line, "%lx-%lx %4s %*s %*s %lu", &from, &to, perms, &inode) != 4) continue;
    if (inode != 0 && perms[0] == 'r' && perms[1] != 'w') ranges.emplace_back(from, to);
  }
  std::fclose(maps);
  const int pageMap = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
  if (pageMap < 0) return 0;
  std::size_t released = 0;
  for (const auto& [from, to] : ranges) {
    if (HasOwnPages(pageMap, from, to)) continue;
    if (madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED) == 0) released += to - from;
  }
  close(pageMap);
  return released;
}

}  // namespace

std::size_t ReleaseUnusedMemory() {
  malloc_trim(0);
  return ReleaseFilePages();
}

}  // namespace quorva
