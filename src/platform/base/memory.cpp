#include "platform/base/memory.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace quorva {
namespace {

/// Lets go of the resident pages of every mapping of a file that can be neither written nor holds a page of the
/// process's own. Such pages are the file's bytes as they are, so dropping them loses nothing.
std::size_t ReleaseFilePages() {
  std::FILE* smaps = std::fopen("/proc/self/smaps", "re");
  if (!smaps) return 0;
  // Read whole before any is let go, so that the list does not change under the reading.
  std::vector<std::pair<unsigned long, unsigned long>> ranges;
  unsigned long start = 0, end = 0;
  bool candidate = false;
  char line[4096];
  while (std::fgets(line, sizeof line, smaps)) {
    unsigned long from = 0, to = 0, inode = 0;
    char perms[5] = {};
    if (std::sscanf(line, "%lx-%lx %4s %*s %*s %lu", &from, &to, perms, &inode) == 4) {
      start = from;
      end = to;
      candidate = inode != 0 && perms[0] == 'r' && perms[1] != 'w';
    } else if (candidate && std::strncmp(line, "Anonymous:", 10) == 0) {
      // Pages of its own: a relocated table made read-only, or code patched in place.
      candidate = std::strtoul(line + 10, nullptr, 10) == 0;
    } else if (candidate && std::strncmp(line, "VmFlags:", 8) == 0) {
      // The last line of each mapping.
      candidate = false;
      ranges.emplace_back(start, end);
    }
  }
  std::fclose(smaps);
  std::size_t released = 0;
  for (const auto& [from, to] : ranges) {
    if (madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED) == 0) released += to - from;
  }
  return released;
}

}  // namespace

std::size_t ReleaseUnusedMemory() {
  malloc_trim(0);
  return ReleaseFilePages();
}

}  // namespace quorva
