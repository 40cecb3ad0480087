#include "packages/logging/debug.h"

#include "packages/browser_state.h"
#include "platform/reflect/type_builder.h"

namespace quorva::packages {

void Debug::SetLogger(Shared<IOrvantLogger> logger) {
  sLogger = std::move(logger);
  logJsonMap.clear();
}

void Debug::Log(std::string_view message) {
  if (sLogger) sLogger->Log(message);
}

void Debug::LogWarning(std::string_view message) {
  if (sLogger) sLogger->LogWarning(message);
}

void Debug::LogError(std::string_view message) {
  if (sLogger) sLogger->LogError(message);
}

void Debug::StartMethodLog(const std::string& methodName, const std::string& pdId, QELPlatform platform) {
  if (sLogger) logJsonMap[pdId] = {methodName, pdId, std::string(EnumName(platform))};
}

void Debug::SetOriginUrl(const std::string& pdId, const std::string& originUrl) {
  if (!pdId.empty() && logJsonMap.contains(pdId)) logJsonMap[pdId].originUrl = originUrl;
}

void Debug::SetRedirectingUrl(const std::string& pdId, const std::string& redirectingUrl) {
  if (!pdId.empty() && logJsonMap.contains(pdId)) logJsonMap[pdId].redirectingUrl = redirectingUrl;
}

void Debug::SuccessLog(const std::string& methodName, const std::string& pdId, QELPlatform platform,
                       const std::string& qelVer, std::int64_t qelFileSize, const std::string& requestType,
                       std::int64_t elapsedMs) {
  Finish({.methodName = methodName,
          .pdId = pdId,
          .requestType = requestType,
          .qelVer = qelVer,
          .qelFileSize = qelFileSize,
          .elapsedMs = elapsedMs},
         platform);
}

void Debug::FailLog(const std::string& methodName, const std::string& pdId, QELPlatform platform,
                    const std::string& requestType, int errCode, const std::string& errMsg, std::int64_t elapsedMs) {
  Finish({.methodName = methodName,
          .pdId = pdId,
          .requestType = requestType,
          .errorCode = errCode,
          .errorMsg = errMsg,
          .elapsedMs = elapsedMs},
         platform);
}

void Debug::Finish(OrvantLogJson record, QELPlatform platform) {
  const auto started = logJsonMap.extract(record.pdId);
  if (!started) return;
  record.platform = EnumName(platform);
  record.originUrl = started.mapped().originUrl;
  record.redirectingUrl = started.mapped().redirectingUrl;
  if (BrowserState::OrvantLogAction)
    Guarded("The log action", [&] { BrowserState::OrvantLogAction(ToJson(record).Dump()); });
}

}  // namespace quorva::packages
