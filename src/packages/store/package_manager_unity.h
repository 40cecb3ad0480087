#pragma once

#include <memory>
#include <string_view>

#include "packages/store/package_manager.h"
#include "platform/scene/task.h"

namespace quorva::packages {

/// The library's own registry: a list of live records, kept as JSON in the settings store.
/// A change reaches the disk inside its call; the access times of a frame's lookups go together at its end.
class PackageManagerUnity final : public IPackageManager, public std::enable_shared_from_this<PackageManagerUnity> {
 public:
  static constexpr std::string_view sKey = "#orvantbrowser#";

  PackageManagerUnity();

  void Refresh() override;
  void InsertPackage(const Shared<ProductInfoData>& product) override;
  void InsertPackage(const Shared<ProductInfoData>& product, const std::string& qelVer) override;
  Shared<ProductInfoData> GetPackageByName(const std::string& name) override;
  Shared<ProductInfoData> GetPackage(const std::string& pdId) override;
  Shared<ProductInfoData> GetPackage(const std::string& pdId, QELPlatform platform) override;
  Shared<ProductInfoData> GetPackageSilent(const std::string& pdId) override;
  bool UpdatePackage(const Shared<ProductInfoData>& src, const Shared<ProductInfoData>& dest) override;
  bool UpdatePackage(const Shared<ProductInfoData>& src, const Shared<ProductInfoData>& dest,
                     QELPlatform platform) override;
  void DeletePackage(const std::string& pdId) override;
  void Sync() override;
  void Clean() override;
  void Save() override;
  void Save(const std::string& json) override;
  void OverWritePackage(const ProductInfoList& productInfoDatas) override;
  ProductInfoList GetProductList() override { return mProducts; }

 private:
  Shared<ProductInfoData> Stamped(Shared<ProductInfoData> product);
  static Task SaveStampsAtFrameEnd(std::weak_ptr<PackageManagerUnity> registry);

  ProductInfoList mProducts;
  bool hasUnsavedStamps_ = false;
};

}  // namespace quorva::packages
