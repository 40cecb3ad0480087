#pragma once

#include <string>
#include <vector>

#include "platform/assets/asset.h"

namespace quorva::packages {

QUORVA_ENUM(ServerType, Dev, Main);

/// The configuration that the library works with, and hands to a host's package library.
struct BrowserCoreConfigRuntime {
  packages::ServerType ServerType = packages::ServerType::Dev;  ///< Chooses the cloud's default address.
  std::string UserId;
  std::string UserPw;
  int Timeout = 30;  ///< Seconds.

  std::string CategoryListAPIKey;
  std::string ProductListAPIKey;
  std::string TagSearchProductListAPIKey;
  std::string ProductDetailInfoAPIKey;
  std::string ProductFileDownloadAPIKey;
  std::string StreamingURLAPIKey;

  bool EnableLog = false;
  bool UseCustomUrl = false;
  std::string CustomUrl;
  bool InitPlatforminfo = false;  ///< Whether requests carry the device, OS and service headers.
  std::string ServerKey;
  std::string DeviceInfo;
  std::string OsInfo;
  std::string ServiceInfo;

  QUORVA_DESCRIBE(BrowserCoreConfigRuntime, void,
                  Fields(ServerType, UserId, UserPw, Timeout, CategoryListAPIKey, ProductListAPIKey,
                         TagSearchProductListAPIKey, ProductDetailInfoAPIKey, ProductFileDownloadAPIKey,
                         StreamingURLAPIKey, EnableLog, UseCustomUrl, CustomUrl, InitPlatforminfo, ServerKey,
                         DeviceInfo, OsInfo, ServiceInfo));
};

/// A configuration as it is authored.
class BrowserCoreConfig final : public Asset, public BrowserCoreConfigRuntime {
 public:
  BrowserCoreConfig() { Timeout = 15; }

  QUORVA_DESCRIBE(BrowserCoreConfig, Asset,
                  Fields(ServerType, UserId, UserPw, Timeout, CategoryListAPIKey, ProductListAPIKey,
                         TagSearchProductListAPIKey, ProductDetailInfoAPIKey, ProductFileDownloadAPIKey,
                         StreamingURLAPIKey, EnableLog, UseCustomUrl, CustomUrl, InitPlatforminfo, ServerKey,
                         DeviceInfo, OsInfo, ServiceInfo));
};

struct BrowserCoreConfigTag {
  BrowserCoreConfigRuntime Config;
  std::string tag;

  QUORVA_DESCRIBE(BrowserCoreConfigTag, void, Fields(Config, tag));
};

/// The other configurations, which a request chooses by tag.
class BrowserCoreConfigList final : public Asset {
 public:
  std::vector<BrowserCoreConfigTag> subConfigList;

  QUORVA_DESCRIBE(BrowserCoreConfigList, Asset, Fields(subConfigList));
};

/// The settings of an authoring tool.
class BrowserSetting final : public Asset {
 public:
  std::string qelPath;  ///< Where finished packages go; follows the project's data folder directly.

  QUORVA_DESCRIBE(BrowserSetting, Asset, Fields(qelPath));
};

}  // namespace quorva::packages
