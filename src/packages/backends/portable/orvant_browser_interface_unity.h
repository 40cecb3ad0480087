/*
 * Declares the back-end that does its own work, implementing every pure virtual operation of the
 * interface and replacing the default `GetUpdateVOPList`. It has no data members, so several
 * instances would see the same installed products and destroying one loses nothing. `Init` should
 * come before the lookups, since it recovers and syncs the registry that they read.
 * `CheckVOPUpdate` and `GetServerVOPSize` are inherited and reach the cloud through
 * `GetProductInfo`.
 */
#pragma once

#include "packages/backends/orvant_browser_interface.h"

namespace quorva::packages {

/// The portable back-end, which talks to the cloud, unpacks and registers by itself. Everything that it knows of
/// installed products is in the registry and on the disk.
class OrvantBrowserInterfaceUnity final : public IOrvantBrowserInterface {
 public:
  // Ignores the configuration; only the registry is prepared.
  void Init(const BrowserCoreConfigRuntime& config) override;
  void InitPlatformInfo(const std::string& deviceInfo, const std::string& osInfo,
                        const std::string& serviceInfo) override;
  std::string GetPlatformQelName(QELPlatform platform) const override;
  std::string GetOsCode(QELPlatform platform) const override;
  // Null unless the product has both a registry record and an installed folder.
  Shared<IQEL> GetLocalQEL(const std::string& pdId, QELPlatform platform) override;
  Shared<IQEL> GetLocalVersionedQEL(const std::string& pdId, const std::string& qelVer, QELPlatform platform) override;
  Shared<IQEL> GetLocalQELByName(const std::string& name, QELPlatform platform) override;
  Shared<ProductInfoData> GetLocalProductInfoData(const std::string& pdId, QELPlatform platform) override;
  // Lists what is registered, without checking that the folders exist.
  std::vector<std::string> GetLocalProductIds() override;
  std::optional<std::vector<std::string>> GetLocalQELNames() override;
  void GetProductList(const ProductsForm& form, ProductListOptions options) override;
  void GetProductInfo(const ProductQuery& query, ProductInfoOptions options) override;
  void GetProductInfos(const std::vector<std::string>& pdIds, ProductInfosOptions options) override;
  void DownloadOrUpdateProduct(const std::string& pdId, const PackageVersion& qelVer, QELPlatform platform,
                               DownloadOptions options) override;
  void DownloadOrUpdateProduct(Shared<ProductInfoData> info, QELPlatform platform, DownloadOptions options) override;
  // Fetches the remote record first, and reports an error if it has no package for the platform.
  void DownloadProduct(const std::string& pdId, const PackageVersion& qelVer, QELPlatform platform,
                       DownloadOptions options) override;
  void DownloadProduct(Shared<ProductInfoData> info, const PackageVersion& qelVer, QELPlatform platform,
                       DownloadOptions options) override;
  void DownloadProductFiles(Shared<ProductInfoData> info, const std::vector<std::string>& fileSeqs,
                            QELPlatform platform, DownloadOptions options) override;
  void DownloadOrUpdateVOP(const std::string& pdId, const ObjectName& vopName, QELPlatform platform,
                           DownloadOptions options) override;
  void DownloadOrUpdateVOP(Shared<ProductInfoData> info, const ObjectName& vopName, QELPlatform platform,
                           DownloadOptions options) override;
  void CancelDownload(const std::string& pdId) override;
  // Without `expiredDays` the product is deleted whether or not it is registered, provided that
  // its folder path can be worked out.
  void DeleteProduct(const std::string& pdId, const PackageVersion& qelVer, std::optional<int> expiredDays) override;
  // Records are gone on return, but folders may still be on the disk, as they are deleted in the
  // background.
  void CleanProduct(std::optional<int> expiredDays) override;
  std::optional<std::vector<VOPData>> GetUpdateVOPList(const Shared<ProductInfoData>& remote,
                                                       const Shared<ProductInfoData>& local,
                                                       QELPlatform platform) override;
};

}  // namespace quorva::packages
