#include "packages/backends/portable/product_requests.h"

#include "packages/cloud/orvant_cloud_connection.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/reflect/type_builder.h"

namespace quorva::packages {
namespace {

/// Hands the payload of an accepted request to `deliver`; every other outcome is a failure that `options` hears of.
template <class Payload>
void Ask(const APIForm& form, CloudRequestOptions options, Callback<void(const Shared<Payload>&)> deliver,
         Callback<void(const std::string& reason)> onUnreadable) {
  options.OnComplete = [=, onError = options.OnError](const OrvantCloudDownloadHandler& answer) {
    Shared<Payload> result;
    std::optional<int> code;
    try {
      result = ParseJson<APIAnswer<Payload>>(answer.resultText).result;
      code = ParseNumber<int>(result->resultCode);
    } catch (const Error& failure) {
      return onUnreadable(failure.what());
    }
    if (!code) return onUnreadable("the result code is not a number");
    if (result->resultCode != kResultSuccess) return onError(*code, "Server has returned fail code");
    deliver(result);
  };
  OrvantCloudConnection::SendRequest(form, std::move(options));
}

auto AsParseError(const ErrorHandler& onError) {
  return [onError](const std::string&) { onError(0, "json parse error"); };
}

}  // namespace

void RequestProductInfo(const ProductQuery& query, ProductInfoOptions options) {
  ProductInfoForm form;
  form.id = query.pdId;
  form.qelVer = query.qelVer.value_or("");
  if (query.qelOsCode) form.qelOSCode = *query.qelOsCode;

  const auto deliver = [pdId = query.pdId, onComplete = options.onComplete](const Shared<ProductInfoData>& info) {
    info->pdId = pdId;
    onComplete(info);
  };
  Ask<ProductInfoData>(form, {.OnError = options.onError, .config = options.config}, deliver,
                       AsParseError(options.onError));
}

void RequestProductInfos(const std::vector<std::string>& pdIds, ProductInfosOptions options) {
  ProductInfosForm form;
  form.ids = pdIds;

  const auto deliver = [onComplete = options.onComplete](const Shared<ProductInfosDataJson>& result) {
    onComplete(result->infoList);
  };
  Ask<ProductInfosDataJson>(form, {.OnError = options.onError, .config = options.config}, deliver,
                            AsParseError(options.onError));
}

void RequestProductList(const ProductsForm& form, ProductListOptions options) {
  const auto fail = [onError = options.onError](const std::string& reason) {
    onError(static_cast<int>(OrvantErrorCode::JsonParseError), reason);
  };
  const auto deliver = [fail, onComplete = options.onComplete](const Shared<ProductsDataWrapper>& result) {
    try {
      WriteLog(LogLevel::Info, ToJson(result->productList).Dump());
      onComplete(result->productList);
    } catch (const std::exception& failure) {
      fail(failure.what());
    }
  };
  Ask<ProductsDataWrapper>(
      form, {.OnError = options.onError, .OnProgress = options.onProgress, .config = options.config}, deliver, fail);
}

}  // namespace quorva::packages
