#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/behaviour/vop_data_property.h"
#include "packages/loading/vop_load_controller.h"
#include "packages/model/content_qel_info.h"
#include "packages/model/vop.h"
#include "platform/scene/behaviour.h"
#include "shell/driver/host_package_records.h"
#include "shell/nodes/native_node_info.h"

namespace quorva::shell {

using VOPList = std::vector<AssetRef<core::IVOPDataProperty>>;

/// How the loading of a node's objects ended.
struct VOPLoadResult {
  enum Status { Loaded, Cancelled, Failed };

  Status status = Loaded;
  std::vector<std::string> neededNames;  ///< Of every wanted object, even of a type that is never loaded.
};

/// Drives the package library for the app: sizes, downloads and deletes the packages of nodes, and loads their
/// objects. Every operation concerns the Android package of a product.
/// `Instance` is the first that woke; a later one destroys its own object. It keeps the records of the products
/// of this run and the objects that it loaded, until they are unloaded or it is destroyed.
class OrvantBrowserManager final : public Behaviour {
 public:
  static inline Ref<OrvantBrowserManager> Instance;

  /// "develop", "staging" or "product", in any case. Anything else counts as the product, but starts no library.
  void Init_OrvantBrowser(const std::string& serverType);

  /// Needs `QelSizeNodeTree`, and waits for `Init_OrvantBrowser`.
  TaskOf<NodeQelSizeCheckResult> ARContentQELSizeCheck(NativeNodeInfoDataset dataset);

  /// Brings the node's packages up to date one after another, with `Cb_QELDownloadProgress`, and opens them.
  /// While the same node is downloading, neither callback is called.
  void ARContentQELDownloadStart(const NativeNodeInfo& nodeInfo, Action onSuccess, Action onError);

  /// Objects already loaded from a deleted package stay loaded.
  void ARContentDeleteQEL(const NativeNodeInfoDataset& dataset, Callback<void(const TargetQELListResult&)> onResult);
  LocalQELSizeResult GetARContentLocalQELSize(const LocalQELSizeRequest& request) const;
  void GetLocalQEL(const std::string& pid, Callback<void(Shared<packages::IQEL>)> onSuccess, Action onFail) const;

  /// Loads the wanted objects of those packages that a download has opened in this run. An object is known by its
  /// name alone, and is loaded once. `isForceStop` is asked before each.
  TaskOf<VOPLoadResult> LoadContentVOP(std::vector<QELDataset> qelList, Callback<bool()> isForceStop);
  /// Starts opening and decoding on workers the bundles that `LoadContentVOP` of these packages would load, for it to
  /// take, so that a node's files decode while its content enters. What no load takes goes with the next call, with
  /// `ForgetContentVOPAhead`, or after the next `LoadContentVOP`.
  void OpenContentVOPAhead(const std::vector<QELDataset>& qelList);
  void ForgetContentVOPAhead() { openedAhead_.reset(); }
  VOPList GetNeedVOPList(const std::vector<std::string>& names) const;

  /// Destroys every loaded object that is not named.
  void UnloadOldContentVOP(const std::vector<std::string>& needNames = {});

  std::optional<QELUpdateSizeResult> QelSizeNodeTree;  ///< From the host.

 private:
  using Record = Shared<packages::ContentQELInfo>;

  void Awake() override;

  std::vector<Record> GetNeedQELList(const std::vector<QELDataset>& qelList) const;
  TaskOf<std::optional<double>> NodeQELUpdateCheck(std::vector<QELDataset> qelList);
  double GetNodeQELSize(const std::vector<Record>& records);

  Task QELLoadStream(NativeNodeInfo node, std::vector<Record> records, Action onSuccess, Action onError);
  TaskOf<bool> DownloadAll(NativeNodeInfo node, std::vector<Record> records);
  void KeepDownloaded(const Record& record, const std::string& pdId, Shared<packages::IQEL> package);
  Task DeleteAll(std::vector<QELDataset> entries, Callback<void(const TargetQELListResult&)> onResult);

  Shared<packages::IQEL> OpenedPackage(const std::string& pid) const;
  /// Those that `LoadContentVOP` will load, as far as is known before it starts.
  std::vector<Shared<packages::IVOP>> ObjectsToLoad(const std::vector<QELDataset>& qelList) const;
  TaskOf<bool> LoadVOP(Shared<packages::IVOP> vop, std::string qelId, std::string qelTag);
  bool IsLoaded(const std::string& name) const;

  OrderedMap<std::string, Record> d_ContentQELs;  ///< By product id: all that were sized or downloaded in this run.
  std::set<std::string> QELDownloadStreamList;    ///< The ids of the nodes that are downloading.
  VOPList LoadedVOPList;
  std::optional<packages::VOPLoadController::OpenedAhead> openedAhead_;  ///< By `OpenContentVOPAhead`.

  QUORVA_DESCRIBE(OrvantBrowserManager, Behaviour);
};

}  // namespace quorva::shell
