/*
 * Starts and stops the package library and passes its operations to one back-end, which is chosen
 * at start. Each form of `Init` ends in `StartWith`, which stores the configuration, sets up the
 * cloud connection and calls `Initialize` to build the tables, the back-end, the tagged
 * configurations and the logger. After that, the operations go through `Forward`, which hands them
 * the shared back-end or answers with an empty result. `Shutdown` drops all this state so that a
 * later `Init` starts afresh.
 */
#include "packages/orvant_browser.h"

#include "packages/backends/host_backend.h"
#include "packages/backends/local_packages.h"
#include "packages/backends/portable/orvant_browser_interface_unity.h"
#include "packages/cloud/orvant_cloud_connection.h"
#include "packages/logging/debug.h"
#include "packages/package_source.h"
#include "packages/store/package_manager.h"
#include "platform/assets/resources.h"

namespace quorva::packages {
namespace {

Shared<IOrvantBrowserInterface> orvantBrowser;
// Set at the end of `Initialize`, apart from the back-end pointer: it tells that a start has run,
// while `orvantBrowser` tells whether there is a back-end to call.
bool hasInit = false;

/// Hands an operation to the back-end. Before `Init` there is none: the operation answers nothing (null, empty or
/// none) and calls no callback.
template <class Operation>
auto Forward(Operation&& operation) -> decltype(operation(*orvantBrowser)) {
  // The operand of `decltype` is not evaluated, so the null pointer is not followed here. The
  // result type is value-initialised, which gives a null `Shared`, an empty string or no optional;
  // for `void` the expression is simply `void()`, so operations without a result need no second
  // version.
  if (!orvantBrowser) return decltype(operation(*orvantBrowser))();
  return operation(*orvantBrowser);
}

/// An editor keeps the library from one run of a scene to the next.
bool IsKeptByEditor() { return hasInit && Application::Current().isEditor; }

bool StartWith(Shared<BrowserCoreConfigRuntime> config) {
  // `Initialize` reads `Config` and takes no argument, so it has to be stored before that call.
  OrvantBrowser::Config = config;
  if (!config) {
    LogError("Orvant Browser Init failed");
    return false;
  }
  OrvantCloudConnection::Initialize(*config);
  // The three values come from the configuration, so a caller that passes its own runtime
  // configuration fills them in there beforehand.
  OrvantCloudConnection::InitPlatformInfo(config->DeviceInfo, config->OsInfo, config->ServiceInfo);
  return OrvantBrowser::Initialize();
}

}  // namespace

bool OrvantBrowser::Init(std::string_view configPath, Text deviceInfo, Text osInfo, Text serviceInfo) {
  const auto authored = Resources::Load<BrowserCoreConfig>(configPath);
  if (!authored) {
    LogError("Fill out ConfigSetting (Window -> Orvant -> Config Setting)");
    // Leaves before `StartWith`, so a library that is already running keeps its configuration and
    // back-end.
    return false;
  }
  // The three values are set on this runtime object, which leaves the authored resource as it was.
  const auto config = MakeShared<BrowserCoreConfigRuntime>(*authored);
  config->DeviceInfo = deviceInfo;
  config->OsInfo = osInfo;
  config->ServiceInfo = serviceInfo;
  return StartWith(config);
}

bool OrvantBrowser::Init(Text deviceInfo, Text osInfo, Text serviceInfo) {
  return Init(defaultBrowserConfigFileName, deviceInfo, osInfo, serviceInfo);
}

bool OrvantBrowser::Init(Shared<BrowserCoreConfigRuntime> configRuntime) {
  // The check comes first, so a library kept by the editor also keeps its present `Config`, and
  // the one passed in is dropped.
  return IsKeptByEditor() || StartWith(std::move(configRuntime));
}

bool OrvantBrowser::Initialize() {
  // Needed here as well, because `Initialize` is public and the form of `Init` with a path does
  // not check beforehand.
  if (IsKeptByEditor()) return true;
  try {
    BuildVOPTable();
    // Only in an editor that is not playing; a built player and a running scene go without these
    // tables.
    if (Application::Current().isEditor && !Application::Current().isPlaying) BuildAuthoringTables();
    // If this throws, the assignment does not happen and `orvantBrowser` keeps its earlier value.
    // A throw in any step of this block skips the steps after it.
    orvantBrowser = MakeForSource<IOrvantBrowserInterface, OrvantBrowserInterfaceAndroid, OrvantBrowserInterfaceiOS,
                                  OrvantBrowserInterfaceUnity>();
    orvantBrowser->Init(*Config);
    LoadTaggedConfigs();
    // The condition chooses between two calls, not two arguments, as the two logger pointers are
    // of unrelated types.
    Config->EnableLog ? SetLogger(MakeShared<UnityLogger>()) : SetLogger(MakeShared<DisabledUnityLogger>());
  } catch (const std::exception& failure) {
    LogError("Orvant Browser: Init Error: {}", failure.what());
  }
  LogInfo("Orvant Browser: Init Complete");
  hasInit = true;
  return true;
}

void OrvantBrowser::LoadTaggedConfigs() {
  // Emptied first, or a second start would meet its own tags from the first one and fail on them
  // as duplicates.
  ConfigList.clear();
  const auto list = Resources::Require<BrowserCoreConfigList>(defaultBrowserConfigListFileName);
  for (const auto& [config, tag] : list->subConfigList) {
    // Tags must be unique. If two entries are both tagged "dev", the first is added and the second
    // ends the loop here, with later entries not added.
    if (!ConfigList.TryAdd(tag, MakeShared<BrowserCoreConfigRuntime>(config)))
      Fail("two configurations have the tag \"{}\"", tag);
  }
}

void OrvantBrowser::Shutdown() {
  // Dropped first, so an operation called during the rest of the shutdown gets the empty answer.
  orvantBrowser = nullptr;
  // Without this, the next `Init` in an editor would count the library as kept and build no
  // back-end.
  hasInit = false;
  Config = nullptr;
  ConfigList.clear();
  ConfigSetting = nullptr;
  OrvantLogAction = nullptr;
  ClearTables();
  SetLogger(nullptr);
  PackageManager::Close();
  AndroidWrapper::ReleaseWrapper();
}

void OrvantBrowser::InitPlatformInfo(Text deviceInfo, Text osInfo, Text serviceInfo) {
  // Does not go through `Forward`, so it also works before `Init`. A later start replaces these
  // values with those of its configuration.
  OrvantCloudConnection::InitPlatformInfo(deviceInfo, osInfo, serviceInfo);
}

void OrvantBrowser::SetLogger(Shared<IOrvantLogger> logger) { Debug::SetLogger(std::move(logger)); }

std::string OrvantBrowser::GetPlatformQelName(QELPlatform platform) {
  return Forward([&](auto& backend) { return backend.GetPlatformQelName(platform); });
}

Shared<IQEL> OrvantBrowser::GetLocalQEL(Text pdId, QELPlatform platform) {
  return Forward([&](auto& backend) { return backend.GetLocalQEL(pdId, platform); });
}

Shared<IQEL> OrvantBrowser::GetLocalVersionedQEL(Text pdId, Text qelVer, QELPlatform platform) {
  return Forward([&](auto& backend) { return backend.GetLocalVersionedQEL(pdId, qelVer, platform); });
}

Shared<IQEL> OrvantBrowser::GetLocalQELByName(Text name, QELPlatform platform) {
  return Forward([&](auto& backend) { return backend.GetLocalQELByName(name, platform); });
}

Shared<ProductInfoData> OrvantBrowser::GetLocalProductInfoData(Text pdId) {
  // The lookup is fixed to the default platform, since callers have no parameter to choose
  // another.
  return Forward([&](auto& backend) { return backend.GetLocalProductInfoData(pdId, QELPlatform::Default); });
}

std::vector<std::string> OrvantBrowser::GetLocalProductIds() {
  return Forward([&](auto& backend) { return backend.GetLocalProductIds(); });
}

std::optional<std::vector<std::string>> OrvantBrowser::GetLocalQELNames() {
  return Forward([&](auto& backend) { return backend.GetLocalQELNames(); });
}

Shared<IQEL> OrvantBrowser::GetLocalQEL(const std::filesystem::path& root, Text qelName, QELPlatform platform) {
  // The back-end only supplies the platform's name; the folder is opened by a shared function.
  return Forward([&](auto& backend) { return OpenPackageFolder(root, qelName, backend.GetPlatformQelName(platform)); });
}

void OrvantBrowser::GetQELFromStreamingAssets(Text qelName, ValidBuildTarget platform,
                                              const Callback<void(const Shared<QEL>&)>& onSuccess,
                                              const Callback<void(Text)>& onError) {
  // The back-end is not used. Going through `Forward` just keeps the operation idle before `Init`,
  // when neither callback is called.
  Forward([&](auto&) { OpenBuiltInPackage(qelName, platform, onSuccess, onError); });
}

Shared<QEL> OrvantBrowser::ConvertNativeQEL(Text json) {
  return Forward([&](auto&) { return OpenHostPackage(json); });
}

void OrvantBrowser::GetProductList(const ProductsForm& form, ProductListOptions options) {
  // The lambda captures by reference and moves from `options`. That holds because `Forward` runs
  // it at most once, before this function returns; the same goes for the operations below.
  Forward([&](auto& backend) { backend.GetProductList(form, std::move(options)); });
}

void OrvantBrowser::GetProductInfo(const ProductQuery& query, ProductInfoOptions options) {
  Forward([&](auto& backend) { backend.GetProductInfo(query, std::move(options)); });
}

void OrvantBrowser::GetProductInfos(const std::vector<std::string>& pdIds, ProductInfosOptions options) {
  Forward([&](auto& backend) { backend.GetProductInfos(pdIds, std::move(options)); });
}

void OrvantBrowser::GetServerVOPSize(Text pdId, Text vopName, QELPlatform platform, SizeHandler complete,
                                     ErrorHandler onError) {
  Forward([&](auto& backend) {
    backend.GetServerVOPSize(pdId, vopName, platform, std::move(complete), std::move(onError));
  });
}

void OrvantBrowser::CheckVOPUpdate(Text pdId, Text vopName, QELPlatform platform, SizeHandler Update,
                                   SizeHandler NoUpdate) {
  Forward(
      [&](auto& backend) { backend.CheckVOPUpdate(pdId, vopName, platform, std::move(Update), std::move(NoUpdate)); });
}

std::optional<std::vector<VOPData>> OrvantBrowser::GetUpdateVOPList(const Shared<ProductInfoData>& remote,
                                                                    const Shared<ProductInfoData>& local,
                                                                    QELPlatform platform) {
  return Forward([&](auto& backend) { return backend.GetUpdateVOPList(remote, local, platform); });
}

void OrvantBrowser::DownloadOrUpdateProduct(Shared<ProductInfoData> pdInfo, QELPlatform platform,
                                            DownloadOptions options) {
  Forward([&](auto& backend) { backend.DownloadOrUpdateProduct(std::move(pdInfo), platform, std::move(options)); });
}

void OrvantBrowser::DownloadOrUpdateProduct(Text pdId, QELPlatform platform, DownloadOptions options) {
  // `std::nullopt` stands for no fixed version; the form below passes `qelVer` in its place. Both
  // reach the same back-end function.
  Forward([&](auto& backend) { backend.DownloadOrUpdateProduct(pdId, std::nullopt, platform, std::move(options)); });
}

void OrvantBrowser::DownloadOrUpdateProduct(Text pdId, Text qelVer, QELPlatform platform, DownloadOptions options) {
  Forward([&](auto& backend) { backend.DownloadOrUpdateProduct(pdId, qelVer, platform, std::move(options)); });
}

void OrvantBrowser::DownloadProduct(Shared<ProductInfoData> pdInfo, QELPlatform platform, DownloadOptions options) {
  Forward(
      [&](auto& backend) { backend.DownloadProduct(std::move(pdInfo), std::nullopt, platform, std::move(options)); });
}

void OrvantBrowser::DownloadProduct(Text pdId, QELPlatform platform, DownloadOptions options) {
  Forward([&](auto& backend) { backend.DownloadProduct(pdId, std::nullopt, platform, std::move(options)); });
}

void OrvantBrowser::DownloadProduct(Text pdId, Text qelVer, QELPlatform platform, DownloadOptions options) {
  Forward([&](auto& backend) { backend.DownloadProduct(pdId, qelVer, platform, std::move(options)); });
}

void OrvantBrowser::DownloadProduct(Shared<ProductInfoData> pdInfo, const std::vector<std::string>& fileSeqs,
                                    QELPlatform platform, DownloadOptions options) {
  Forward(
      [&](auto& backend) { backend.DownloadProductFiles(std::move(pdInfo), fileSeqs, platform, std::move(options)); });
}

void OrvantBrowser::DownloadOrUpdateVOP(Text pdId, QELPlatform platform, DownloadOptions options) {
  // Overwrites whatever time-out the caller set. `options` is a copy, so the caller's own object
  // is unchanged.
  options.timeout = kConfiguredTimeout;
  // Without a name, the back-end takes the package's main object.
  Forward([&](auto& backend) { backend.DownloadOrUpdateVOP(pdId, std::nullopt, platform, std::move(options)); });
}

void OrvantBrowser::DownloadOrUpdateVOP(Text pdId, Text vopName, QELPlatform platform, DownloadOptions options) {
  options.timeout = kConfiguredTimeout;
  Forward([&](auto& backend) { backend.DownloadOrUpdateVOP(pdId, vopName, platform, std::move(options)); });
}

void OrvantBrowser::CancelDownload(Text pdId) {
  Forward([&](auto& backend) { backend.CancelDownload(pdId); });
}

void OrvantBrowser::DeleteProduct(Text pdId, std::optional<int> expiredDays) {
  // Without `expiredDays` the last use does not matter. With 7, a product looked up yesterday
  // stays, because a lookup counts as a use.
  Forward([&](auto& backend) { backend.DeleteProduct(pdId, std::nullopt, expiredDays); });
}

void OrvantBrowser::DeleteProduct(Text pdId, Text qelVer, std::optional<int> expiredDays) {
  Forward([&](auto& backend) { backend.DeleteProduct(pdId, qelVer, expiredDays); });
}

void OrvantBrowser::CleanProduct(std::optional<int> expiredDays) {
  Forward([&](auto& backend) { backend.CleanProduct(expiredDays); });
}

}  // namespace quorva::packages
