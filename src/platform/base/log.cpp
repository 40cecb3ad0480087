#include "platform/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>
#include <utility>

namespace quorva {
namespace {

struct Log {
  Log() { standardError.set_pattern("%H:%M:%S.%e %L %v"); }

  std::mutex mutex;
  LogSink sink;
  spdlog::logger standardError{"quorva", std::make_shared<spdlog::sinks::stderr_sink_st>()};
};

/// Never destroyed: static destructors may still have something to say.
Log& TheLog() {
  static Log* const log = new Log;
  return *log;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view text) {
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  Log& log = TheLog();
  const std::lock_guard lock(log.mutex);
  if (log.sink) {
    log.sink(level, text);
  } else {
    log.standardError.log(kLevels[static_cast<int>(level)], spdlog::string_view_t(text.data(), text.size()));
  }
}

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args) {
  WriteLog(level, fmt::vformat(format, args));
}

LogSink SetLogSink(LogSink sink) {
  Log& log = TheLog();
  const std::lock_guard lock(log.mutex);
  return std::exchange(log.sink, std::move(sink));
}

}  // namespace quorva
