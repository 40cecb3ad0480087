/*
 * Logs the AR camera's plain and error lines under one shared event name, with the calling method
 * as a field.
 */
#pragma once

#include "core/logging/log_manager.h"

namespace quorva::ar {

inline void CameraLog(std::string_view method, std::string_view text) {
  core::LogManager::EventLog("ARCamera", {"Method", method, text});
}

inline void CameraErrorLog(std::string_view method, std::string_view text) {
  core::LogManager::EventErrorLog("ARCamera", {"Method", method, text});
}

}  // namespace quorva::ar
