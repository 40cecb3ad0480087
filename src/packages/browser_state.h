#pragma once

#include <string>
#include <string_view>

#include "packages/browser_config.h"
#include "packages/plugin_tables.h"
#include "platform/base/callback.h"

namespace quorva::packages {

/// The half of `OrvantBrowser` that the rest of the library reads.
class BrowserState : public PluginTables {
 public:
  static constexpr std::string_view defaultBrowserConfigFileName = "BrowserCoreConfig";
  static constexpr std::string_view defaultBrowserConfigListFileName = "BrowserCoreConfigList";
  static constexpr std::string_view defaultBrowserSettingFileName = "BrowserSetting";

  /// The default configuration; null before the library starts.
  static inline Shared<BrowserCoreConfigRuntime> Config;
  static inline OrderedMap<std::string, Shared<BrowserCoreConfigRuntime>> ConfigList;
  /// Set by authoring tools only.
  static inline AssetRef<BrowserSetting> ConfigSetting;
  /// Receives the record of each finished download operation, and those of a host's library, as JSON.
  static inline Callback<void(const std::string&)> OrvantLogAction;

  /// The configuration of that tag; the default one for an empty or unknown tag.
  static Shared<BrowserCoreConfigRuntime> GetConfig(std::string_view tag) {
    const auto* const tagged = tag.empty() ? nullptr : ConfigList.Find(tag);
    return tagged ? *tagged : Config;
  }
};

}  // namespace quorva::packages
