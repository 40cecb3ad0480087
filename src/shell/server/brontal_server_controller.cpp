/*
 * Sends requests to the content server and passes what comes back to callbacks. Awake copies the
 * component's settings into one shared Configuration, from which the static methods take paths,
 * domain and session key, so it has to run before the first request. A request method packs its
 * key, query and callbacks into a Request; Send transfers it, waits frame by frame and gives the
 * body to onAnswer. An error thrown on the way, by the transfer or by onAnswer, ends in onFail
 * with its text.
 */
#include "shell/server/brontal_server_controller.h"

#include <algorithm>

#include "core/bus/message_customer.h"
#include "core/logging/dev_tool.h"
#include "core/util/android_version.h"
#include "platform/base/text.h"
#include "platform/host/application.h"
#include "platform/net/http.h"
#include "platform/reflect/type_builder.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "shell/text/global_text_manager.h"

namespace quorva::shell {
namespace {

using Client = BrontalServerController;
using Fields = std::vector<std::pair<std::string, std::string>>;

// Each key has to equal the Key of an entry in ApiInfos, since PathOf looks the path up by it.
constexpr std::string_view menuTreeQelKey = "menuTreeQel";
constexpr std::string_view resourceDownload_Key = "resourceDownload";
constexpr std::string_view categoryFileCountApiKey = "categoryFileCount";
constexpr std::string_view getFileListApiKey = "getFileList";
constexpr std::string_view downloadApiKey = "download";
constexpr double timeOutSec = 10;

/// What the scene's components have brought.
struct Configuration final : SceneSystem {
  // Drops just the asset. The paths, user id, session key and headers stay, and domain() falls
  // back to defaultDomain until a component wakes again.
  void Shutdown() override { APIProperty = nullptr; }

  AssetRef<ContentApiProperty> APIProperty;
  OrderedMap<std::string, std::string> AppAPI;
  std::string fallbackUserId;
  std::string sessionKey;
  Fields defaultHeader;
};

Configuration& Config() { return Scene::Current().System<Configuration>(); }

// An unknown key gives an empty path rather than an error, so the request would then go to the
// bare domain.
std::string PathOf(std::string_view key) { return Config().AppAPI.Contains(key) ? Config().AppAPI.At(key) : ""; }

// The host is asked anew at each call, so a user id that it learns later is used from the next
// request on.
std::string firebaseID() {
  const auto id = core::MessageCustomer_Base::SendUniqueEventMessage<std::string>(core::C_Native::Req_U_UserFirebaseId);
  return id.empty() ? Config().fallbackUserId : id;
}

// Built at the first request and kept in the Configuration, so later requests reuse it. Spaces in
// the device model become hyphens: "AB 12" is sent as "AB-12".
const Fields& GetDefaultHeader() {
  Fields& header = Config().defaultHeader;
  if (!header.empty()) return header;
  const Application& application = Application::Current();
  const std::string release = core::AndroidVersion::RELEASE();
  core::DevTool::SystemLog("BrontalServerController", "osVer: {}", release);
  return header = {{"Content-Type", "application/x-www-form-urlencoded"},
                   {"x-device-info", Replace(application.deviceModel, " ", "-")},
                   {"x-app-info", application.identifier},
                   {"x-os-info", "Android/" + release},
                   {"x-service-info", "quorvaar/" + application.version}};
}

// The first field is known by its address and gets '?', the others '&': category=a and pgSize=80
// give "?category=a&pgSize=80". Only the values are encoded, so names must be fit for a URL as
// they are, and the given URL must not have a query yet.
std::string AddFieldToUrl(std::string url, const Fields& fields) {
  for (const auto& field : fields)
    url += fmt::format("{}{}={}", &field == fields.data() ? '?' : '&', field.first, UrlEncode(field.second));
  return url;
}

// Domain and path are joined without a separator, so one of the two has to bring the slash.
std::string UrlFor(std::string_view key, const Fields& fields = {}) {
  return AddFieldToUrl(Client::domain() + PathOf(key), fields);
}

void ApiLog(LogLevel level, const std::string& line) {
  if (core::IsLoggingOn() || Client::EnableLog) WriteLog(level, line);
}

struct Request {
  std::string_view key;
  Fields query;
  bool withHeaders = true;
  std::string loggedUrl;   ///< Written with the call, if not empty.
  bool logsError = false;  ///< Whether the reason for a failure is an error line too.

