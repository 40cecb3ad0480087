/*
 * Gates labelled log lines by server type, log level and category, then builds and writes them.
 * Settings are loaded into one table shared by every instance, so the static calls need no
 * component at hand.
 */
#include "core/logging/log_manager.h"

#include "core/logging/server_type.h"
#include "platform/base/log.h"
#include "platform/base/ordered_map.h"

namespace quorva::core {
namespace {

OrderedMap<std::string, UnityLogSetting> logSettingData_dic;

}  // namespace

void LogManager::Init() {
  // Clearing comes before the early return, so disabling the settings also drops those loaded
  // earlier; every category then counts as shown.
  logSettingData_dic.clear();
  if (Disable_UnityLogSystem) return;
  for (const UnityLogSetting& setting : logSettingDatas) logSettingData_dic.TryAdd(setting.MainCategory, setting);
}

bool LogManager::IsShown(std::string_view mainCategory) {
  if (!IsLoggingOn() || !IsLogged(LogLevel::Info)) return false;
  const UnityLogSetting* const setting = logSettingData_dic.Find(mainCategory);
  return !setting || !setting->IsHide;
}

void LogManager::EventLog(std::string_view mainCategory, LogItems value) {
  if (IsShown(mainCategory)) WriteLog(LogLevel::Info, LogForBuild(mainCategory, value));
}

void LogManager::EventErrorLog(std::string_view mainCategory, LogItems value) {
  if (IsLoggingOn()) WriteLog(LogLevel::Error, LogForBuild(mainCategory, value));
}

std::string LogManager::LogForBuild(std::string_view mainCategory, LogItems value) {
  const std::vector items(value);
  std::string line = fmt::format("<<{}>>", mainCategory);
  // Testing `i + 1` avoids the wrap-around that `size() - 1` would have on an empty list. Items
  // Id, 7, Open give one pair, Id and 7, and Open as the action.
  for (std::size_t i = 0; i + 1 < items.size(); i += 2) line += fmt::format(" [{}]-[{}] ", items[i], items[i + 1]);
  return line + fmt::format(" [Action]-[{}] ", items.empty() ? "" : items.back());
}

}  // namespace quorva::core
