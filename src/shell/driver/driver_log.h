#pragma once

#include "core/logging/log_manager.h"

namespace quorva::shell {

/// The package driver's lines about packages, or about objects.
/// Constant values, for the process; they own nothing.
struct DriverLog {
  static constexpr std::string_view kCategory = "OrvantBrowser";

  void Info(std::string_view message) const { core::LogManager::EventLog(kCategory, {"Category", subject, message}); }
  void Error(std::string_view message) const {
    core::LogManager::EventErrorLog(kCategory, {"Category", subject, message});
  }

  std::string_view subject;
};

constexpr DriverLog kQelLog{"QEL"};
constexpr DriverLog kVopLog{"VOP"};

}  // namespace quorva::shell
