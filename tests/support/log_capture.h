#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/log.h"

namespace quorva::test {

/// Collects the log for as long as it lives. With QUORVA_TEST_LOG in the environment it also prints each line.
class LogCapture final {
 public:
  LogCapture();
  ~LogCapture();

  std::vector<std::string> Lines(LogLevel level) const;
  std::vector<std::string> Errors() const { return Lines(LogLevel::Error); }
  std::vector<std::string> Warnings() const { return Lines(LogLevel::Warning); }

  /// How many lines, of any level, contain the text.
  int Count(std::string_view text) const;
  bool Contains(std::string_view text) const { return Count(text) > 0; }
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<std::pair<LogLevel, std::string>> lines_;
  LogSink previous_;
};

}  // namespace quorva::test
