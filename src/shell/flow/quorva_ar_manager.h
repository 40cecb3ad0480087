#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/logging/log_manager.h"
#include "shell/driver/orvant_browser_manager.h"
#include "shell/flow/content_load_manager.h"

namespace quorva::shell {

QUORVA_ENUM(EContentStreamType, _None, _WaitEvent, _ContentLoad, _ContentUnLoad);

/// Turns the host's requests into work, and answers on `C_Native`.
///
/// Entering and leaving a content are content streams: one runs at a time, and of the requests made meanwhile only
/// the newest waits. Node events, which load a node's objects into the running content, run beside them, one for
/// each node id.
/// `Instance` is the first that woke; a later one destroys its own object. Without the in-app host, it has
/// `AddHostBridge` add the Java host's bridge, which lives on its object.
class QuorvaARManager final : public Behaviour {
 public:
  static inline Ref<QuorvaARManager> Instance;

  /// Adds the bridge to the Java host beside the manager, unless one is there. The bridge lies above the flow, so the
  /// shell's registration fills this in; none adds nothing.
  static inline void (*AddHostBridge)(QuorvaARManager& manager) = nullptr;

  /// Builds the content table and starts the package library. Both answer `Cb_BaseStreamComplete`; only the second
  /// lets the user install or update the AR service.
  void ARContent_BaseStreamStart(std::string serverType) { StartTask(Enable_BaseStream(std::move(serverType))); }
  void ARAPIUpdate_Request();

  void ARContent_QELSizeCheck(NativeNodeInfoDataset dataset) { StartTask(CheckSizes(std::move(dataset))); }
  void ARContent_QELDownload(const NativeNodeInfo& node);

  /// Answers `Cb_ContentEnterStreamComplete`, at once if no content need enter.
  void ARContent_NodeSelect(const NativeNodeInfo& node);

  /// Answers `Cb_NodeEventSuccess` or `Cb_NodeEventFail`; not at all for a node that is no longer the current one.
  void ARContent_NodeEventSelect(const NativeNodeInfo& node);

  /// With "y" or "n", restores the default session of the front or the back camera too.
  void ARContent_ContentUnload(std::string isFront);

  void ARContent_DefaultARCameraSpawn(std::string isFront) { StartTask(RestoreDefaultSession(std::move(isFront))); }
  void ARContent_ContentSetARCameraDirection();
  void ARContent_ARCameraPause();
  void ARContent_ARCameraStart();

  bool IsNodeEventSelectCancel(const std::string& id, int depth, bool isMain) const;
  bool IsSameParentNode(const std::string& parentId) const {
    return !parentId.empty() && parentId == CurrentParentNodeId;
  }
  static ar::EDeviceCameraDir Get_DefaultCamMode(std::string_view camMode);

  /// The content table's row for a node type, if it has one.
  AssetRef<AppContentProperty> FindContent(const std::string& type) const;

  /// Empty while none is loaded, or one is changing.
  const std::string& LoadedContentType() const { return loadedContentType_; }
  const std::string& LoadedNodeId() const { return loadedNodeId_; }
  EContentStreamType MainStreamStatus() const { return mainStreamStatus_; }
  /// The node that the host selected last; emptied by `ARContent_ContentUnload`.
  const std::string& GetCurrentNodeId() const { return CurrentNodeId; }

 private:
  static constexpr std::string_view CLASS_NAME = "QuorvaARManager";

  /// A content stream that has not started.
  struct IEnumeratorInfo {
    std::string ContentType;
    Task ContentStream;
    EContentStreamType StreamType;
  };

  static void EventLog(core::LogItems items) { core::LogManager::EventLog(CLASS_NAME, items); }
  static void EventErrorLog(core::LogItems items) { core::LogManager::EventErrorLog(CLASS_NAME, items); }

  void Awake() override;
  void Start() override;
  Task Enable_BaseStream(std::string serverType);
  Task CheckSizes(NativeNodeInfoDataset dataset);
  Task RestoreDefaultSession(std::string isFront);

  // content_streams.cpp
  bool SelectMainNode(const NativeNodeInfo& node, AssetRef<AppContentProperty> content);
  void NoteIfSubNode(const NativeNodeInfo& node);
  void Add_ContentStream(std::string key, Task stream, EContentStreamType type);
  Task RunContentStreams(Task first);
  Task Next_ContentStream();
  Task ARContent_EnterStream(AssetRef<AppContentProperty> content, NativeNodeInfo node);
  Task ChangeContent(AssetRef<AppContentProperty> content, NativeNodeInfo node);
  Task ARContent_OutStream(std::string isFront);
  bool HasContentToTakeOut() const;
  Task TakeContentOut();

  // node_events.cpp
  Task RunNodeEvent(NativeNodeInfo node, bool isMain);
  TaskOf<bool> ARContent_StarNodeEventStream(NativeNodeInfo node, bool isMain);
  TaskOf<bool> ARContent_VOPSendEvent(NativeNodeInfo node, bool isMain, std::optional<VOPList> list);
  bool IsLoadVOPForceStop(const NativeNodeInfo& node) const;

  Ref<SceneObject> UnityTest;  ///< The in-app host. With it, no bridge to Java is added.
  Ref<ContentLoadManager> ContentMgr;
  std::vector<AssetRef<AppContentProperty>> ContentDatas;

  OrderedMap<std::string, AssetRef<AppContentProperty>> ContentProperty;  ///< Empty before the base stream.
  std::set<std::string> ContentSubNodeList;
  std::set<std::string> ContentVOPLoad;  ///< The ids of the nodes whose events are running.
  std::optional<IEnumeratorInfo> ContentStream_q;
  EContentStreamType mainStreamStatus_ = EContentStreamType::_WaitEvent;

  std::string CurrentNodeId;  ///< The node that the host selected last.
  std::string CurrentParentNodeId;
  std::string loadedNodeId_;
  std::string loadedContentType_;
  std::string OldNodeId;  ///< What was loaded when a content last went out.
  std::string OldContentType;

  QUORVA_DESCRIBE(QuorvaARManager, Behaviour, Fields(UnityTest, ContentMgr, ContentDatas));
};

}  // namespace quorva::shell
