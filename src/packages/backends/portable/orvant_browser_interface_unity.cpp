/*
 * Carries out the package operations with the registry, the folders on disk and the cloud. A
 * lookup of a single product pairs its registry record with its folder, and gives null when either
 * is missing. Queries go on to the request functions; downloads go either through `ProductUpdate`
 * or straight to the archive and object downloads. Deletion drops the registry record before the
 * files. No state is kept here, so the calls meet only through the registry and the disk.
 */
#include "packages/backends/portable/orvant_browser_interface_unity.h"

#include "packages/backends/portable/product_download.h"
#include "packages/backends/portable/product_files.h"
#include "packages/backends/portable/product_requests.h"
#include "packages/backends/portable/product_update.h"
#include "packages/backends/update_list.h"
#include "packages/cloud/orvant_cloud_connection.h"
#include "packages/store/access_time.h"
#include "packages/store/layout.h"
#include "packages/store/package_manager.h"

namespace quorva::packages {
namespace {

IPackageManager& Registry() { return PackageManager::GetPackageManager(); }

// `id` is a plain product id or one combined with a version, as `GetLocalVersionedQEL` passes it.
// The platform serves twice, to find the record and to name the package to open.
Shared<IQEL> OpenInstalled(const std::string& id, QELPlatform platform) {
  const Shared<ProductInfoData> record = Registry().GetPackage(id, platform);
  const auto folder = record ? InstalledFolder(*record) : std::nullopt;
  return folder ? QEL::Open(*record, PortableQelName(platform), *folder) : nullptr;
}

// The member pointer chooses which text to collect, so ids and names share one loop. The disk is
// not consulted: a product listed here can still open as null if its folder is gone.
std::vector<std::string> FieldOfEachProduct(std::string ProductInfoData::*field) {
  std::vector<std::string> values;
  for (const Shared<ProductInfoData>& product : Registry().GetProductList()) values.push_back(*product.*field);
  return values;
}

}  // namespace

void OrvantBrowserInterfaceUnity::Init(const BrowserCoreConfigRuntime&) {
  // Recovery comes first, so that `Sync` meets the registry as recovery leaves it.
  RecoverInstalls(Registry());
  Registry().Sync();
}

void OrvantBrowserInterfaceUnity::InitPlatformInfo(const std::string& deviceInfo, const std::string& osInfo,
                                                   const std::string& serviceInfo) {
  OrvantCloudConnection::InitPlatformInfo(deviceInfo, osInfo, serviceInfo);
}

std::string OrvantBrowserInterfaceUnity::GetPlatformQelName(QELPlatform platform) const {
  return PortableQelName(platform);
}

std::string OrvantBrowserInterfaceUnity::GetOsCode(QELPlatform platform) const { return PortableOsCode(platform); }

Shared<IQEL> OrvantBrowserInterfaceUnity::GetLocalQEL(const std::string& pdId, QELPlatform platform) {
  return OpenInstalled(pdId, platform);
}

Shared<IQEL> OrvantBrowserInterfaceUnity::GetLocalVersionedQEL(const std::string& pdId, const std::string& qelVer,
                                                               QELPlatform platform) {
  // The version's folder is checked first, and only then is the record looked up under the
  // combined id. A missing folder therefore ends the call without touching the registry.
  return VersionedProductFolder(pdId, qelVer) ? OpenInstalled(GetProductIdWithVersion(pdId, qelVer), platform)
                                              : nullptr;
}

Shared<IQEL> OrvantBrowserInterfaceUnity::GetLocalQELByName(const std::string& name, QELPlatform platform) {
  // The platform plays no part in finding the record here; it only names the package to open. The
  // folder comes from the id and the server tag that the record holds.
  const Shared<ProductInfoData> record = Registry().GetPackageByName(name);
  const auto folder = record ? ProductFolder(record->pdId, record->serverTag) : std::nullopt;
  return folder ? QEL::Open(*record, PortableQelName(platform), *folder) : nullptr;
}

Shared<ProductInfoData> OrvantBrowserInterfaceUnity::GetLocalProductInfoData(const std::string& pdId,
                                                                             QELPlatform platform) {
  const Shared<ProductInfoData> record = Registry().GetPackage(pdId, platform);
  // A record without its folder counts as not installed.
  return record && InstalledFolder(*record) ? record : nullptr;
}

std::vector<std::string> OrvantBrowserInterfaceUnity::GetLocalProductIds() {
  return FieldOfEachProduct(&ProductInfoData::pdId);
}

std::optional<std::vector<std::string>> OrvantBrowserInterfaceUnity::GetLocalQELNames() {
  return FieldOfEachProduct(&ProductInfoData::name);
}

void OrvantBrowserInterfaceUnity::GetProductList(const ProductsForm& form, ProductListOptions options) {
  RequestProductList(form, std::move(options));
}

void OrvantBrowserInterfaceUnity::GetProductInfo(const ProductQuery& query, ProductInfoOptions options) {
  RequestProductInfo(query, std::move(options));
}

void OrvantBrowserInterfaceUnity::GetProductInfos(const std::vector<std::string>& pdIds, ProductInfosOptions options) {
  RequestProductInfos(pdIds, std::move(options));
}

void OrvantBrowserInterfaceUnity::DownloadOrUpdateProduct(const std::string& pdId, const PackageVersion& qelVer,
                                                          QELPlatform platform, DownloadOptions options) {
  // The callback captures `qelVer` by value, since the reference may no longer be valid when the
  // remote record arrives.
  ProductUpdate("DownloadOrUpdateProduct", pdId, platform, std::move(options))
      .WithRemoteRecord(qelVer, [qelVer](const ProductUpdate& update, Shared<ProductInfoData> remote) {
        // Checked ahead of both branches, so that neither an install nor an update starts for a
        // platform that the remote record does not serve.
        if (!update.EntryOf(remote)) return update.Refuse(OrvantErrorCode::CannotFindValidQEL);
        // With a version, exactly that one is installed; without one, the package is updated from
        // the remote record.
        qelVer ? update.InstallVersion(remote, *qelVer) : update.UpdatePackage(remote);
      });
}

void OrvantBrowserInterfaceUnity::DownloadOrUpdateProduct(Shared<ProductInfoData> info, QELPlatform platform,
                                                          DownloadOptions options) {
  // A null record gives an empty id, and the null itself still goes on to `UpdatePackage`. `info`
  // is passed on without a move, as it is read for the id in the same expression.
  ProductUpdate("DownloadOrUpdateProduct", info ? info->pdId : "", platform, std::move(options)).UpdatePackage(info);
}

void OrvantBrowserInterfaceUnity::DownloadProduct(const std::string& pdId, const PackageVersion& qelVer,
                                                  QELPlatform platform, DownloadOptions options) {
  // The folder is worked out before the cloud is asked, so an id and version that yield none are
  // reported at once and no request is sent.
  if (!DownloadFolder(pdId, qelVer, options.config)) return Report(options.onError, OrvantErrorCode::QELUnzipFail);
  // Captures everything by value, because the answer may come after this call has returned and its
  // reference parameters are gone.
  const auto download = [=](const Shared<ProductInfoData>& remote) {
    if (!remote->FindPackage(PortableQelName(platform)))
      return Report(options.onError, OrvantErrorCode::CannotFindValidQEL);
    DownloadArchive(remote, qelVer, platform, options);
  };
  // The error handler and the configuration go along with the query too, so a failed query reaches
  // the same `onError` as a failed download.
  RequestProductInfo({pdId, qelVer}, {.onComplete = download, .onError = options.onError, .config = options.config});
}

void OrvantBrowserInterfaceUnity::DownloadProduct(Shared<ProductInfoData> info, const PackageVersion& qelVer,
                                                  QELPlatform platform, DownloadOptions options) {
  // The caller already has the record, so no query comes before the download.
  DownloadArchive(std::move(info), qelVer, platform, std::move(options));
}

void OrvantBrowserInterfaceUnity::DownloadProductFiles(Shared<ProductInfoData> info,
                                                       const std::vector<std::string>& fileSeqs, QELPlatform platform,
                                                       DownloadOptions options) {
  DownloadObjects(std::move(info), fileSeqs, platform, std::move(options));
}

void OrvantBrowserInterfaceUnity::DownloadOrUpdateVOP(const std::string& pdId, const ObjectName& vopName,
                                                      QELPlatform platform, DownloadOptions options) {
  // Asks for the remote record without naming a version, unlike `DownloadOrUpdateProduct`, which
  // passes on the caller's.
  ProductUpdate("DownloadOrUpdateVOP", pdId, platform, std::move(options))
      .WithRemoteRecord(std::nullopt, [vopName](const ProductUpdate& update, Shared<ProductInfoData> remote) {
        update.UpdateObject(remote, vopName);
      });
}

void OrvantBrowserInterfaceUnity::DownloadOrUpdateVOP(Shared<ProductInfoData> info, const ObjectName& vopName,
                                                      QELPlatform platform, DownloadOptions options) {
  // As with whole products, a null record leads to an empty id and is handed on as it is.
  ProductUpdate("DownloadOrUpdateVOP", info ? info->pdId : "", platform, std::move(options))
      .UpdateObject(info, vopName);
}

void OrvantBrowserInterfaceUnity::CancelDownload(const std::string& pdId) {
  // Cancels by product id alone; neither a version nor a platform can be singled out.
  OrvantCloudConnection::CancelRequest(pdId);
}

void OrvantBrowserInterfaceUnity::DeleteProduct(const std::string& pdId, const PackageVersion& qelVer,
                                                std::optional<int> expiredDays) {
  const auto folder = DownloadFolder(pdId, qelVer, {});
  if (!folder) return;
  // The last component of the folder path doubles as the registry id, so folder names and registry
  // ids must stay in step.
  const std::string id = folder->filename();
  if (expiredDays) {
    const Shared<ProductInfoData> record = Registry().GetPackageSilent(id);
    // With a limit, a product without a record is kept, as there is no access time to judge it by.
    if (!record || !HasExpired(record->accessTime, *expiredDays)) return;
  }
  // The record goes first. If removing the folder then fails halfway, lookups already give null
  // instead of opening a partly deleted package.
  Registry().DeletePackage(id);
  // The folder is removed within this call, whereas `CleanProduct` hands its folders to the
  // background.
  Guarded("Deleting a product folder", [&] { std::filesystem::remove_all(*folder); });
}

void OrvantBrowserInterfaceUnity::CleanProduct(std::optional<int> expiredDays) {
  if (!expiredDays) {
    Registry().Clean();
    // Without a limit the whole root of installed packages goes, including folders that no record
    // mentions.
    return DeleteFoldersInBackground({InstalledPackagesPath()});
  }
  std::vector<std::filesystem::path> folders;
  for (const Shared<ProductInfoData>& product : Registry().GetProductList()) {
    if (!HasExpired(product->accessTime, *expiredDays)) continue;
    Registry().DeletePackage(product->pdId);
    // The record goes even if its folder is already missing. Of three products with two expired,
    // one of which has no folder, two records are deleted and one folder is queued.
    if (const auto folder = InstalledFolder(*product)) folders.push_back(*folder);
  }
  // The folders go in one batch, after the loop has dealt with the registry.
  DeleteFoldersInBackground(std::move(folders));
}

std::optional<std::vector<VOPData>> OrvantBrowserInterfaceUnity::GetUpdateVOPList(const Shared<ProductInfoData>& remote,
                                                                                  const Shared<ProductInfoData>& local,
                                                                                  QELPlatform platform) {
  // Replaces the inherited comparison, which takes a package name, with one that takes the
  // platform itself.
  return ChangedOrMissingObjects(remote, local, platform);
}

}  // namespace quorva::packages
