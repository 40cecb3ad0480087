#pragma once

#include <cstddef>

namespace quorva {

/// Gives back what the process holds and has no use for now: the allocator's free pages, and the resident pages that
/// the program and its libraries map read-only from their files (code, constants, fonts). A content's leave calls it.
/// Such a page that is read again comes back from the file's cached pages on its first use (a minor fault), the same
/// bytes; a mapping with a page of its own (relocated, or written before it was made read-only) is left as it is.
/// Returns the bytes of the mappings let go of.
std::size_t ReleaseUnusedMemory();

}  // namespace quorva
