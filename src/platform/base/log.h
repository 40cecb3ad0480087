#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace quorva {

enum class LogLevel { Info, Warning, Error };

/// Writes one text to the installed sink, or to standard error if its level is shown there. Each line of a text that
/// has several is written there under the text's time and level. Safe on any thread.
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

/// Called under the log's lock, so it must not log. It receives every text, whatever standard error shows.
using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Sends the log to `sink` (back to standard error if it is empty), and returns the sink that it replaces.
LogSink SetLogSink(LogSink sink);

/// The least level that standard error shows: warnings unless set, so that what matters stands out.
void SetConsoleLogLevel(LogLevel level);

/// Whether a text of that level would go anywhere: ask before putting together one that costs something.
bool IsLogged(LogLevel level);

}  // namespace quorva
