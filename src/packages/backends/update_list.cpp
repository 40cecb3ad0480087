#include "packages/backends/update_list.h"

#include <algorithm>

#include "packages/store/package_manager.h"

namespace quorva::packages {
namespace {

constexpr float kMaxShareOfArchive = 0.7f;
constexpr std::size_t kMaxSingleObjects = 10;

void AddOnce(std::vector<VOPData>& objects, const VOPData& vop) {
  if (std::ranges::count(objects, vop.vopFileName, &VOPData::vopFileName) == 0) objects.push_back(vop);
}

}  // namespace

std::optional<std::vector<VOPData>> ChangedObjects(const Shared<ProductInfoData>& remote,
                                                   const Shared<ProductInfoData>& local, std::string_view qelName) {
  if (!remote || !local) return std::nullopt;
  const QELData* const remoteEntry = remote->FindPackage(qelName);
  if (!remoteEntry) Fail("QEL Does not support platform");
  const QELData* const localEntry = local->FindPackage(qelName);
  if (!localEntry) return std::nullopt;

  std::vector<VOPData> changed;
  for (const VOPData& vop : remoteEntry->vopList) {
    const VOPData* const installed = localEntry->FindObject(vop.vopFileName);
    if (!installed || installed->vopVer != vop.vopVer) AddOnce(changed, vop);
  }
  return changed;
}

std::optional<std::vector<VOPData>> ChangedOrMissingObjects(const Shared<ProductInfoData>& remote,
                                                            const Shared<ProductInfoData>& local,
                                                            QELPlatform platform) {
  const std::string qelName = PortableQelName(platform);
  std::optional<std::vector<VOPData>> objects = ChangedObjects(remote, local, qelName);
  if (!objects) return std::nullopt;

  const QELData& remoteEntry = *remote->FindPackage(qelName);
  const auto missing =
      PackageManager::GetPackageManager().GetMissingVOPList(remoteEntry, *local->FindPackage(qelName), local->pdId);
  // The registry answers with the installed entries, whose file sequences the cloud may no longer have.
  for (const VOPData& vop : missing.value_or(std::vector<VOPData>()))
    AddOnce(*objects, *remoteEntry.FindObject(vop.vopFileName));
  return objects;
}

std::int64_t TotalSize(std::span<const VOPData> objects) {
  std::int64_t total = 0;
  for (const VOPData& vop : objects) total += vop.vopFileSize;
  return total;
}

bool PrefersArchive(std::span<const VOPData> objects, const QELData& package) {
  const float share = static_cast<float>(TotalSize(objects)) / static_cast<float>(package.qelFileSize);
  return share > kMaxShareOfArchive || objects.size() > kMaxSingleObjects;
}

}  // namespace quorva::packages
