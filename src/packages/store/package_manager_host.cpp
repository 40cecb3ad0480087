/*
 * Passes registry calls to a host library as JSON text and reads its answers back into records.
 * The shared calls go through CheckPlatform first and end early, with null, false, an empty list
 * or nothing done, where it fails. Lookups then go on to the FindById or FindByName of the
 * subclass, which knows the host's function names and the shape of its answer. No record is cached
 * here, so each lookup asks the host again.
 */
#include "packages/store/package_manager_host.h"

#include "packages/host/read_answer.h"
#include "packages/model/universal_records.h"

namespace quorva::packages {

Shared<ProductInfoData> HostPackageManager::GetPackageByName(const std::string& name) {
  return library_.CheckPlatform() ? FindByName(name) : nullptr;
}

Shared<ProductInfoData> HostPackageManager::GetPackage(const std::string& pdId) {
  return library_.CheckPlatform() ? FindById(pdId) : nullptr;
}

// The pointer must not be null. True says that the record was handed over, not what the host made
// of it.
bool HostPackageManager::Insert(const Shared<ProductInfoData>& pdInfo) {
  if (!library_.CheckPlatform()) return false;
  library_.insertPackage(ToJson(*pdInfo).Dump());
  return true;
}

void HostPackageManager::DeletePackage(const std::string& pdId) {
  if (library_.CheckPlatform()) library_.deletePackage(pdId);
}

// Without the platform the answer is nullopt, since an empty list would read as nothing missing.
std::optional<std::vector<VOPData>> HostPackageManager::GetMissingVOPList(const QELData& remote, const QELData& local,
                                                                          const std::string& pdId) {
  return library_.CheckPlatform() ? IPackageManager::GetMissingVOPList(remote, local, pdId) : std::nullopt;
}

void HostPackageManager::OverWritePackage(const ProductInfoList& pdInfoList) {
  if (library_.CheckPlatform()) library_.overwritePackage(ToJson(UniversalProductInfoDataList{pdInfoList}).Dump());
}

ProductInfoList HostPackageManager::GetProductList() {
  if (!library_.CheckPlatform()) return {};
  return ReadAnswer<UniversalProductInfoDataList>(library_.getProductList()).pdInfoList;
}

Shared<ProductInfoData> PackageManagerAndroid::FindById(const std::string& pdId) {
  return ReadAnswer<Shared<ProductInfoData>>(library_.getLocalQelInfo(pdId));
}

Shared<ProductInfoData> PackageManagerAndroid::FindByName(const std::string& name) {
  return ReadAnswer<Shared<ProductInfoData>>(library_.getLocalQelInfoByName(name));
}

// This host wraps the record in an object, so the answer is read as that and unwrapped; the
// Android one is the bare record.
Shared<ProductInfoData> PackageManageriOS::FindById(const std::string& pdId) {
  return ReadAnswer<UniversalProductInfoData>(library_.getLocalQel(pdId)).pdInfo;
}

Shared<ProductInfoData> PackageManageriOS::FindByName(const std::string& name) {
  return ReadAnswer<UniversalProductInfoData>(library_.getLocalQelByName(name)).pdInfo;
}

}  // namespace quorva::packages
