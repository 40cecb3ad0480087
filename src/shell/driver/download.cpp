/*
 * Downloads the packages a node still needs, one after another, and keeps them open in the
 * driver's table. ARContentQELDownloadStart picks the records and starts QELLoadStream, which
 * lists the node's id as running while DownloadAll works, then runs one of the two actions.
 * DownloadOrUpdateQEL turns the library's callbacks into a result that can be awaited. A failure
 * ends the run, but packages stored before it stay.
 */
#include <algorithm>

#include "core/bus/message_customer.h"
#include "packages/orvant_browser.h"
#include "shell/driver/driver_log.h"
#include "shell/driver/orvant_browser_manager.h"

namespace quorva::shell {
namespace {

using packages::OrvantBrowser;
using packages::ProductInfoData;

/// The record that a size check left, or else the one that came with the node.
Shared<ProductInfoData> DescriptorFor(packages::ContentQELInfo& record, const NativeNodeInfo& node) {
  if (record.pdInfoData) return record.pdInfoData;
  const auto entry = std::ranges::find(node.qelList, record.pid, &QELDataset::qelId);
  if (entry == node.qelList.end()) return nullptr;  // An earlier node knew this product by another id.
  const auto& given = entry->pdInfo;
  if (!given || !given->info) return nullptr;
  // Writes into the info that the node shares: KeepDownloaded later files the package under this
  // id, and progress reports read the size from the record.
  given->info->pdId = given->id;
  record.fileSize = given->info->fileSize;
  return given->info;
}

/// The opened package, or null.
TaskOf<Shared<packages::IQEL>> DownloadOrUpdateQEL(Shared<ProductInfoData> descriptor,
                                                   packages::ProgressHandler onProgress) {
  if (!OrvantBrowser::Config) {
    kQelLog.Error("The package library has not been started");
    co_return nullptr;
  }
  // Two levels: an empty optional means still running, a null package inside it means failed. The
  // callbacks share ownership of it.
  const auto outcome = std::make_shared<std::optional<Shared<packages::IQEL>>>();
  const auto onError = [outcome, descriptor](int code, const std::string& message) {
    kQelLog.Error("FileName: " + descriptor->fileName);
    kQelLog.Error("FileID: " + descriptor->fileID);
    kQelLog.Error(fmt::format("ErrorCode: {}/ ErrorMsg: {}", code, message));
    // Stores a null package. Without this the wait below would never end after an error.
    outcome->emplace();
  };
  const auto onComplete = [outcome](const Shared<packages::IQEL>& package) { outcome->emplace(package); };
  OrvantBrowser::DownloadOrUpdateProduct(descriptor, packages::QELPlatform::Android, {onComplete, onError, onProgress});
  co_await Until([&] { return outcome->has_value(); });
  co_return **outcome;
}

}  // namespace

void OrvantBrowserManager::ARContentQELDownloadStart(const NativeNodeInfo& nodeInfo, Action onSuccess, Action onError) {
  // The second request is dropped while the first runs, and neither of its actions is called.
  if (QELDownloadStreamList.contains(nodeInfo.id)) {
    return core::DevTool::SystemLog(nodeInfo.id, "QEL Download Method is Already Start");
  }
  std::vector<Record> records = GetNeedQELList(nodeInfo.qelList);
  // Here onSuccess runs before this method returns; otherwise an action follows when the stream
  // ends.
  if (records.empty()) return onSuccess();
  kQelLog.Info("QEL Download Start");
  StartTask(QELLoadStream(nodeInfo, std::move(records), std::move(onSuccess), std::move(onError)));
}

// The parameters are taken by value because the coroutine outlives the caller's arguments once it
// suspends.
Task OrvantBrowserManager::QELLoadStream(NativeNodeInfo node, std::vector<Record> records, Action onSuccess,
                                         Action onError) {
  QELDownloadStreamList.insert(node.id);
  bool succeeded = false;
  try {
    succeeded = co_await DownloadAll(node, records);
  } catch (...) {
    kQelLog.Error(CurrentErrorText());
  }
  // Removed before the action runs, so that the action may start the same node again; reached
  // after an exception too, with succeeded still false.
  QELDownloadStreamList.erase(node.id);
  kQelLog.Info("Download Stream Remove !!");
  (succeeded ? onSuccess : onError)();
}

TaskOf<bool> OrvantBrowserManager::DownloadAll(NativeNodeInfo node, std::vector<Record> records) {
  const int count = static_cast<int>(records.size());
  double downloaded = 0;
  for (int i = 0; i < count; ++i) {
    const Record record = records[i];
    if (const Shared<ProductInfoData> descriptor = DescriptorFor(*record, node)) {
      kQelLog.Info(fmt::format("qelData: {0}", record->qelData()));
      // Captures downloaded by value, the sum of the records finished before this one: with sizes
      // 10 and 30 it is 0 during the first and 10 during the second, before scaling.
      const auto report = [id = node.id, total = node.updateSize, count, downloaded, record](float progress) {
        core::MessageCustomer_Base::SendEventMessage(core::C_Native::Cb_QELDownloadProgress, id, count, total,
                                                     downloaded * kMegabytesPerByte,
                                                     record->fileSize * kMegabytesPerByte, progress);
      };
      const Shared<packages::IQEL> package = co_await DownloadOrUpdateQEL(descriptor, report);
      if (package) {
        kQelLog.Info(fmt::format("Download Success - index: {}", i));
        KeepDownloaded(record, descriptor->pdId, package);
        downloaded += record->fileSize;
      } else {
        kQelLog.Error(fmt::format("Download Fail - index: {}", i));
        co_return false;  // The installed version stays whole, but it is not what was asked for.
      }
    } else {
      // Not yet a failure: the check of localQel below decides.
      kQelLog.Error("ProductInfo is null");
    }
    // Without a record to update from, a package that an earlier download of this run has opened will do.
    if (!record->localQel) co_return false;
  }
  co_return true;
}

void OrvantBrowserManager::KeepDownloaded(const Record& record, const std::string& pdId,
                                          Shared<packages::IQEL> package) {
  // Set on the caller's record first, since DownloadAll tests that one even if the table holds
  // another.
  record->localQel = package;
  d_ContentQELs.TryAdd(pdId, record);
  d_ContentQELs.At(pdId)->localQel = package;  // A size check may have stored a record of its own meanwhile.
}

}  // namespace quorva::shell
