/*
 * Builds the paths of installed products from ids, versions and tags, checking each part before it
 * is joined to a folder. Downloads choose their folder with `DownloadFolder`, and
 * `InstalledFolder` later finds it again from the registry record, so the naming rules of both
 * must stay in step.
 */
#include "packages/store/layout.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/base/text.h"
#include "platform/storage/folders.h"
#include "platform/storage/guid.h"

namespace quorva::packages {
namespace {

// A path that cannot be examined counts as no folder instead of throwing.
bool IsFolder(const std::optional<std::filesystem::path>& path) {
  std::error_code ignored;
  return path && std::filesystem::is_directory(*path, ignored);
}

}  // namespace

std::filesystem::path InstalledPackagesPath() { return PersistentDataPath() / "orvant/qel"; }
std::filesystem::path BuiltInCopiesPath() { return PersistentDataPath() / "orvant/local_qel/"; }
std::filesystem::path NewTemporaryPath() { return CachePath() / NewGuid(); }

// The id "42" with the tag "test" gives "42_test"; without a tag it stays "42".
std::string GetSubSeverPath(std::string_view pdId, std::string_view tag) {
  return tag.empty() ? std::string(pdId) : fmt::format("{}_{}", pdId, tag);
}

std::string GetProductIdWithVersion(std::string_view pdId, std::string_view qelVer) {
  return fmt::format("{0}@{1}", pdId, qelVer);
}

std::optional<std::filesystem::path> ProductFolder(std::string_view pdId, std::string_view tag) {
  // An empty tag is allowed and means no suffix, while an empty optional tells the caller that a
  // name was refused.
  if (!IsSafePathComponent(pdId) || (!tag.empty() && !IsSafePathComponent(tag))) return std::nullopt;
  return InstalledPackagesPath() / GetSubSeverPath(pdId, tag);
}

std::optional<std::filesystem::path> VersionedProductFolder(std::string_view pdId, std::string_view qelVer) {
  if (!IsSafePathComponent(pdId) || !IsSafePathComponent(qelVer)) return std::nullopt;
  return InstalledPackagesPath() / GetProductIdWithVersion(pdId, qelVer);
}

std::optional<std::filesystem::path> DownloadFolder(std::string_view pdId, const std::optional<std::string>& qelVer,
                                                    std::string_view tag) {
  return qelVer ? VersionedProductFolder(pdId, *qelVer) : ProductFolder(pdId, tag);
}

std::optional<std::filesystem::path> InstalledFolder(const ProductInfoData& product) {
  if (auto tagged = ProductFolder(product.pdId, product.serverTag); IsFolder(tagged)) return tagged;
  // The folder of a fixed version has no tag, whatever its record says.
  if (auto plain = ProductFolder(product.pdId); Contains(product.pdId, "@") && IsFolder(plain)) return plain;
  return std::nullopt;
}

// An entry without objects passes.
bool HasSafeFileNames(const QELData& entry) {
  return std::ranges::all_of(entry.vopList, IsSafePathComponent, &VOPData::vopFileName);
}

}  // namespace quorva::packages
