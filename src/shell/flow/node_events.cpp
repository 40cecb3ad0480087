/*
 * Runs the event of a selected node: loads its packages, waits for the content to be ready, hands
 * it the objects and tells the host how that went. ARContent_NodeEventSelect filters the requests
 * and starts RunNodeEvent, which wraps the loading and the sending with the loading screen and the
 * final answer. The host may select another node during any wait, so the steps compare the node
 * with the current ids and the loaded type again as they go on.
 */
#include "core/bus/message_customer.h"
#include "core/ui/loading_screen_manager.h"
#include "shell/flow/content_event_warpper.h"
#include "shell/flow/quorva_ar_manager.h"

namespace quorva::shell {
namespace {

using core::C_Native;
using Bus = core::MessageCustomer_Base;

/// Its events go through although it is not the node that was selected.
constexpr std::string_view kVolumetricVideoType = "4DP-VID";

}  // namespace

void QuorvaARManager::ARContent_NodeEventSelect(const NativeNodeInfo& node) {
  const auto log = [&node](std::string_view text) { EventLog({"Method", "NodeEventSelect", "NodeID", node.id, text}); };
  if (node.type.empty() || node.id.empty()) {
    log("nodeInfo.id Or type is null");
    return Bus::SendEventMessage(C_Native::Cb_NodeEventSuccess, node.id);
  }
  // Meta information passes only if it contains ".m3u8"; any other non-empty text is answered with
  // a failure.
  if (!node.metaInfo.empty() && !node.IsStreamingVideo())
    return Bus::SendEventMessage(C_Native::Cb_NodeEventFail, node.id);

  const bool isMain = ContentProperty.Contains(node.type);
  log(isMain ? "isMainNode: True" : "isMainNode: False");
  if (IsNodeEventSelectCancel(node.id, node.depth, isMain) && node.type != kVolumetricVideoType)
    return log("Another node Id");
  if (loadedContentType_.empty()) return log("Content Not Ready");
  // A repeated request is dropped here; the event already running for this id gives the answer.
  if (ContentVOPLoad.contains(node.id)) return log("VOP Load Already Start");
  if (isMain && (loadedContentType_ != node.type || CurrentNodeId != node.id)) return;
  StartTask(RunNodeEvent(node, isMain));
}

// True means the event should be dropped. A node at depth 5 that is no main node must be in
// ContentSubNodeList; any other must be the current node.
bool QuorvaARManager::IsNodeEventSelectCancel(const std::string& id, int depth, bool isMain) const {
  if (depth == NativeNodeInfo::kSubNodeDepth && !isMain) return !ContentSubNodeList.contains(id);
  return CurrentNodeId.empty() || CurrentNodeId != id;
}

// Passing true for isMain skips the sub node list, so the id is compared with the current one
// alone. Once another node is selected, a node that does not overlap stops; one that overlaps
// stops only if the new node has the same parent. With parent "p1" it stops for a sibling under
// "p1" and loads on for a node under "p2".
bool QuorvaARManager::IsLoadVOPForceStop(const NativeNodeInfo& node) const {
  return IsNodeEventSelectCancel(node.id, node.depth, true) && (!node.Overlaps() || IsSameParentNode(node.parentId));
}

Task QuorvaARManager::RunNodeEvent(NativeNodeInfo node, bool isMain) {
  core::LoadingScreenManager::Instance->Show();
  ContentVOPLoad.insert(node.id);
  bool succeeded = false;
  try {
    succeeded = co_await ARContent_StarNodeEventStream(node, isMain);
  } catch (...) {
    EventErrorLog({"Method", "StarNodeEventStream", "NodeID", node.id, CurrentErrorText()});
  }
  // Reached after an error too, since the catch above swallows it. An id left behind would block
  // all later events of that node, and the loading screen would stay up.
  ContentVOPLoad.erase(node.id);
  core::LoadingScreenManager::Instance->Hide();

  EventLog({"Method", "NodeEventSelect", "NodeID", node.id, "Node Event Complete"});
  if (!succeeded) {
    Bus::SendEventMessage(C_Native::Cb_NodeEventFail, node.id);
  } else if (!node.IsStreamingVideo() && !loadedContentType_.empty() && ContentEventWarpper::IsContentReady) {
    Bus::SendEventMessage(C_Native::Cb_NodeEventSuccess, node.id);  // A streaming video answers for itself.
  }
}

TaskOf<bool> QuorvaARManager::ARContent_StarNodeEventStream(NativeNodeInfo node, bool isMain) {
  const Ref<OrvantBrowserManager> driver = OrvantBrowserManager::Instance;
  std::optional<VOPList> objects;
  if (!node.qelList.empty()) {
    const Callback<bool()> isForceStop(this, [this, &node] { return IsLoadVOPForceStop(node); });
    const VOPLoadResult result = co_await driver->LoadContentVOP(node.qelList, isForceStop);
    // Done after a failed load as well, but not after a cancelled one, nor for a node that is not
    // a main node.
    if (isMain && result.status != VOPLoadResult::Cancelled) driver->UnloadOldContentVOP(result.neededNames);
    const bool loaded = result.status == VOPLoadResult::Loaded;
    (loaded ? EventLog : EventErrorLog)({"Method", "StarNodeEventStream", "NodeID", node.id, "NodeType", node.type,
                                         loaded ? "VOPLoad Success" : "VOPLoad Fail"});
    // A cancelled load goes on without a list; the next step decides whether the node still
    // counts.
    if (result.status == VOPLoadResult::Failed) co_return false;
    if (loaded) objects = driver->GetNeedVOPList(result.neededNames);
  }
  co_return co_await ARContent_VOPSendEvent(node, isMain, objects);
}

/// False only if the content can never become ready.
TaskOf<bool> QuorvaARManager::ARContent_VOPSendEvent(NativeNodeInfo node, bool isMain, std::optional<VOPList> list) {
  const auto log = [&node](std::string_view text) {
    EventLog({"Method", "VOPSendEvent", "NodeID", node.id, "NodeType", node.type, text});
  };
  const auto changed = [&] {
    if (loadedContentType_ != node.type) log("Content Changed while waiting.");
    return loadedContentType_ != node.type;
  };
  if (loadedContentType_.empty() || loadedNodeId_.empty()) co_return true;

  if (isMain) {
    log("Waiting for Content Ready");
    while (!ContentEventWarpper::IsContentReady) {
      // Tested before HasContent: an unload empties the type first, so a content being taken out
      // ends the wait quietly, while a template that failed to load ends it as a failure.
      if (changed()) co_return true;
      if (!ContentMgr->HasContent()) co_return false;
      co_await NextFrame();
    }
    log("Content is Ready!!");
  }
  // Asked again, because the host may have selected another node during the load or the wait.
  if (isMain ? CurrentNodeId == node.id
             : !IsNodeEventSelectCancel(node.id, node.depth, false) || node.type == kVolumetricVideoType) {
    log("Send VOP For Current Content");
    ContentEventWarpper::ARContentVOPLoad(node, isMain, list);
    co_await EndOfFrame();
  }
  if (isMain) {
    // Until the content is done, the loading screen stays up and the node's id stays marked as
    // running.
    log("Waiting for Content Event");
    while (ContentEventWarpper::IsEventWait && !changed()) co_await NextFrame();
  }
  co_return true;
}

}  // namespace quorva::shell
