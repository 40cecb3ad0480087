/*
 * Maps the registry interface onto the few calls a host library offers. HostPackageManager holds
 * the shared part with the platform check, and its two subclasses supply just the library and the
 * lookups by id and name. Calls that have no counterpart in the host are reduced to the check, and
 * arguments it has no use for are dropped. The only state is the reference to the library.
 */
#pragma once

#include "packages/host/host_library.h"
#include "packages/store/package_manager.h"

namespace quorva::packages {

/// The registry of a host's package library. That library stamps, checks and stores its records by itself, and
/// knows neither platforms nor fixed versions.
class HostPackageManager : public IPackageManager {
 public:
  // Here, as in Sync, Clean and both forms of Save, the result of the check is dropped, and no
  // record is read, removed or written by this class.
  void Refresh() override { library_.CheckPlatform(); }
  void InsertPackage(const Shared<ProductInfoData>& pdInfo) override { Insert(pdInfo); }
  // The version is not used, and the id in `pdInfo` stays as it is.
  void InsertPackage(const Shared<ProductInfoData>& pdInfo, const std::string&) override { Insert(pdInfo); }
  Shared<ProductInfoData> GetPackageByName(const std::string& name) override;
  Shared<ProductInfoData> GetPackage(const std::string& pdId) override;
  Shared<ProductInfoData> GetPackage(const std::string& pdId, QELPlatform) override { return GetPackage(pdId); }
  Shared<ProductInfoData> GetPackageSilent(const std::string& pdId) override { return GetPackage(pdId); }
  // The first record is not looked up, so false means a failed platform check here, not an
  // unregistered record as in PackageManagerUnity.
  bool UpdatePackage(const Shared<ProductInfoData>&, const Shared<ProductInfoData>& dest) override {
    return Insert(dest);
  }
  bool UpdatePackage(const Shared<ProductInfoData>&, const Shared<ProductInfoData>& dest, QELPlatform) override {
    return Insert(dest);
  }
  void DeletePackage(const std::string& pdId) override;
  void Sync() override { library_.CheckPlatform(); }
  void Clean() override { library_.CheckPlatform(); }
  void Save() override { library_.CheckPlatform(); }
  void Save(const std::string&) override { library_.CheckPlatform(); }
  std::optional<std::vector<VOPData>> GetMissingVOPList(const QELData& remote, const QELData& local,
                                                        const std::string& pdId) override;
  void OverWritePackage(const ProductInfoList& pdInfoList) override;
  ProductInfoList GetProductList() override;

 protected:
  explicit HostPackageManager(const HostLibrary& library) : library_(library) {}

  // GetPackage and GetPackageByName call these two only after the platform check has passed, so an
  // override needs none of its own.
  virtual Shared<ProductInfoData> FindById(const std::string& pdId) = 0;
  virtual Shared<ProductInfoData> FindByName(const std::string& name) = 0;

  // Not owned: the library must outlive the registry.
  const HostLibrary& library_;

 private:
  bool Insert(const Shared<ProductInfoData>& pdInfo);
};

class PackageManagerAndroid final : public HostPackageManager {
 public:
  PackageManagerAndroid() : HostPackageManager(AndroidHostLibrary()) {}

 private:
  Shared<ProductInfoData> FindById(const std::string& pdId) override;
  Shared<ProductInfoData> FindByName(const std::string& name) override;
};

class PackageManageriOS final : public HostPackageManager {
 public:
  PackageManageriOS() : HostPackageManager(IosHostLibrary()) {}

 private:
  Shared<ProductInfoData> FindById(const std::string& pdId) override;
  Shared<ProductInfoData> FindByName(const std::string& name) override;
};

}  // namespace quorva::packages
