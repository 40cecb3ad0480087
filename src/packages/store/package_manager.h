#pragma once

#include <optional>
#include <string>
#include <vector>

#include "packages/model/product_info_data.h"
#include "packages/qel_platform.h"

namespace quorva::packages {

/// The registry of installed products. It holds their records, never their files.
/// Every lookup but the silent one, and every insertion, counts as an access for the expiry rules.
class IPackageManager {
 public:
  virtual ~IPackageManager() = default;

  /// Reads the stored list again.
  virtual void Refresh() = 0;

  /// Takes the place of every record with that id.
  virtual void InsertPackage(const Shared<ProductInfoData>& product) = 0;
  /// Registers the product as one fixed version, which changes the record's id.
  virtual void InsertPackage(const Shared<ProductInfoData>& product, const std::string& qelVer) = 0;

  virtual Shared<ProductInfoData> GetPackageByName(const std::string& name) = 0;
  virtual Shared<ProductInfoData> GetPackage(const std::string& pdId) = 0;
  virtual Shared<ProductInfoData> GetPackage(const std::string& pdId, QELPlatform platform) = 0;
  virtual Shared<ProductInfoData> GetPackageSilent(const std::string& pdId) = 0;

  /// Puts `dest` in the place of the very record `src`; false if that is not registered.
  virtual bool UpdatePackage(const Shared<ProductInfoData>& src, const Shared<ProductInfoData>& dest) = 0;
  /// The same if their packages for the platform have the same version; otherwise `dest` is added and `src` stays.
  virtual bool UpdatePackage(const Shared<ProductInfoData>& src, const Shared<ProductInfoData>& dest,
                             QELPlatform platform) = 0;

  virtual void DeletePackage(const std::string& pdId) = 0;
  /// Drops the records whose folders are gone.
  virtual void Sync() = 0;
  virtual void Clean() = 0;

  virtual void Save() = 0;
  /// Stores the text as it is, and leaves the list in memory alone.
  virtual void Save(const std::string& json) = 0;

  /// The objects of `local` that `remote` still lists and whose files are not in the product's untagged folder.
  /// Nothing is missing from a folder that does not exist.
  virtual std::optional<std::vector<VOPData>> GetMissingVOPList(const QELData& remote, const QELData& local,
                                                                const std::string& pdId);

  virtual void OverWritePackage(const ProductInfoList& productInfoDatas) = 0;
  virtual ProductInfoList GetProductList() = 0;
};

class PackageManager final {
 public:
  PackageManager() = delete;

  /// The host's registry on a phone, the library's own anywhere else. It is chosen at the first call.
  static IPackageManager& GetPackageManager();

  /// Lets the next call choose and read the registry anew.
  static void Close() { mInstance = nullptr; }

 private:
  static inline Shared<IPackageManager> mInstance;
};

}  // namespace quorva::packages
