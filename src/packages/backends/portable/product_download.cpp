#include "packages/backends/portable/product_download.h"

#include <algorithm>
#include <map>
#include <memory>

#include "packages/backends/portable/product_files.h"
#include "packages/cloud/orvant_cloud_connection.h"
#include "packages/cloud/query_forms.h"
#include "packages/logging/usage_log.h"
#include "packages/store/layout.h"
#include "packages/store/package_manager.h"
#include "packages/store/qel.h"

namespace quorva::packages {
namespace {

/// One download from its first request to its single report. The callbacks of its transfers keep it alive.
class ProductDownload final : public std::enable_shared_from_this<ProductDownload> {
 public:
  struct File {
    std::string fileSeq;
    std::filesystem::path temporary;
  };

  ProductDownload(Shared<ProductInfoData> info, PackageVersion qelVer, QELPlatform platform, DownloadOptions options)
      : info_(std::move(info)),
        qelVer_(std::move(qelVer)),
        qelName_(PortableQelName(platform)),
        options_(std::move(options)) {}

  // Once the files are handed to the install, the install deletes their folder: it may still be reading them when
  // this download goes, as it does when the player quits during an install.
  ~ProductDownload() {
    if (!temporaryFolder_.empty()) DeleteFoldersInBackground({temporaryFolder_});
  }

  /// The package to download; null, after reporting why, if the record does not allow a download.
  const QELData* CheckedEntry() {
    const QELData* const entry = info_->FindPackage(qelName_);
    const auto folder = DownloadFolder(info_->pdId, qelVer_, options_.config);
    if (info_->fileID.empty()) return Refuse(OrvantErrorCode::CannotFindFileId);
    if (!entry) return Refuse(OrvantErrorCode::CannotFindValidQEL);
    if (!folder || !HasSafeFileNames(*entry)) return Refuse(OrvantErrorCode::QELUnzipFail);
    folder_ = *folder;
    return entry;
  }

  std::nullptr_t Refuse(OrvantErrorCode code) const {
    Report(options_.onError, code);
    return nullptr;
  }

  /// Where this download keeps its files until they are installed; it goes with the download.
  const std::filesystem::path& TemporaryFolder() const { return temporaryFolder_; }

  void Start(const std::vector<File>& files, Delivery::Kind kind) {
    info_->serverTag = options_.config;
    kind_ = kind;
    requestCount_ = files.size();
    for (const File& file : files) Request(file);
  }

 private:
  void Request(const File& file) {
    ProductFileForm form;
    form.fileID = info_->fileID;
    form.fileSeq = file.fileSeq;
    form.pdid = info_->pdId;

    const auto self = shared_from_this();
    OrvantCloudConnection::SendRequest(
        form,
        {
            .OnComplete = [self, file](const OrvantCloudDownloadHandler&) { self->FinishRequest(file.temporary); },
            .OnError = std::bind_front(&ProductDownload::FailRequest, self),
            .OnProgress = std::bind_front(&ProductDownload::NoteProgress, self, file.fileSeq),
            .config = options_.config,
            .timeout = options_.timeout,
            .filePath = file.temporary,
        });
  }

  void NoteProgress(const std::string& fileSeq, float progress) {
    requestDic[fileSeq] = progress;
    float sum = 0;
    for (const auto& [sequence, value] : requestDic) sum += value;
    options_.onProgress(sum / static_cast<float>(requestDic.size()));
  }

  void FailRequest(int code, const std::string& message) {
    if (!firstFailure_) firstFailure_.emplace(code, message);
    FinishRequest({});
  }

  /// The files are installed together, once all have come, so that a failure or a crash leaves none of them.
  void FinishRequest(std::filesystem::path downloaded) {
    if (!downloaded.empty()) delivered_.push_back(std::move(downloaded));
    if (++requestCompleteCount < requestCount_) return;
    if (firstFailure_) return options_.onError(firstFailure_->first, firstFailure_->second);

    const QELData* const entry = info_->FindPackage(qelName_);
    if (!entry) return void(Refuse(OrvantErrorCode::CannotFindValidQEL));
    const auto self = shared_from_this();
    InstallProduct(
        {kind_, delivered_, std::exchange(temporaryFolder_, {})}, folder_, info_, *entry, qelVer_,
        [self](OrvantErrorCode code) { code == OrvantErrorCode::None ? self->Register() : void(self->Refuse(code)); });
  }

  void Register() {
    IPackageManager& registry = PackageManager::GetPackageManager();
    qelVer_ ? registry.InsertPackage(info_, *qelVer_) : registry.InsertPackage(info_);
    options_.onComplete(QEL::Open(*info_, qelName_, folder_));
  }

  Shared<ProductInfoData> info_;
  PackageVersion qelVer_;
  std::string qelName_;
  DownloadOptions options_;
  std::filesystem::path folder_;
  std::filesystem::path temporaryFolder_ = NewDownloadPath();
  Delivery::Kind kind_ = Delivery::Kind::Archive;
  std::vector<std::filesystem::path> delivered_;

  std::size_t requestCount_ = 0;
  std::size_t requestCompleteCount = 0;
  std::map<std::string, float> requestDic;  ///< The latest progress of each file sequence.
  std::optional<std::pair<int, std::string>> firstFailure_;
};

/// Each object once; none at all if a sequence names no object, or several.
std::vector<ProductDownload::File> FilesOf(const QELData& entry, const std::vector<std::string>& fileSeqs,
                                           const std::filesystem::path& temporaryFolder) {
  std::vector<ProductDownload::File> files;
  for (const std::string& fileSeq : fileSeqs) {
    if (std::ranges::count(entry.vopList, fileSeq, &VOPData::fileSeq) != 1) return {};
    const std::filesystem::path temporary =
        temporaryFolder / std::ranges::find(entry.vopList, fileSeq, &VOPData::fileSeq)->vopFileName;
    if (std::ranges::count(files, temporary, &ProductDownload::File::temporary) == 0)
      files.push_back({fileSeq, temporary});
  }
  return files;
}

}  // namespace

void DownloadArchive(Shared<ProductInfoData> info, PackageVersion qelVer, QELPlatform platform,
                     DownloadOptions options) {
  const auto download = std::make_shared<ProductDownload>(info, std::move(qelVer), platform, std::move(options));
  const QELData* const entry = download->CheckedEntry();
  if (!entry) return;
  Orvant_Logger::SendLog(ActionCode::DOWNLOAD, info->pdId);
  download->Start({{entry->fileSeq, download->TemporaryFolder() / "archive"}}, Delivery::Kind::Archive);
}

void DownloadObjects(Shared<ProductInfoData> info, const std::vector<std::string>& fileSeqs, QELPlatform platform,
                     DownloadOptions options) {
  const auto download = std::make_shared<ProductDownload>(info, std::nullopt, platform, std::move(options));
  const QELData* const entry = download->CheckedEntry();
  if (!entry) return;
  const std::vector<ProductDownload::File> files = FilesOf(*entry, fileSeqs, download->TemporaryFolder());
  if (files.empty()) return void(download->Refuse(OrvantErrorCode::CannotFindValidVOP));
  Orvant_Logger::SendLog(ActionCode::UPDATE, info->pdId);
  download->Start(files, Delivery::Kind::Objects);
}

}  // namespace quorva::packages
