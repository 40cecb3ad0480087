#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace quorva {

enum class LogLevel { Info, Warning, Error };

/// Writes one line to standard error, or to the installed sink. Safe on any thread.
void WriteLog(LogLevel level, std::string_view text);
void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, format, fmt::make_format_args(args...));
}

/// Called under the log's lock, so it must not log.
using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Sends the log to `sink` (back to standard error if it is empty), and returns the sink that it replaces.
LogSink SetLogSink(LogSink sink);

}  // namespace quorva
