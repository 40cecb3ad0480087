/*
 * Writes and parses access times with one shared pattern, so the two functions must change
 * together.
 */
#include "packages/store/access_time.h"

#include <ctime>

#include "platform/base/clock.h"

namespace quorva::packages {
namespace {

constexpr const char* kPattern = "%m/%d/%Y %H:%M:%S";
constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

}  // namespace

std::string CurrentAccessTime() { return FormatLocalTime(Time::UnixMilliseconds(), kPattern); }

bool HasExpired(const std::string& accessTime, int expiredDays) {
  // The text does not say whether daylight saving time applied; -1 lets `mktime` work that out.
  std::tm then{.tm_isdst = -1};
  const char* const end = strptime(accessTime.c_str(), kPattern, &then);
  if (!end || *end != '\0') return false;
  // The division drops part days: after 47 hours one day has passed, so a limit of 2 is not
  // reached yet.
  return (Time::UnixMilliseconds() / 1000 - std::mktime(&then)) / kSecondsPerDay >= expiredDays;
}

}  // namespace quorva::packages
