/*
 * Replaces the log sink with one that stores each line under a mutex, so that other threads may
 * log while a test reads.
 */
#include "tests/support/log_capture.h"

#include <algorithm>
#include <cstdlib>

#include "platform/base/text.h"

namespace quorva::test {

LogCapture::LogCapture() {
  // The variable is read once, here; even an empty value turns the echo on. Lines are not passed
  // on to the previous sink.
  previous_ = SetLogSink([this, echo = std::getenv("QUORVA_TEST_LOG")](LogLevel level, std::string_view text) {
    if (echo) fmt::print(stderr, "{} {}\n", "IWE"[static_cast<int>(level)], text);
    const std::lock_guard lock(mutex_);
    lines_.emplace_back(level, text);
  });
}

// Nested captures must end in reverse order, or an outdated sink is put back.
LogCapture::~LogCapture() { SetLogSink(std::move(previous_)); }

std::vector<std::string> LogCapture::Lines(LogLevel level) const {
  const std::lock_guard lock(mutex_);
  std::vector<std::string> texts;
  for (const auto& [lineLevel, text] : lines_) {
    if (lineLevel == level) texts.push_back(text);
  }
  return texts;
}

// Counts lines, not occurrences: "a" in the line "banana" counts once.
int LogCapture::Count(std::string_view text) const {
  const std::lock_guard lock(mutex_);
  return static_cast<int>(
      std::ranges::count_if(lines_, [&](const auto& line) { return quorva::Contains(line.second, text); }));
}

void LogCapture::Clear() {
  const std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace quorva::test
