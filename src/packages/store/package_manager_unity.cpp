/*
 * Keeps the product records in one list in memory and writes the whole list as JSON under one
 * settings key. Calls that change the list save at once. Lookups that count as an access stamp the
 * record and leave the saving to a coroutine at the end of the frame, with hasUnsavedStamps_
 * telling whether that save is still due. Callers share the records with the list, so their
 * changes to one reach the disk with the next save.
 */
#include "packages/store/package_manager_unity.h"

#include <algorithm>

#include "packages/static_coroutine.h"
#include "packages/store/access_time.h"
#include "packages/store/layout.h"
#include "platform/reflect/type_builder.h"
#include "platform/storage/settings.h"

namespace quorva::packages {
namespace {

struct ProductList {
  ProductInfoList mProducts;

  QUORVA_DESCRIBE(ProductList, void, Fields(mProducts));
};

Shared<ProductInfoData> FirstOf(const ProductInfoList& products, auto matches) {
  const auto found = std::ranges::find_if(products, [&](const auto& product) { return matches(*product); });
  return found == products.end() ? nullptr : *found;
}

}  // namespace

// Records stored without an access time count as used now. The list is written back only if there
// was such a record.
PackageManagerUnity::PackageManagerUnity() {
  Refresh();
  const std::string now = CurrentAccessTime();
  bool stamped = false;
  for (const Shared<ProductInfoData>& product : mProducts) {
    if (!product->accessTime.empty()) continue;
    product->accessTime = now;
    stamped = true;
  }
  if (stamped) Save();
}

// Text that cannot be parsed gives an empty list, while the stored text stays until the next save.
// The records are new objects, so a handle from before no longer matches in UpdatePackage.
void PackageManagerUnity::Refresh() {
  try {
    mProducts = ParseJson<ProductList>(Settings::GetString(sKey)).mProducts;
    // The searches dereference each record without a check, so no null may stay in the list.
    std::erase(mProducts, nullptr);
  } catch (const Error&) {
    mProducts.clear();
  }
}

void PackageManagerUnity::InsertPackage(const Shared<ProductInfoData>& product) {
  // The argument may refer to an element of mProducts, which the erasure below would destroy. This
  // copy keeps the record alive until it is added again.
  const Shared<ProductInfoData> inserted = product;
  std::erase_if(mProducts, [&](const auto& other) { return other->pdId == inserted->pdId; });
  inserted->accessTime = CurrentAccessTime();
  mProducts.push_back(inserted);
  Save();
}

// The id changes in the caller's own record, and before the insertion, so that the records
// replaced are those with the versioned id.
void PackageManagerUnity::InsertPackage(const Shared<ProductInfoData>& product, const std::string& qelVer) {
  product->pdId = GetProductIdWithVersion(product->pdId, qelVer);
  InsertPackage(product);
}

Shared<ProductInfoData> PackageManagerUnity::GetPackageByName(const std::string& name) {
  return Stamped(FirstOf(mProducts, [&](const ProductInfoData& product) { return product.name == name; }));
}

Shared<ProductInfoData> PackageManagerUnity::GetPackage(const std::string& pdId) {
  return Stamped(GetPackageSilent(pdId));
}

// Records may share an id after an UpdatePackage for one platform, so the search goes on past
// those that have no package for this one.
Shared<ProductInfoData> PackageManagerUnity::GetPackage(const std::string& pdId, QELPlatform platform) {
  const std::string qelName = PortableQelName(platform);
  return Stamped(FirstOf(
      mProducts, [&](const ProductInfoData& product) { return product.pdId == pdId && product.FindPackage(qelName); }));
}

Shared<ProductInfoData> PackageManagerUnity::GetPackageSilent(const std::string& pdId) {
  return FirstOf(mProducts, [&](const ProductInfoData& product) { return product.pdId == pdId; });
}

bool PackageManagerUnity::UpdatePackage(const Shared<ProductInfoData>& src, const Shared<ProductInfoData>& dest) {
  // Compares pointers, not ids: an equal copy of a registered record is not found.
  const auto place = std::ranges::find(mProducts, src);
  if (place == mProducts.end()) return false;
  dest->accessTime = CurrentAccessTime();
  *place = dest;
  Save();
  return true;
}

bool PackageManagerUnity::UpdatePackage(const Shared<ProductInfoData>& src, const Shared<ProductInfoData>& dest,
                                        QELPlatform platform) {
  if (std::ranges::count(mProducts, src) == 0) return false;
  const QELData* const before = src->FindPackage(PortableQelName(platform));
  const QELData* const after = dest->FindPackage(PortableQelName(platform));
  if (!before || !after) return false;
  // With version 1.0 in both, `dest` takes the place of `src`; with 1.0 and 1.1, both are in the
  // list afterwards.
  if (before->qelVer == after->qelVer) return UpdatePackage(src, dest);

  dest->accessTime = CurrentAccessTime();
  mProducts.push_back(dest);
  Save();
  return true;
}

void PackageManagerUnity::DeletePackage(const std::string& pdId) {
  // The id is captured by copy, since the argument may be a string inside a record that is being
  // erased.
  std::erase_if(mProducts, [pdId](const auto& product) { return product->pdId == pdId; });
  Save();
}

void PackageManagerUnity::Sync() {
  std::erase_if(mProducts, [](const auto& product) { return !InstalledFolder(*product); });
  Save();
}

void PackageManagerUnity::Clean() { OverWritePackage({}); }

void PackageManagerUnity::OverWritePackage(const ProductInfoList& productInfoDatas) {
  mProducts = productInfoDatas;
  std::erase(mProducts, nullptr);
  Save();
}

void PackageManagerUnity::Save() { Save(ToJson(ProductList{mProducts}).Dump()); }

void PackageManagerUnity::Save(const std::string& json) {
  // Cleared so that a frame-end save already under way does not write the list over this text.
  hasUnsavedStamps_ = false;
  // The store keeps what it could not write for its next attempt.
  Guarded("Saving the package registry", [&] {
    Settings::SetString(sKey, json);
    Settings::Save();
  });
}

Shared<ProductInfoData> PackageManagerUnity::Stamped(Shared<ProductInfoData> product) {
  if (!product) return nullptr;
  product->accessTime = CurrentAccessTime();
  // Only the first stamp since the last save starts a coroutine, so three lookups in a row within
  // a frame lead to one save.
  if (!std::exchange(hasUnsavedStamps_, true)) StaticCoroutine::Run(SaveStampsAtFrameEnd(weak_from_this()));
  return product;
}

// The weak pointer lets the registry go before the frame ends. If another save came first, the
// flag is down and this one is skipped.
Task PackageManagerUnity::SaveStampsAtFrameEnd(std::weak_ptr<PackageManagerUnity> registry) {
  // As a guard, the save also happens when the player ends before the frame does.
  const ScopeExit save([&] {
    if (const auto alive = registry.lock(); alive && alive->hasUnsavedStamps_) alive->Save();
  });
  co_await EndOfFrame();
}

}  // namespace quorva::packages
