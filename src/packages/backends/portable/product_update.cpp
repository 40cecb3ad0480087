#include "packages/backends/portable/product_update.h"

#include "packages/backends/portable/product_download.h"
#include "packages/backends/portable/product_files.h"
#include "packages/backends/portable/product_requests.h"
#include "packages/backends/update_list.h"
#include "packages/logging/debug.h"
#include "packages/store/layout.h"
#include "packages/store/package_manager.h"
#include "packages/store/qel.h"

namespace quorva::packages {

ProductUpdate::ProductUpdate(std::string methodName, std::string pdId, QELPlatform platform, DownloadOptions options)
    : methodName_(std::move(methodName)), pdId_(std::move(pdId)), platform_(platform), options_(std::move(options)) {
  Debug::StartMethodLog(methodName_, pdId_, platform_);
}

void ProductUpdate::WithRemoteRecord(const PackageVersion& qelVer,
                                     std::function<void(const ProductUpdate&, Shared<ProductInfoData>)> step) const {
  if (!DownloadFolder(pdId_, qelVer, options_.config)) return Report(Logged("").onError, OrvantErrorCode::QELUnzipFail);
  RequestProductInfo({pdId_, qelVer}, {.onComplete = std::bind_front(std::move(step), *this),
                                       .onError = Logged("GetProductInfo").onError,
                                       .config = options_.config});
}

void ProductUpdate::UpdatePackage(const Shared<ProductInfoData>& remote) const {
  const QELData* const entry = EntryOf(remote);
  if (!entry) return Report(Logged("New QEL").onError, OrvantErrorCode::CannotFindValidQEL);
  if (!HasSafeNames(*entry)) return Report(Logged("New QEL").onError, OrvantErrorCode::QELUnzipFail);

  const std::optional<Installed> local = FindInstalled(pdId_);
  const auto objects = local ? ChangedOrMissingObjects(remote, local->record, platform_) : std::nullopt;

  if (objects && objects->empty()) {
    DeleteMissingVOP(local->folder, *entry);
    remote->serverTag = local->record->serverTag;
    PackageManager::GetPackageManager().UpdatePackage(local->record, remote, platform_);
    KeepInstalled(*remote, local->folder, Logged("Load local QEL", entry->qelVer));
  } else if (objects && CanAddTo(*local) && !PrefersArchive(*objects, *entry)) {
    FetchObjects(remote, *objects, Logged("Update QEL", entry->qelVer, TotalSize(*objects)));
  } else {
    DownloadArchive(remote, std::nullopt, platform_, Logged("New QEL", entry->qelVer, entry->qelFileSize));
  }
}

void ProductUpdate::InstallVersion(const Shared<ProductInfoData>& remote, const std::string& qelVer) const {
  const QELData* const entry = EntryOf(remote);
  const std::optional<Installed> local = FindInstalled(GetProductIdWithVersion(pdId_, entry->qelVer));
  const std::optional<std::filesystem::path> folder = VersionedProductFolder(pdId_, qelVer);
  if (local && folder && std::filesystem::is_directory(*folder))
    return KeepInstalled(*local->record, *folder, options_);
  DownloadArchive(remote, qelVer, platform_, Logged("New QEL", entry->qelVer, entry->qelFileSize));
}

void ProductUpdate::UpdateObject(const Shared<ProductInfoData>& remote,
                                 const std::optional<std::string>& vopName) const {
  const QELData* const entry = EntryOf(remote);
  if (!entry) return Report(Logged("").onError, OrvantErrorCode::CannotFindValidQEL);
  if (!HasSafeNames(*entry)) return Report(Logged("").onError, OrvantErrorCode::QELUnzipFail);

  const std::optional<Installed> local = FindInstalled(pdId_);
  const VOPData* const wanted = entry->FindObject(vopName.value_or(entry->mainVOP));
  if (!wanted) return Report(Logged("").onError, OrvantErrorCode::CannotFindValidVOP);

  // The registry's record must not change before the object has arrived, so the merge is made on a copy.
  const Shared<ProductInfoData> merged = ProductInfoData::Clone(*remote);
  const QELData* const localEntry = local ? EntryOf(local->record) : nullptr;
  const VOPData* const old = localEntry ? localEntry->FindObject(vopName.value_or(localEntry->mainVOP)) : nullptr;
  if (old && old->vopFileName == wanted->vopFileName && old->vopVer == wanted->vopVer) {
    DeleteMissingVOP(local->folder, *entry);
    merged->qelList = local->record->qelList;
    merged->serverTag = local->record->serverTag;
    if (!vopName) PackageManager::GetPackageManager().UpdatePackage(local->record, merged, platform_);
    return KeepInstalled(*local->record, local->folder, Logged("Load local VOP", entry->qelVer));
  }

  std::vector<VOPData>& objects = merged->FindPackage(entry->qelFileName)->vopList;
  objects = local && CanAddTo(*local) ? localEntry->vopList : std::vector<VOPData>();
  std::erase_if(objects, [&](const VOPData& vop) {
    return vop.vopFileName == wanted->vopFileName || (old && vop.vopFileName == old->vopFileName);
  });
  // The cloud may have given the sequence of an installed object to the new one since.
  for (VOPData& vop : objects) {
    if (vop.fileSeq == wanted->fileSeq) vop.fileSeq.clear();
  }
  objects.push_back(*wanted);

  DownloadOptions options = Logged(old ? "Update VOP" : "New VOP", entry->qelVer, wanted->vopFileSize);
  if (!vopName) options.timeout = kConfiguredTimeout;
  FetchObjects(merged, {wanted, 1}, std::move(options));
}

const QELData* ProductUpdate::EntryOf(const Shared<ProductInfoData>& product) const {
  return product ? product->FindPackage(PortableQelName(platform_)) : nullptr;
}

std::optional<ProductUpdate::Installed> ProductUpdate::FindInstalled(const std::string& id) const {
  const Shared<ProductInfoData> record = PackageManager::GetPackageManager().GetPackage(id, platform_);
  const auto folder = record && HasSafeFileNames(*EntryOf(record)) ? InstalledFolder(*record) : std::nullopt;
  return folder ? std::optional(Installed{record, *folder}) : std::nullopt;
}

bool ProductUpdate::HasSafeNames(const QELData& entry) const {
  return ProductFolder(pdId_, options_.config) && HasSafeFileNames(entry);
}

void ProductUpdate::FetchObjects(const Shared<ProductInfoData>& record, std::span<const VOPData> objects,
                                 DownloadOptions options) const {
  std::vector<std::string> fileSeqs;
  for (const VOPData& vop : objects) fileSeqs.push_back(vop.fileSeq);
  DownloadObjects(record, fileSeqs, platform_, std::move(options));
}

void ProductUpdate::KeepInstalled(const ProductInfoData& record, const std::filesystem::path& folder,
                                  const DownloadOptions& options) const {
  const Shared<QEL> qel = QEL::Open(record, PortableQelName(platform_), folder);
  Guarded("A progress callback", [&] { options.onProgress(1); });
  options.onComplete(qel);
}

DownloadOptions ProductUpdate::Logged(std::string requestType, std::string qelVer, std::int64_t size) const {
  DownloadOptions logged = options_;
  logged.onComplete = [=, *this](const Shared<IQEL>& qel) {
    Debug::SuccessLog(methodName_, pdId_, platform_, qelVer, size, requestType, ElapsedMs());
    options_.onComplete(qel);
  };
  logged.onError = [=, *this](int code, const std::string& message) {
    Debug::FailLog(methodName_, pdId_, platform_, requestType, code, message, ElapsedMs());
    options_.onError(code, message);
  };
  return logged;
}

std::int64_t ProductUpdate::ElapsedMs() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count();
}

}  // namespace quorva::packages
