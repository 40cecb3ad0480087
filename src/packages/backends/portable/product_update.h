#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "packages/qel_platform.h"
#include "packages/requests.h"

namespace quorva::packages {

/// One operation that brings an installed product up to date with the cloud's record, fetching as little as it can.
/// It keeps the product's method log from its construction to its report, and may be copied and dropped at any time.
class ProductUpdate final {
 public:
  ProductUpdate(std::string methodName, std::string pdId, QELPlatform platform, DownloadOptions options);

  /// Asks the cloud for the record, and goes on with `step` when it has come.
  void WithRemoteRecord(const PackageVersion& qelVer,
                        std::function<void(const ProductUpdate&, Shared<ProductInfoData>)> step) const;

  /// The update rule: the whole archive, the changed objects, or nothing.
  void UpdatePackage(const Shared<ProductInfoData>& remote) const;
  /// A fixed version is either installed or fetched whole. The record must have a package for the platform.
  void InstallVersion(const Shared<ProductInfoData>& remote, const std::string& qelVer) const;
  /// One object, or without a name the main one. The others keep their installed versions.
  void UpdateObject(const Shared<ProductInfoData>& remote, const std::optional<std::string>& vopName) const;

  const QELData* EntryOf(const Shared<ProductInfoData>& product) const;
  /// Reports the failure, past the method log.
  void Refuse(OrvantErrorCode code) const { Report(options_.onError, code); }

 private:
  struct Installed {
    Shared<ProductInfoData> record;
    std::filesystem::path folder;
  };

  /// None also for a record whose folder has gone.
  std::optional<Installed> FindInstalled(const std::string& id) const;
  bool HasSafeNames(const QELData& entry) const;
  /// Single objects may only join the files that were downloaded under the same tag.
  bool CanAddTo(const Installed& installed) const { return installed.record->serverTag == options_.config; }

  void FetchObjects(const Shared<ProductInfoData>& record, std::span<const VOPData> objects,
                    DownloadOptions options) const;
  void KeepInstalled(const ProductInfoData& record, const std::filesystem::path& folder,
                     const DownloadOptions& options) const;

  /// The caller's options, with callbacks that first finish the method log.
  DownloadOptions Logged(std::string requestType, std::string qelVer = {}, std::int64_t size = 0) const;
  std::int64_t ElapsedMs() const;

  std::string methodName_;
  std::string pdId_;
  QELPlatform platform_;
  DownloadOptions options_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace quorva::packages
