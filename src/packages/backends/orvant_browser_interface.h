/*
 * Sets out what a package back-end must offer: platform naming, lookups of installed products,
 * cloud queries, downloads and deletion. Lookups return their result directly, while queries and
 * downloads take options whose callbacks receive it. `CheckVOPUpdate` and `GetServerVOPSize` are
 * built on the virtual operations, so a new back-end gets them by implementing those. A back-end
 * must be owned by a shared pointer, because `CheckVOPUpdate` calls `shared_from_this`.
 */
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "packages/browser_config.h"
#include "packages/cloud/query_forms.h"
#include "packages/qel_platform.h"
#include "packages/requests.h"
#include "packages/store/qel.h"

namespace quorva::packages {

/// A back-end of the package library. `OrvantBrowser` describes the operations; the ones that every back-end does
/// alike are implemented here. An operation under way does not need its back-end to live on.
class IOrvantBrowserInterface : public std::enable_shared_from_this<IOrvantBrowserInterface> {
 public:
  /// The name of an object; none stands for the package's main object.
  using ObjectName = std::optional<std::string>;

  // Lets a back-end be destroyed through a pointer to this interface.
  virtual ~IOrvantBrowserInterface() = default;

  virtual void Init(const BrowserCoreConfigRuntime& config) = 0;
  virtual void InitPlatformInfo(const std::string& deviceInfo, const std::string& osInfo,
                                const std::string& serviceInfo) = 0;
  // The shared code looks up packages in product records by this name, so it has to match the
  // names used there.
  virtual std::string GetPlatformQelName(QELPlatform platform) const = 0;
  virtual std::string GetOsCode(QELPlatform platform) const = 0;

  virtual Shared<IQEL> GetLocalQEL(const std::string& pdId, QELPlatform platform) = 0;
  // The version is a plain string here, not a `PackageVersion`, so the caller has to name one.
  virtual Shared<IQEL> GetLocalVersionedQEL(const std::string& pdId, const std::string& qelVer,
                                            QELPlatform platform) = 0;
  virtual Shared<IQEL> GetLocalQELByName(const std::string& name, QELPlatform platform) = 0;
  virtual Shared<ProductInfoData> GetLocalProductInfoData(const std::string& pdId, QELPlatform platform) = 0;
  virtual std::vector<std::string> GetLocalProductIds() = 0;
  // May hold no value at all, which a caller must tell apart from an empty list.
  virtual std::optional<std::vector<std::string>> GetLocalQELNames() = 0;

  virtual void GetProductList(const ProductsForm& form, ProductListOptions options) = 0;
  // `CheckVOPUpdate` passes options with only `onComplete` set, so an implementation has to accept
  // that. The shared callbacks also accept a null record.
  virtual void GetProductInfo(const ProductQuery& query, ProductInfoOptions options) = 0;
  virtual void GetProductInfos(const std::vector<std::string>& pdIds, ProductInfosOptions options) = 0;

  virtual void DownloadOrUpdateProduct(const std::string& pdId, const PackageVersion& qelVer, QELPlatform platform,
                                       DownloadOptions options) = 0;
  // Takes a record that the caller already has, in place of an id and a version.
  virtual void DownloadOrUpdateProduct(Shared<ProductInfoData> info, QELPlatform platform, DownloadOptions options) = 0;
  virtual void DownloadProduct(const std::string& pdId, const PackageVersion& qelVer, QELPlatform platform,
                               DownloadOptions options) = 0;
  virtual void DownloadProduct(Shared<ProductInfoData> info, const PackageVersion& qelVer, QELPlatform platform,
                               DownloadOptions options) = 0;
  virtual void DownloadProductFiles(Shared<ProductInfoData> info, const std::vector<std::string>& fileSeqs,
                                    QELPlatform platform, DownloadOptions options) = 0;
  // `CheckVOPUpdate` uses this overload to fetch an object that the local record lacks.
  virtual void DownloadOrUpdateVOP(const std::string& pdId, const ObjectName& vopName, QELPlatform platform,
                                   DownloadOptions options) = 0;
  virtual void DownloadOrUpdateVOP(Shared<ProductInfoData> info, const ObjectName& vopName, QELPlatform platform,
                                   DownloadOptions options) = 0;
  virtual void CancelDownload(const std::string& pdId) = 0;

  /// With `expiredDays`, these two delete only what has not been used for that long.
  virtual void DeleteProduct(const std::string& pdId, const PackageVersion& qelVer, std::optional<int> expiredDays) = 0;
  virtual void CleanProduct(std::optional<int> expiredDays) = 0;

  /// The changed and the new objects.
  virtual std::optional<std::vector<VOPData>> GetUpdateVOPList(const Shared<ProductInfoData>& remote,
                                                               const Shared<ProductInfoData>& local,
                                                               QELPlatform platform);

  // Calls at most one of the two handlers, with the object's size from the remote record. It is
  // more than a query: an object missing from an installed product is downloaded before `Update`
  // is called.
  void CheckVOPUpdate(const std::string& pdId, const std::string& vopName, QELPlatform platform, SizeHandler Update,
                      SizeHandler NoUpdate);
  // Reads only the remote record, so the product need not be installed.
  void GetServerVOPSize(const std::string& pdId, const std::string& vopName, QELPlatform platform, SizeHandler complete,
                        ErrorHandler onError);
};

}  // namespace quorva::packages