  /// Takes the body. It throws the reason if that will not do, and returns false if nobody wants it any more.
  std::function<bool(const std::string& body)> onAnswer;
  Client::OnText onFail;
};

// The request is taken by value because the task outlives the caller: its callbacks and query must
// still be there after each wait. The key is a view, which holds since the keys are constants.
Task Send(Request request) {
  const std::string path = PathOf(request.key);
  ApiLog(LogLevel::Info, fmt::format("#### [{0}] API CALL ####", path));
  if (!request.loggedUrl.empty()) ApiLog(LogLevel::Info, fmt::format("# URL: {0}", request.loggedUrl));
  try {
    const HttpTransfer transfer({.url = UrlFor(request.key, request.query),
                                 .headers = request.withHeaders ? GetDefaultHeader() : Fields(),
                                 .timeout = timeOutSec});
    // At least one frame passes before the result is looked at, even if the transfer is done at
    // once.
    do {
      co_await NextFrame();
    } while (!transfer.IsDone());
    if (!transfer.Response().error.empty()) Fail("{}", transfer.Response().error);
    // False means that the answer was dropped: there is no success line then, and onFail is not
    // called.
    if (request.onAnswer(transfer.Response().body))
      ApiLog(LogLevel::Info, fmt::format("#### [{0}] API SUCCESS ####", path));
  } catch (...) {
    // This line does not pass through ApiLog, so EnableLog has no say in it here.
    if (request.logsError) core::DevTool::SystemErrorLog(path, CurrentErrorText());
    ApiLog(LogLevel::Error, fmt::format("#### [{0}] API FAIL ####", path));
    request.onFail(CurrentErrorText());
  }
}

// A body that does not parse fails with one fixed text in place of the parser's own. The result
// code is checked outside the try block, so that the server's message reaches onFail unchanged.
template <class Response>
Response ReadAnswer(const std::string& body) {
  Response response;
  try {
    response = ParseJson<Response>(body);
  } catch (const Error&) {
    Fail("json parse error");
  }
  if (response.result.code != Client::rcSuccess) Fail("{}", response.result.message);
  return response;
}

// Both lists share this request; the featured one differs in its status and in logging the reason
// for a failure. The target is checked when the answer arrives, not when the request starts,
// because it may go away in between.
void RequestFileList(const std::string& category, bool featured, Ref<Object> target, Client::OnFileList onSuccess,
                     Client::OnText onFail) {
  const auto deliver = [target, onSuccess](const std::string& body) {
    if (!target) return false;
    onSuccess(ReadAnswer<GetFileListApiResponse>(body));
    return true;
  };
  const Fields query = {{"category", category},
                        {"firebaseId", firebaseID()},
                        {"status", featured ? "0040" : "0010"},
                        {"pgSize", "80"},
                        {"pgNum", "0"}};
  StartOwnerlessTask(
      Send({.key = getFileListApiKey, .query = query, .logsError = featured, .onAnswer = deliver, .onFail = onFail}));
}

Client::OnText IgnoringReason(Action action) {
  return [action](const std::string&) { action(); };
}

}  // namespace

std::string ContentApiProperty::GetDomain(core::BrontalServerType serverType) const {
  const auto found = std::ranges::find(DomainInfos, serverType, &DomainInfo::ServerType);
  return found == DomainInfos.end() ? "" : found->Domain;
}

void Client::Awake() {
  Configuration& config = Config();
  config.APIProperty = m_ApiProperty;
  config.fallbackUserId = testFirebaseID;
  config.sessionKey = veskSessionApiKey;
  // TryAdd keeps the path that a key already has, so the first entry wins, also over those of a
  // component that wakes later. The three values above are overwritten instead.
  for (const ApiInfo& info : m_ApiProperty->ApiInfos) config.AppAPI.TryAdd(info.Key, info.api);
}

AssetRef<ContentApiProperty> Client::Get_ContentAPI() { return Config().APIProperty; }

// The default serves in three cases: no asset, no entry for the server type, or an entry with an
// empty domain.
std::string Client::domain() {
  const std::string configured = Get_ContentAPI() ? Get_ContentAPI()->GetDomain(core::ServerType()) : "";
  return configured.empty() ? defaultDomain : configured;
}

void Client::MenuTreeQel(OnText onSuccess, OnText onFail) {
  const auto deliver = [onSuccess](const std::string& body) {
    if (body.empty()) Fail("result json data is null");
    onSuccess(body);
    return true;
  };
  StartOwnerlessTask(
      Send({.key = menuTreeQelKey, .loggedUrl = UrlFor(menuTreeQelKey), .onAnswer = deliver, .onFail = onFail}));
}

void Client::DownloadGlobalText(Action onSuccess, Action onFail) {
  const auto query = [](const std::string& key) { return Fields{{"sessionKey", key}, {"tag", "TEXT_RESOURCE"}}; };
  const auto save = [onSuccess](const std::string& body) {
    // A byte order mark would hide the leading "id" of the header row, so it is skipped for the
    // check, though the file is written with it. A refused answer leaves the old file as it was.
    if (!WithoutByteOrderMark(body).starts_with("id")) Fail("the answer is not a text table");
    // Written before onSuccess, so that the callback can already build the texts from the new
    // file.
    WriteFile(GlobalTextManager::GetGlobalTextFilePath(), body);
    onSuccess();
    return true;
  };
  StartOwnerlessTask(Send({.key = resourceDownload_Key,
                           .query = query(Config().sessionKey),
                           .withHeaders = false,
                           .loggedUrl = UrlFor(resourceDownload_Key, query("")),
                           .onAnswer = save,
                           .onFail = IgnoringReason(onFail)}));
}

void Client::GetFileCount(Callback<void(const GetFileCountApiResponse&)> onSuccess, Action onFail) {
  const auto deliver = [onSuccess](const std::string& body) {
    LogInfo("{}", UrlFor(categoryFileCountApiKey));  // Without the query, which names the user.
    onSuccess(ReadAnswer<GetFileCountApiResponse>(body));
    return true;
  };
  StartOwnerlessTask(Send({.key = categoryFileCountApiKey,
                           .query = {{"firebaseId", firebaseID()}, {"status", "0010"}},
                           .logsError = true,
                           .onAnswer = deliver,
                           .onFail = IgnoringReason(onFail)}));
}

void Client::GetFileList(const std::string& categoryCd, Ref<Object> target, OnFileList onSuccess, OnText onFail) {
  RequestFileList(categoryCd, false, target, std::move(onSuccess), std::move(onFail));
}

void Client::GetFeatureFileList(const std::string& categoryCd, Ref<Object> target, OnFileList onSuccess,
                                OnText onFail) {
  RequestFileList(categoryCd, true, target, std::move(onSuccess), std::move(onFail));
}

// Sends nothing: the caller gets a URL with the file and user ids in its query, and loads it by
// itself.
std::string Client::GetDownloadUrl(const std::string& fileId) {
  return UrlFor(downloadApiKey, {{"fileId", fileId}, {"firebaseId", firebaseID()}});
}

}  // namespace quorva::shell
