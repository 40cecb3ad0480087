#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace quorva::core {

/// Labels and values in turn, then the action.
using LogItems = std::initializer_list<std::string_view>;

struct UnityLogSetting {
  bool IsHide = false;  ///< Hides information lines; errors are always written.
  std::string MainCategory;

  QUORVA_DESCRIBE(UnityLogSetting, void, Fields(IsHide, MainCategory));
};

/// The logging front for labelled values: "<<category>> [label]-[value]  [Action]-[action] ".
/// A line that is silenced is never put together. Main thread only.
class LogManager final : public Component {
 public:
  /// Puts this component's category settings in force.
  void Init();

  static void EventLog(std::string_view mainCategory, LogItems value);
  static void EventErrorLog(std::string_view mainCategory, LogItems value);
  static std::string LogForBuild(std::string_view mainCategory, LogItems value);

  /// Whether `EventLog` would write: ask before building an item that costs something.
  static bool IsShown(std::string_view mainCategory);

 private:
  bool Disable_UnityLogSystem = false;  ///< Ignores the settings; it does not stop the log.
  std::vector<UnityLogSetting> logSettingDatas;

  QUORVA_DESCRIBE(LogManager, Component, Fields(Disable_UnityLogSystem, logSettingDatas));
};

}  // namespace quorva::core
