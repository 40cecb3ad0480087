#include "platform/base/log.h"

#include <fmt/format.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <atomic>
#include <mutex>
#include <utility>

namespace quorva {
namespace {

struct Log {
  Log() { standardError.set_pattern("%H:%M:%S.%e %L %v"); }

  std::mutex mutex;
  LogSink sink;
  std::atomic<bool> sinkInstalled = false;
  std::atomic<LogLevel> consoleLevel = LogLevel::Warning;
  spdlog::logger standardError{"quorva", std::make_shared<spdlog::sinks::stderr_sink_st>()};
};

/// Never destroyed: static destructors may still have something to say.
Log& TheLog() {
  static Log* const log = new Log;
  return *log;
}

/// One entry for each line, so that none stands on the console without its time and level.
void WriteToStandardError(Log& log, LogLevel level, std::string_view text) {
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  const spdlog::level::level_enum spdlogLevel = kLevels[static_cast<int>(level)];
  while (true) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    log.standardError.log(spdlogLevel, spdlog::string_view_t(line.data(), line.size()));
    if (end == std::string_view::npos || end + 1 == text.size()) return;
    text.remove_prefix(end + 1);
  }
}

}  // namespace

void WriteLog(LogLevel level, std::string_view text) {
  Log& log = TheLog();
  const std::lock_guard lock(log.mutex);
  if (log.sink) {
    log.sink(level, text);
  } else if (level >= log.consoleLevel) {
    WriteToStandardError(log, level, text);
  }
}

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args) {
  if (!IsLogged(level)) return;
  // A line is put together on the stack: a content that logs every frame allocates nothing for it.
  fmt::memory_buffer text;
  fmt::vformat_to(fmt::appender(text), format, args);
  WriteLog(level, std::string_view(text.data(), text.size()));
}

LogSink SetLogSink(LogSink sink) {
  Log& log = TheLog();
  const std::lock_guard lock(log.mutex);
  log.sinkInstalled = static_cast<bool>(sink);
  return std::exchange(log.sink, std::move(sink));
}

void SetConsoleLogLevel(LogLevel level) { TheLog().consoleLevel = level; }

bool IsLogged(LogLevel level) {
  const Log& log = TheLog();
  return log.sinkInstalled || level >= log.consoleLevel;
}

}  // namespace quorva
