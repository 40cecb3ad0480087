#include "packages/cloud/orvant_cloud_connection.h"

#include "packages/browser_state.h"
#include "packages/logging/debug.h"
#include "packages/static_coroutine.h"
#include "platform/base/text.h"
#include "platform/host/application.h"
#include "platform/storage/files.h"

namespace quorva::packages {
namespace {

struct Connection {
  std::string devAddress = "https://dev.cloud.quorva.example";
  std::string mainAddress = "https://cloud.quorva.example";
  std::string domain;

  std::string KeyCategory;
  std::string KeyProducts;
  std::string KeyProductsGroup;
  std::string KeyProductInfo;
  std::string KeyProductFile;
  std::string KeyProductFileStreamingURL;
  std::string KeyTavrexList;
  std::string memberKey;

  std::string userId;
  std::string userPw;

  std::string deviceInfo;
  std::string osInfo;
  std::string serviceInfo;
} connection;

std::string& DefaultAddress(ServerType type) {
  return type == ServerType::Dev ? connection.devAddress : connection.mainAddress;
}

const std::string& KeyOf(const APIForm& form) {
  using enum OpenAPIType;
  if (form.api_type == tavrex_products) return connection.KeyTavrexList;
  if (form.api == OpenAPI::member) return connection.memberKey;
  switch (form.api_type) {
    case category:
      return connection.KeyCategory;
    case products:
      return connection.KeyProducts;
    case products_group:
      return connection.KeyProductsGroup;
    case product_info:
    case product_infos:
      return connection.KeyProductInfo;
    case product_file:
      return connection.KeyProductFile;
    case product_file_streamingURL:
      return connection.KeyProductFileStreamingURL;
    default:
      return connection.memberKey;
  }
}

FormFields FieldsOf(const APIForm& form) {
  FormFields fields;
  if (form.api_type != OpenAPIType::key) fields.Add("key", KeyOf(form));
  form.Write(fields);
  return fields;
}

void AddPlatformHeaders(const BrowserCoreConfigRuntime& config, decltype(HttpRequest::headers)& headers) {
  if (!config.InitPlatforminfo) return;
  headers.emplace_back("x-device-info", connection.deviceInfo);
  headers.emplace_back("x-os-info", connection.osInfo);
  headers.emplace_back("x-service-info", connection.serviceInfo);
}

std::string getContentType(std::string_view path) {
  if (path.ends_with(".jpg")) return "image/jpeg";
  if (path.ends_with(".png")) return "image/png";
  if (path.ends_with(".zip") || path.ends_with(".qyp")) return "application/zip";
  return {};
}

std::string getFileName(const std::filesystem::path& path) { return path.filename(); }

std::optional<std::string> getFile(const std::filesystem::path& path) {
  if (!std::filesystem::is_regular_file(path)) return std::nullopt;
  return ReadTextFile(path);
}

OrvantErrorCode CodeOf(const HttpResponse& failed, OpenAPIType type) {
  if (failed.diskFull) return OrvantErrorCode::FileWriteDiskFullError;
  if (Contains(failed.error, "timeout")) return OrvantErrorCode::ConnectionTimeout;
  if (Contains(failed.error, "aborted")) return OrvantErrorCode::ConnectionCancel;
  const bool isUpload = type == OpenAPIType::product_create || type == OpenAPIType::product_update;
  return isUpload ? OrvantErrorCode::FileUploadError : OrvantErrorCode::FileDownloadError2;
}

/// A failing progress callback must not cost the caller its report.
void ReportProgress(const CloudRequestOptions& options, float progress) {
  Guarded("A progress callback", [&] { options.OnProgress(progress); });
}

Task Run(HttpRequest request, OpenAPIType type, std::string pdId, CloudRequestOptions options) {
  const bool isPost = request.method == HttpRequest::Method::Post;
  Debug::SetOriginUrl(pdId, WithoutQuery(request.url));

  HttpTransfer transfer(std::move(request));
  do {
    ReportProgress(options, isPost ? transfer.UploadProgress() : transfer.DownloadProgress());
    if (!IsNetworkReachable()) transfer.Abort();
    co_await NextFrame();
  } while (!transfer.IsDone());

  const HttpResponse& response = transfer.Response();
  Debug::SetRedirectingUrl(pdId, WithoutQuery(response.finalUrl));
  if (!response.error.empty()) co_return Report(options.OnError, CodeOf(response, type), "\n" + response.error);
  if (!isPost) {
    ReportProgress(options, 1);
    if (!OrvantCloudConnection::CheckResponseHeader(response, type == OpenAPIType::product_file)) {
      co_return Report(options.OnError, OrvantErrorCode::FileDownloadError4);
    }
  }
  options.OnComplete({response.body});
}

}  // namespace

void OrvantCloudConnection::SetDefaultAddress(ServerType type, std::string address) {
  if (address.ends_with('/')) address.pop_back();
  DefaultAddress(type) = std::move(address);
}

void OrvantCloudConnection::Initialize(const BrowserCoreConfigRuntime& config) {
  Initialize(config.ServerType, config.UserId, config.UserPw);
  if (config.UseCustomUrl) connection.domain = config.CustomUrl;
  connection.KeyCategory = config.CategoryListAPIKey;
  connection.KeyProducts = config.ProductListAPIKey;
  connection.KeyProductsGroup = config.TagSearchProductListAPIKey;
  connection.KeyProductInfo = config.ProductDetailInfoAPIKey;
  connection.KeyProductFile = config.ProductFileDownloadAPIKey;
  connection.KeyProductFileStreamingURL = config.StreamingURLAPIKey;
}

void OrvantCloudConnection::Initialize(ServerType type, const std::string& userid, const std::string& userpw) {
  connection.domain = DefaultAddress(type);
  connection.userId = userid;
  connection.userPw = userpw;
}

void OrvantCloudConnection::InitPlatformInfo(const std::string& deviceInfo, const std::string& osInfo,
                                             const std::string& serviceInfo) {
  connection.deviceInfo = deviceInfo;
  connection.osInfo = osInfo;
  connection.serviceInfo = serviceInfo;
}

void OrvantCloudConnection::SetMemberKey(const std::string& key) { connection.memberKey = key; }
const std::string& OrvantCloudConnection::MemberKey() { return connection.memberKey; }
const std::string& OrvantCloudConnection::GetUserId() { return connection.userId; }
const std::string& OrvantCloudConnection::GetUserPassword() { return connection.userPw; }

void OrvantCloudConnection::SendRequest(const APIForm& form, CloudRequestOptions options) {
  const Shared<BrowserCoreConfigRuntime> config = BrowserState::GetConfig(options.config);
  HttpRequest request{.url = CreateURL(form)};
  request.timeout = options.timeout == kConfiguredTimeout ? config->Timeout : options.timeout;
  Debug::Log(fmt::format("Orvant Cloud: Requesting for API type |{}|\n{}", EnumName(form.api_type),
                         WithoutQuery(request.url)));

  if (CheckIfPost(form)) {
    request.method = HttpRequest::Method::Post;
    try {
      PostSetup(form, *config, request);
    } catch (const std::exception& failure) {
      return Report(options.OnError, OrvantErrorCode::PostSetupError, failure.what());
    }
  } else {
    request.headers = GetDefaultHeader(*config);
    if (CheckIfDownload(form)) request.downloadTo = options.filePath;
  }
  StaticCoroutine::Run(Run(std::move(request), form.api_type, form.LoggedProductId(), std::move(options)));
}

std::string OrvantCloudConnection::CreateURL(const APIForm& form) {
  if (form.api_type == OpenAPIType::products_company || EnumName(form.api_type).empty()) return {};
  const std::string address = fmt::format("{0}/{1}", connection.domain, form.api_url());
  return CheckIfPost(form) ? address : address + "?" + FieldsOf(form).ToQuery();
}

bool OrvantCloudConnection::CheckIfPost(const APIForm& form) {
  using enum OpenAPIType;
  constexpr OpenAPIType kPosted[] = {
      product_create,       product_buildAndCreate,    product_update,           product_buildAndUpdate, product_delete,
      product_state_update, product_qelBuildAndCreate, product_qelBuildAndUpdate};
  return std::ranges::count(kPosted, form.api_type) > 0;
}

bool OrvantCloudConnection::CheckResponseHeader(const HttpResponse& response, bool isResultBytes) {
  if (!response.contentType) return false;
  const bool isText =
      *response.contentType == "application/json;charset=UTF-8" || Contains(*response.contentType, "text/html");
  return isText != isResultBytes;
}

OrvantCloudConnection::Headers OrvantCloudConnection::GetDefaultHeader(const BrowserCoreConfigRuntime& config) {
  Headers headers{{"x-unity_info", Application::Current().engineVersion},
                  {"Content-Type", "application/x-www-form-urlencoded"}};
  AddPlatformHeaders(config, headers);
  return headers;
}

void OrvantCloudConnection::PostSetup(const APIForm& form, const BrowserCoreConfigRuntime& config,
                                      HttpRequest& request) {
  const FormFields fields = FieldsOf(form);
  std::vector<HttpFormPart> parts;
  for (const FormFields::Field& field : fields.All()) {
    const std::string value = Join(field.values, ",");
    if (!field.isFile) {
      parts.push_back({field.name, value});
      continue;
    }
    std::optional<std::string> content = getFile(value);
    if (!content && form.api_type == OpenAPIType::product_create) return Debug::LogError("Can't find file: " + value);
    parts.push_back({field.name, std::move(content).value_or(""), getFileName(value), getContentType(value)});
  }
  request.form = std::move(parts);
  AddPlatformHeaders(config, request.headers);
  // The cloud reads this header with a hyphen from a POST, and with an underscore from a GET.
  request.headers.emplace_back("x-unity-info", Application::Current().engineVersion);
}

}  // namespace quorva::packages
