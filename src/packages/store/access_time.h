#pragma once

#include <optional>
#include <string>

namespace quorva::packages {

// The text in a record's `accessTime`: the local date and time, as in "12/31/2026 23:59:59".

std::string CurrentAccessTime();

/// Whether at least that many whole days have passed. A text that is no access time never expires.
bool HasExpired(const std::string& accessTime, int expiredDays);

}  // namespace quorva::packages
