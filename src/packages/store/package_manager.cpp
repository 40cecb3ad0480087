/*
 * Finds the objects whose files are gone from an installed product, and hands out the one
 * registry, made for the chosen package source.
 */
#include "packages/store/package_manager.h"

#include "packages/package_source.h"
#include "packages/store/layout.h"
#include "packages/store/package_manager_host.h"
#include "packages/store/package_manager_unity.h"
#include "platform/storage/folders.h"

namespace quorva::packages {
std::optional<std::vector<VOPData>> IPackageManager::GetMissingVOPList(const QELData& remote, const QELData& local,
                                                                       const std::string& pdId) {
  std::vector<VOPData> missing;
  const std::optional<std::filesystem::path> folder = InstalledFolder({.pdId = pdId});
  if (!folder) return missing;
  for (const VOPData& vop : local.vopList) {
    // Only objects that the remote entry still lists can be reported; others are skipped even if
    // their file is gone.
    if (!remote.FindObject(vop.vopFileName)) continue;
    std::error_code ignored;
    const bool present =
        IsSafePathComponent(vop.vopFileName) && std::filesystem::is_regular_file(*folder / vop.vopFileName, ignored);
    if (!present) missing.push_back(vop);
  }
  return missing;
}

IPackageManager& PackageManager::GetPackageManager() {
  // The source is asked only when the registry is made, so a later change of the host's answer
  // does not replace an existing one.
  if (!mInstance)
    mInstance = MakeForSource<IPackageManager, PackageManagerAndroid, PackageManageriOS, PackageManagerUnity>();
  return *mInstance;
}

}  // namespace quorva::packages
