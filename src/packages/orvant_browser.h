#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "packages/browser_state.h"
#include "packages/cloud/query_forms.h"
#include "packages/logging/orvant_logger.h"
#include "packages/qel_platform.h"
#include "packages/requests.h"
#include "packages/shipped_packages.h"
#include "packages/store/qel.h"

namespace quorva::packages {

/// The entry point of the package library, on the main thread. It hands each operation to the back-end of the running
/// platform; before `Init` there is none, and operations answer nothing and call no callback.
///
///     OrvantBrowser::Init("ServerConfig/DevBrowserCoreConfig");
///     OrvantBrowser::DownloadOrUpdateProduct(record, QELPlatform::Android, {
///         .onComplete = {this, &Driver::Open},
///         .onError = {this, [this](int code, const std::string& message) {...}},
///     });
class OrvantBrowser final : public BrowserState, public ShippedPackages {
 public:
  using Text = const std::string&;

  /// Starts the library with a configuration from the resources. False, changing nothing, if there is none.
  static bool Init(std::string_view configPath = defaultBrowserConfigFileName, Text deviceInfo = {}, Text osInfo = {},
                   Text serviceInfo = {});
  static bool Init(Text deviceInfo, Text osInfo, Text serviceInfo);
  static bool Init(Shared<BrowserCoreConfigRuntime> configRuntime);
  /// The part of `Init` that follows the choice of `Config`. A failure is logged, and the result is true all the same.
  static bool Initialize();
  /// Returns to the state before `Init`. The player ends with this, after its scene.
  static void Shutdown();

  /// Sets the three header values of the library's own cloud requests.
  static void InitPlatformInfo(Text deviceInfo, Text osInfo, Text serviceInfo);
  static void SetLogger(Shared<IOrvantLogger> logger);
  static std::string GetPlatformQelName(QELPlatform platform);

  // Installed products. Each lookup gives null for what is not installed, and counts as a use of what is.

  static Shared<IQEL> GetLocalQEL(Text pdId, QELPlatform platform = QELPlatform::Default);
  static Shared<IQEL> GetLocalVersionedQEL(Text pdId, Text qelVer, QELPlatform platform);
  static Shared<IQEL> GetLocalQELByName(Text name, QELPlatform platform);
  static Shared<ProductInfoData> GetLocalProductInfoData(Text pdId);
  static std::vector<std::string> GetLocalProductIds();
  static std::optional<std::vector<std::string>> GetLocalQELNames();

  // Packages outside the registry.

  /// Unpacks and opens the folder `root`/`qelName`, which holds a descriptor and the platform's archive.
  static Shared<IQEL> GetLocalQEL(const std::filesystem::path& root, Text qelName, QELPlatform platform);
  /// Copies such a folder out of the application's packaged data and opens it, inside the call.
  static void GetQELFromStreamingAssets(Text qelName, ValidBuildTarget platform,
                                        const Callback<void(const Shared<QEL>&)>& onSuccess,
                                        const Callback<void(Text)>& onError);
  /// Opens the package that the JSON of a `UniversalProductInfoData` describes.
  static Shared<QEL> ConvertNativeQEL(Text json);

  // The cloud's catalogue.

  static void GetProductList(const ProductsForm& form, ProductListOptions options);
  static void GetProductInfo(const ProductQuery& query, ProductInfoOptions options);
  static void GetProductInfos(const std::vector<std::string>& pdIds, ProductInfosOptions options);
  static void GetServerVOPSize(Text pdId, Text vopName, QELPlatform platform, SizeHandler complete,
                               ErrorHandler onError);
  /// Calls one of the two with the cloud's size of the object; one that the installed package lacks is downloaded
  /// first. Neither is called after a failure, or if the product is not installed or the cloud lacks the object.
  static void CheckVOPUpdate(Text pdId, Text vopName, QELPlatform platform, SizeHandler Update, SizeHandler NoUpdate);

  /// The objects that an update would fetch. None if a record is absent or `local` has no package for the platform;
  /// throws if `remote` has none.
  static std::optional<std::vector<VOPData>> GetUpdateVOPList(const Shared<ProductInfoData>& remote,
                                                              const Shared<ProductInfoData>& local,
                                                              QELPlatform platform);

  // Downloads. The forms with an id first ask the cloud for the record; the registry keeps the record itself.

  /// Fetches the archive, or only the changed objects if they are few and small, or nothing if all is current.
  static void DownloadOrUpdateProduct(Shared<ProductInfoData> pdInfo, QELPlatform platform, DownloadOptions options);
  static void DownloadOrUpdateProduct(Text pdId, QELPlatform platform, DownloadOptions options);
  /// Installs one fixed version beside the others, unless it is there.
  static void DownloadOrUpdateProduct(Text pdId, Text qelVer, QELPlatform platform, DownloadOptions options);

  /// Fetches the archive, whatever is installed.
  static void DownloadProduct(Shared<ProductInfoData> pdInfo, QELPlatform platform, DownloadOptions options);
  static void DownloadProduct(Text pdId, QELPlatform platform, DownloadOptions options);
  static void DownloadProduct(Text pdId, Text qelVer, QELPlatform platform, DownloadOptions options);
  /// Fetches the objects with these file sequences, and registers the record as it is.
  static void DownloadProduct(Shared<ProductInfoData> pdInfo, const std::vector<std::string>& fileSeqs,
                              QELPlatform platform, DownloadOptions options);

  /// Brings the main object, or the named one, up to date, always with the configured time-out.
  static void DownloadOrUpdateVOP(Text pdId, QELPlatform platform, DownloadOptions options);
  static void DownloadOrUpdateVOP(Text pdId, Text vopName, QELPlatform platform, DownloadOptions options);

  /// Only a host's library can cancel; the portable back-end lets a download run to its end.
  static void CancelDownload(Text pdId);

  // Removal. With `expiredDays`, only of what has not been used for that many whole days.

  static void DeleteProduct(Text pdId, std::optional<int> expiredDays = {});
  static void DeleteProduct(Text pdId, Text qelVer, std::optional<int> expiredDays = {});
  /// Of all products. The folders go in the background.
  static void CleanProduct(std::optional<int> expiredDays = {});

 private:
  static void LoadTaggedConfigs();
};

}  // namespace quorva::packages
