#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "packages/logging/orvant_logger.h"
#include "packages/qel_platform.h"
#include "platform/base/shared.h"
#include "platform/reflect/describe.h"

namespace quorva::packages {

/// The record of one download operation. Its addresses never have a query, which would carry a key.
struct OrvantLogJson {
  std::string methodName;
  std::string pdId;
  std::string platform;
  std::string requestType;
  std::string originUrl;
  std::string redirectingUrl;
  std::string successMsg;
  std::string qelVer;
  std::int64_t qelFileSize = 0;
  int errorCode = 0;
  std::string errorMsg;
  std::int64_t elapsedMs = 0;

  QUORVA_DESCRIBE(OrvantLogJson, void,
                  Fields(methodName, pdId, platform, requestType, originUrl, redirectingUrl, successMsg, qelVer,
                         qelFileSize, errorCode, errorMsg, elapsedMs));
};

/// The library's logging front. Until a logger is installed it drops lines and keeps no records.
class Debug final {
 public:
  Debug() = delete;

  /// Also drops the unfinished records.
  static void SetLogger(Shared<IOrvantLogger> logger);
  static Shared<IOrvantLogger> GetLogger() { return sLogger; }

  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);

  /// Starts the product's record, in place of an unfinished one.
  static void StartMethodLog(const std::string& methodName, const std::string& pdId, QELPlatform platform);
  static void SetOriginUrl(const std::string& pdId, const std::string& originUrl);
  static void SetRedirectingUrl(const std::string& pdId, const std::string& redirectingUrl);

  /// These two finish the product's record, if it has one, and hand it to `OrvantLogAction`.
  static void SuccessLog(const std::string& methodName, const std::string& pdId, QELPlatform platform,
                         const std::string& qelVer, std::int64_t qelFileSize, const std::string& requestType,
                         std::int64_t elapsedMs);
  static void FailLog(const std::string& methodName, const std::string& pdId, QELPlatform platform,
                      const std::string& requestType, int errCode, const std::string& errMsg, std::int64_t elapsedMs);

 private:
  static void Finish(OrvantLogJson record, QELPlatform platform);

  static inline Shared<IOrvantLogger> sLogger;
  static inline std::map<std::string, OrvantLogJson> logJsonMap;
};

}  // namespace quorva::packages
