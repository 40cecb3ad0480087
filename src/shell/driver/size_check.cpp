/*
 * Works out how many megabytes each node still has to download, from the product records that the
 * host supplied in `QelSizeNodeTree` and from what is installed. `ARContentQELSizeCheck` takes the
 * nodes in turn; `NodeQELUpdateCheck` waits for the server type, and `GetNodeQELSize` matches
 * products and adds up `MeasureUpdate`. A `Fail` below that point costs the node its row but does
 * not stop the others. The measured records are kept in `d_ContentQELs` for later steps.
 */
#include <algorithm>

#include "core/logging/server_type.h"
#include "packages/orvant_browser.h"
#include "platform/base/text.h"
#include "shell/driver/driver_log.h"
#include "shell/driver/orvant_browser_manager.h"

namespace quorva::shell {
namespace {

using packages::OrvantBrowser;
using packages::ProductInfoData;

/// The bytes that bringing the product up to date would download. They are also noted in its record.
double MeasureUpdate(const std::string& pid, const Shared<ProductInfoData>& remote) {
  const auto isAndroid = [](const packages::QELData& package) {
    return Contains(ToLower(package.qelFileName), "android");
  };
  const auto package = std::ranges::find_if(remote->qelList, isAndroid);
  if (package == remote->qelList.end()) Fail("androidQel Not Found");

  const Shared<ProductInfoData> installed = OrvantBrowser::GetLocalProductInfoData(pid);
  // A missing product costs its whole package, an installed one only its stale objects. For a
  // package of 500 bytes that is 500, or 50 if objects of 20 and 30 are stale.
  double bytes = installed ? 0 : package->qelFileSize;
  if (installed) {
    const auto stale = OrvantBrowser::GetUpdateVOPList(remote, installed, packages::QELPlatform::Android);
    for (const packages::VOPData& object : stale.value_or(std::vector<packages::VOPData>()))
      bytes += object.vopFileSize;
  }
  // `realFileSize` is what must be downloaded, `fileSize` the size of the installed product. With
  // 50 stale bytes in an installed 480, they become 50 and 480.
  remote->realFileSize = TruncateToInt(bytes);
  remote->fileSize = installed ? installed->fileSize : remote->realFileSize;
  return bytes;
}

}  // namespace

TaskOf<NodeQelSizeCheckResult> OrvantBrowserManager::ARContentQELSizeCheck(NativeNodeInfoDataset dataset) {
  std::vector<NodeQelJsonData> rows;
  for (const NativeNodeInfo& node : dataset.NodeDataset) {
    const std::optional<double> megabytes = co_await NodeQELUpdateCheck(node.qelList);
    if (megabytes) {
      rows.push_back({node.id, *megabytes});
    } else {
      kQelLog.Error("Node QEL Size check error");
    }
  }
  // Without any nodes, 0 equals 0 and the answer is "y".
  const bool complete = rows.size() == dataset.NodeDataset.size();
  co_return NodeQelSizeCheckResult{complete ? "y" : "n", rows};
}

TaskOf<std::optional<double>> OrvantBrowserManager::NodeQELUpdateCheck(std::vector<QELDataset> qelList) {
  const std::vector<Record> records = GetNeedQELList(qelList);
  // A node without packages gets a row of 0 and does not wait for the server type.
  if (records.empty()) co_return 0;
  kQelLog.Info("OrvantServer Status Check...");
  co_await Until([] { return core::ServerType() != core::BrontalServerType::None; });
  kQelLog.Info("QEL Size Check From JsonData");
  try {
    const double megabytes = GetNodeQELSize(records);
    // Reached only if the whole node was sized, so a failed check adds no records. Products
    // already known were measured in their shared record.
    for (const Record& record : records) d_ContentQELs.TryAdd(record->pid, record);
    co_return megabytes;
  } catch (...) {
    kQelLog.Error(CurrentErrorText());
    co_return std::nullopt;
  }
}

double OrvantBrowserManager::GetNodeQELSize(const std::vector<Record>& records) {
  if (!QelSizeNodeTree || QelSizeNodeTree->resultCode != "200") Fail("QelSizeNodeTree is null");
  std::vector<Shared<ProductInfoData>> remotes;
  // All products are looked up before any is measured, so a product missing from the host's data
  // fails the node while its records are still unchanged.
  for (const Record& record : records) {
    const auto found = std::ranges::find(QelSizeNodeTree->infoList, record->pid, &packages::ProductInfosData::id);
    if (found == QelSizeNodeTree->infoList.end()) Fail("pdInfo data not found");
    remotes.push_back(found->info);
  }

  double megabytes = 0;
  for (std::size_t i = 0; i < records.size(); ++i) {
    packages::ContentQELInfo& record = *records[i];
    record.fileSize = MeasureUpdate(record.pid, remotes[i]);
    record.pdInfoData = remotes[i];
    record.pdInfoData->pdId = record.pid;
    // A negative size stays in the record but counts as 0 here: 2,500,000 and -1 bytes give 2.5
    // megabytes.
    megabytes += std::max(record.fileSize, 0.0) * kMegabytesPerByte;
  }
  return megabytes;
}

}  // namespace quorva::shell
