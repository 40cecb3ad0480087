#pragma once

#include <string_view>

#include "platform/base/log.h"

namespace quorva::packages {

/// Where the library's own log lines go.
class IOrvantLogger {
 public:
  virtual ~IOrvantLogger() = default;
  virtual void Log(std::string_view text) = 0;
  virtual void LogWarning(std::string_view text) = 0;
  virtual void LogError(std::string_view text) = 0;
};

/// Writes to the player's log.
class UnityLogger final : public IOrvantLogger {
 public:
  void Log(std::string_view text) override { WriteLog(LogLevel::Info, text); }
  void LogWarning(std::string_view text) override { WriteLog(LogLevel::Warning, text); }
  void LogError(std::string_view text) override { WriteLog(LogLevel::Error, text); }
};

class DisabledUnityLogger final : public IOrvantLogger {
 public:
  void Log(std::string_view) override {}
  void LogWarning(std::string_view) override {}
  void LogError(std::string_view) override {}
};

}  // namespace quorva::packages
