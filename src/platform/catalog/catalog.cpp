/*
 * Picks bundles by label, downloads those whose files are absent and opens them for their assets.
 * `FileOf` decides where a bundle lies, and the size sum, the download and the load all ask it, so
 * they agree on the path. `Load` waits for `DownloadAll` before it opens a bundle, and gathers
 * assets in the order of the list.
 */
#include "platform/catalog/catalog.h"

#include <algorithm>

#include "platform/assets/bundle.h"
#include "platform/assets/resources.h"
#include "platform/net/http.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace quorva {
namespace {

constexpr double kSilenceSeconds = 30;

std::filesystem::path FileOf(const CatalogBundle& bundle) {
  // A bundle without a URL is located among the resources, not in the cache.
  if (bundle.url.empty()) return Resources::Locate(bundle.file);
  if (!IsSafePathComponent(bundle.file)) Fail("\"{}\" is no name for a downloaded bundle", bundle.file);
  return CachePath() / "catalog" / bundle.file;
}

bool IsMissing(const CatalogBundle& bundle) { return !std::filesystem::exists(FileOf(bundle)); }

}  // namespace

std::vector<CatalogBundle> Catalog::Labelled(const std::string& label) const {
  std::vector<CatalogBundle> labelled = bundles;
  std::erase_if(labelled, [&](const CatalogBundle& bundle) { return std::ranges::count(bundle.labels, label) == 0; });
  if (labelled.empty()) Fail("the catalog has no label \"{}\"", label);
  return labelled;
}

std::int64_t Catalog::DownloadSize(const std::string& label) const {
  std::int64_t size = 0;
  for (const CatalogBundle& bundle : Labelled(label)) size += IsMissing(bundle) ? bundle.size : 0;
  return size;
}

// Taken by value, so the list lives in the coroutine's frame and the loop's references hold across
// each wait. Transfers run one at a time, and the first failure ends the rest.
Task Catalog::DownloadAll(std::vector<CatalogBundle> wanted) {
  for (const CatalogBundle& bundle : wanted) {
    if (!IsMissing(bundle)) continue;
    CreateFolders(FileOf(bundle).parent_path());
    const HttpTransfer transfer({.url = bundle.url, .timeout = kSilenceSeconds, .downloadTo = FileOf(bundle)});
    co_await Until([&] { return transfer.IsDone(); });
    if (!transfer.Response().error.empty()) Fail("{}: {}", bundle.file, transfer.Response().error);
  }
}

TaskOf<std::vector<AssetRef<Asset>>> Catalog::Load(std::vector<CatalogBundle> wanted) {
  // Passes a copy, as the list is read again below.
  co_await DownloadAll(wanted);
  std::vector<AssetRef<Asset>> assets;
  for (const CatalogBundle& entry : wanted) {
    const Shared<Bundle> bundle = co_await Bundle::OpenAsync(FileOf(entry));
    for (const auto& [name, path] : bundle->Manifest().assets) {
      assets.emplace_back(bundle->Require<Asset>(path))->SetName(name);
    }
  }
  co_return assets;
}

}  // namespace quorva
