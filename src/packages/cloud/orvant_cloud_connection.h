#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "packages/browser_config.h"
#include "packages/cloud/api_form.h"
#include "packages/requests.h"
#include "platform/net/http.h"

namespace quorva::packages {

/// The answer to a request. That of a file download is empty: the answer is the file.
struct OrvantCloudDownloadHandler {
  std::string resultText;
};

/// How to send one request. It ends with exactly one call of `OnComplete` or `OnError`.
struct CloudRequestOptions {
  Callback<void(const OrvantCloudDownloadHandler&)> OnComplete;
  ErrorHandler OnError;
  ProgressHandler OnProgress;        ///< Called inside `SendRequest` and then once a frame.
  std::string config;                ///< The tag of the configuration that gives the time-out and the headers.
  int timeout = kConfiguredTimeout;  ///< Seconds.
  std::filesystem::path filePath;    ///< Where a `ProductFileForm` puts its answer.
};

/// The client of the content cloud's HTTP API. Keys travel in queries, so no query is ever logged.
class OrvantCloudConnection final {
 public:
  OrvantCloudConnection() = delete;

  /// Sets the address of a server type, for configurations that bring none of their own. Call it before `Initialize`.
  static void SetDefaultAddress(ServerType type, std::string address);

  /// Takes the address, the request keys and the user.
  static void Initialize(const BrowserCoreConfigRuntime& config);
  /// Takes the type's default address and the user; the keys stay.
  static void Initialize(ServerType type, const std::string& userid, const std::string& userpw);
  /// The values of the three headers that a configuration with `InitPlatforminfo` sends.
  static void InitPlatformInfo(const std::string& deviceInfo, const std::string& osInfo,
                               const std::string& serviceInfo);

  static void SetMemberKey(const std::string& key);
  static const std::string& MemberKey();
  static const std::string& GetUserId();
  static const std::string& GetUserPassword();

  /// Sends the request inside the call, and follows it over the next frames.
  static void SendRequest(const APIForm& form, CloudRequestOptions options);
  /// Has no effect: a request that has been sent runs to its end.
  static void CancelRequest(std::string_view /*pdid*/) {}

  /// Empty for an operation that has no address.
  static std::string CreateURL(const APIForm& form);
  static bool CheckIfPost(const APIForm& form);
  static bool CheckIfDownload(const APIForm& form) { return form.api_type == OpenAPIType::product_file; }
  /// Whether the answer's content type is that of a file, or of a text, as asked.
  static bool CheckResponseHeader(const HttpResponse& response, bool isResultBytes);

 private:
  using Headers = decltype(HttpRequest::headers);

  static Headers GetDefaultHeader(const BrowserCoreConfigRuntime& config);
  /// Gives the request its body and headers, unless a new product lacks a file. Throws if a file cannot be read.
  static void PostSetup(const APIForm& form, const BrowserCoreConfigRuntime& config, HttpRequest& request);
};

}  // namespace quorva::packages
