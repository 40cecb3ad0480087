/*
 * Matches each message of the host to the request whose key it carries and calls that request's
 * callbacks. A success or an error takes the request out of `requests_` before calling back, so it
 * is answered once, while progress leaves it in place. Messages are parsed before the request is
 * taken out, so an unreadable one leaves it waiting.
 */
#include "packages/backends/orvant_browser_object.h"

#include "core/behaviour/singleton.h"
#include "packages/backends/local_packages.h"
#include "packages/browser_state.h"
#include "packages/static_coroutine.h"
#include "platform/base/text.h"
#include "platform/reflect/type_builder.h"

namespace quorva::packages {

// Only the object that wins the claim to be the instance is made persistent.
void OrvantBrowserObject::Awake() {
  if (ClaimInstance()) Owner()->SetPersistent(true);
}

// The extracted node owns the options, so the callback may add or end other requests freely. If
// the options are for another result type, the request ends without a call.
template <class Result>
void OrvantBrowserObject::Complete(const std::string& key, const Result& result) {
  const auto request = requests_.extract(key);
  if (const auto* const options = request ? std::get_if<RequestOptions<Result>>(&request.mapped()) : nullptr)
    options->onComplete(result);
}

void OrvantBrowserObject::OnSuccess(const std::string& json) {
  const auto [key, api, result] = ParseJson<OrvantBrowserCallback>(json);
  if (api == API_DOWNLOAD_QEL) {
    // The type is spelled out because `OpenHostPackage` returns a `Shared<QEL>`, while the waiting
    // options are for a `Shared<IQEL>`.
    Complete<Shared<IQEL>>(key, OpenHostPackage(result));
  } else if (api == API_GET_PRODUCT) {
    Complete(key, ParseJson<Shared<ProductInfoData>>(result));
  } else if (api == API_GET_PRODUCTS) {
    Complete(key, ParseJson<ProductInfosDataJson>(result).infoList);
  } else if (api == API_GET_PRODUCT_LIST) {
    Complete(key, ParseJson<std::vector<ProductsData>>(result));
  } else {
    // A success of an unknown kind still ends its request, but calls nothing.
    requests_.erase(key);
  }
}

void OrvantBrowserObject::OnError(const std::string& json) {
  const auto message = ParseJson<OrvantBrowserCallback>(json);
  const auto failure = ParseJson<OrvantBrowserErrorCallback>(message.result);
  if (const auto request = requests_.extract(message.key)) {
    std::visit([&](const auto& options) { options.onError(failure.errCode, failure.errMsg); }, request.mapped());
  }
}

void OrvantBrowserObject::OnProgress(const std::string& json) {
  const auto message = ParseJson<OrvantBrowserCallback>(json);
  const auto request = requests_.find(message.key);
  const auto* const download = request == requests_.end() ? nullptr : std::get_if<DownloadOptions>(&request->second);
  // Progress for a finished request, or for one that is not a download, is ignored before its
  // number is even parsed.
  if (!download) return;
  const std::optional<float> progress = ParseNumber<float>(message.result);
  if (!progress) Fail("the progress \"{}\" is not a number", message.result);
  // A copy, since the callback may end the request.
  const ProgressHandler onProgress = download->onProgress;
  onProgress(*progress);
}

void OrvantBrowserObject::LogCallback(const std::string& json) { BrowserState::OrvantLogAction(json); }

}  // namespace quorva::packages
