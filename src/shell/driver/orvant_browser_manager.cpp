// Start-up, and what is installed. Sizing, downloading and loading have files of their own.

#include "shell/driver/orvant_browser_manager.h"

#include "core/behaviour/singleton.h"
#include "core/logging/server_type.h"
#include "core/util/android_version.h"
#include "packages/loading/vop_load_controller.h"
#include "packages/orvant_browser.h"
#include "packages/package_source.h"
#include "platform/base/text.h"
#include "platform/host/application.h"
#include "shell/driver/driver_log.h"

namespace quorva::shell {
namespace {

using packages::OrvantBrowser;
using packages::QELPlatform;

/// A host's library deletes in its own time.
constexpr float kDeletionSeconds = 1;

// Gives 0 for an empty id, for a product that is not installed and for one without an Android
// package, so that such an id adds nothing to its group's sum.
int InstalledSize(const std::string& contentKey, const std::string& pid) {
  if (pid.empty()) kQelLog.Error("PID is null");
  const auto product = pid.empty() ? nullptr : OrvantBrowser::GetLocalProductInfoData(pid);
  const auto* const package =
      product ? product->FindPackage(OrvantBrowser::GetPlatformQelName(QELPlatform::Android)) : nullptr;
  if (!package) return 0;
  core::LogManager::EventLog(
      DriverLog::kCategory, {"Method", "GetARContentLocalQELSize",
                             fmt::format("ContentKey: {}/ Pid: {}/ fileSize: {}", contentKey, pid, product->fileSize)});
  return package->qelFileSize;
}

// True once the library no longer finds the package. An exception from the library is logged and
// counts as a failure, so `DeleteAll` goes on with the next product.
TaskOf<bool> DeleteAndWait(std::string pid) {
  try {
    OrvantBrowser::DeleteProduct(pid);
    // Looks once per frame and adds up the frame times. At 0.25 s a frame it gives up at 1.25,
    // since 1.0 is not yet above the limit. A package already gone at the first look costs no
    // frame.
    for (float waited = 0; OrvantBrowser::GetLocalQEL(pid, QELPlatform::Android); waited += Time::Delta()) {
      if (waited > kDeletionSeconds) co_return false;
      co_await NextFrame();
    }
    co_return true;
  } catch (...) {
    kQelLog.Error(CurrentErrorText());
    co_return false;
  }
}

}  // namespace

// Only the object that becomes `Instance` clears the name list. The list is static, so a later
// copy must leave it alone while loads are under way.
void OrvantBrowserManager::Awake() {
  if (core::ClaimInstance(Instance, this)) packages::VOPLoadController::LoadVOPNameList.clear();
}

void OrvantBrowserManager::Init_OrvantBrowser(const std::string& serverType) {
  const auto [configPath, type] = packages::ChooseServer(serverType);
  // Size checks hold in `NodeQELUpdateCheck` while the type is `None`; this is what lets them go
  // on.
  core::SetServerType(type);
  OrvantBrowser::Init(configPath);
  DriverLog{"QuorvaServer"}.Info(serverType);

  const Application& application = Application::Current();
  // A model "AB 12" on Android 14 with app version 2.1 is reported as "AB-12", "14/Android" and
  // "quorvaar/2.1".
  OrvantBrowser::InitPlatformInfo(Replace(application.deviceModel, " ", "-"),
                                  fmt::format("{0}/{1}", core::AndroidVersion::RELEASE(), "Android"),
                                  fmt::format("quorvaar/{0}", application.version));
}

// Gives one record per product, in order of first appearance: ids A, B, A give A and B, so a
// repeated product is not counted twice. A known product yields the shared record itself, so
// changes by the caller show in `d_ContentQELs`; a new record is not stored here.
std::vector<OrvantBrowserManager::Record> OrvantBrowserManager::GetNeedQELList(
    const std::vector<QELDataset>& qelList) const {
  std::vector<Record> records;
  std::set<std::string_view> seen;
  for (const QELDataset& entry : qelList) {
    if (!seen.insert(entry.qelId).second) {
      kQelLog.Error("There is already a duplicate PID - " + entry.qelId);
      continue;
    }
    const Record* const known = d_ContentQELs.Find(entry.qelId);
    records.push_back(known ? *known : MakeShared<packages::ContentQELInfo>(entry.qelId, entry.qelName));
  }
  return records;
}

// Copies the entries of all nodes into one list that the task owns, because the deletion runs on
// after the caller's dataset may be gone.
void OrvantBrowserManager::ARContentDeleteQEL(const NativeNodeInfoDataset& dataset,
                                              Callback<void(const TargetQELListResult&)> onResult) {
  std::vector<QELDataset> entries;
  for (const NativeNodeInfo& node : dataset.NodeDataset)
    entries.insert(entries.end(), node.qelList.begin(), node.qelList.end());
  StartTask(DeleteAll(std::move(entries), std::move(onResult)));
}

// Deletes one product after another and calls `onResult` once at the end, also for an empty list.
// If A goes and B times out, the answer is "2000" with {B}. Empty ids are logged and skipped, and
// do not make the result a failure.
Task OrvantBrowserManager::DeleteAll(std::vector<QELDataset> entries,
                                     Callback<void(const TargetQELListResult&)> onResult) {
  TargetQELListResult result{ResultCode_SUCCESS};
  for (const QELDataset& entry : entries) {
    const std::string& pid = entry.qelId;
    if (pid.empty()) {
      kQelLog.Error("PID is null or empty - Pid: " + pid);
      continue;
    }
    // The record goes first, so that no load finds the package while it is being deleted. It is
    // not put back if the deletion then fails.
    if (d_ContentQELs.Remove(pid)) kQelLog.Info("Loaded QEL Data Remove - Pid: " + pid);
    const bool gone = co_await DeleteAndWait(pid);
    kQelLog.Info((gone ? "QEL Delete Success - Pid: " : "QEL Delete Fail (Time Over) - Pid: ") + pid);
    if (gone) continue;
    result.resultCode = ResultCode_ERROR_FAIL;
    result.pidList.push_back(pid);
  }
  onResult(result);
}

// A group without `pidList` gets no row, while one with an empty list gets a row of 0. Products
// that are not installed add 0, so the result code stays a success.
LocalQELSizeResult OrvantBrowserManager::GetARContentLocalQELSize(const LocalQELSizeRequest& request) const {
  LocalQELSizeResult result{ResultCode_SUCCESS};
  for (const LocalQELSizeRequestData& group : request.dataList) {
    if (!group.pidList) continue;
    LocalQELSizeData& row = result.dataList.emplace_back(group.contentKey);
    for (const std::string& pid : *group.pidList) row.contentSize += InstalledSize(group.contentKey, pid);
  }
  return result;
}

void OrvantBrowserManager::GetLocalQEL(const std::string& pid, Callback<void(Shared<packages::IQEL>)> onSuccess,
                                       Action onFail) const {
  // Declared outside the `try` so that the callbacks run after it: an exception thrown by
  // `onSuccess` is not mistaken for a failed lookup. A null package leads to `onFail` just as an
  // exception does.
  Shared<packages::IQEL> package;
  try {
    package = OrvantBrowser::GetLocalQEL(pid, QELPlatform::Android);
  } catch (...) {
    kQelLog.Error(CurrentErrorText());
  }
  package ? onSuccess(package) : onFail();
}

}  // namespace quorva::shell
