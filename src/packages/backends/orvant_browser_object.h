#pragma once

#include <map>
#include <string>
#include <variant>

#include "core/behaviour/scene_singleton.h"
#include "packages/requests.h"
#include "platform/scene/behaviour.h"
#include "platform/storage/guid.h"

namespace quorva::packages {

/// One message of a host's package library.
struct OrvantBrowserCallback {
  std::string key;     ///< The request that it answers.
  std::string api;     ///< The kind of a success.
  std::string result;  ///< JSON, or a number.

  QUORVA_DESCRIBE(OrvantBrowserCallback, void, Fields(key, api, result));
};

/// The `result` of an error message.
struct OrvantBrowserErrorCallback {
  int errCode = 0;
  std::string errMsg;

  QUORVA_DESCRIBE(OrvantBrowserErrorCallback, void, Fields(errCode, errMsg));
};

/// Receives the messages of a host's package library on the object "[Orvant Browser]", and turns each into a call of
/// the callback that waits for it. A message that cannot be read changes nothing.
class OrvantBrowserObject final : public core::Singleton<OrvantBrowserObject> {
 public:
  static constexpr const char* kFullName = "[Orvant Browser]";
  static constexpr core::ClaimPolicy kClaimPolicy = core::ClaimPolicy::NewcomerDestroyed;

  static constexpr std::string_view API_DOWNLOAD_QEL = "download_qel";
  static constexpr std::string_view API_GET_PRODUCT = "get_product";
  static constexpr std::string_view API_GET_PRODUCTS = "get_products";
  static constexpr std::string_view API_GET_PRODUCT_LIST = "get_product_list";

  /// Keeps the callbacks until the request ends, and returns its new key.
  template <class Result>
  std::string Expect(const RequestOptions<Result>& options) {
    return requests_.emplace(NewGuid(), options).first->first;
  }

  void OnSuccess(const std::string& json);
  void OnError(const std::string& json);
  void OnProgress(const std::string& json);
  void LogCallback(const std::string& json);

 private:
  using Request = std::variant<DownloadOptions, ProductInfoOptions, ProductInfosOptions, ProductListOptions>;

  void Awake() override;

  /// Ends the request, and calls its completion callback if that takes a `Result`.
  template <class Result>
  void Complete(const std::string& key, const Result& result);

  std::map<std::string, Request> requests_;

  QUORVA_DESCRIBE(OrvantBrowserObject, core::Singleton<OrvantBrowserObject>,
                  Methods(OnSuccess, OnError, OnProgress, LogCallback));
};

}  // namespace quorva::packages
