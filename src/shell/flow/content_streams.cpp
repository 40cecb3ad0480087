/*
 * Brings contents in and takes them out, one at a time, as the host selects nodes or asks for an
 * unload. A selection first records the current node, then either answers the host at once or
 * builds an enter stream; an unload builds an out stream. Both go to Add_ContentStream, which
 * starts a runner if mainStreamStatus_ is _WaitEvent and otherwise parks the stream in
 * ContentStream_q for the runner to pick up. The streams keep loadedContentType_ and
 * loadedNodeId_, which the node events read to tell whether their content is there.
 */
#include "core/bus/message_customer.h"
#include "core/bus/native_channel.h"
#include "core/ui/native_popup.h"
#include "platform/base/text.h"
#include "shell/flow/quorva_ar_manager.h"

namespace quorva::shell {
namespace {

using namespace core::Channel;
using Bus = core::MessageCustomer_Base;

void Mark(std::string_view step) {
  core::LogManager::EventLog("QuorvaARManager", {"Method", "ARContent_EnterStream", step});
}

/// Undoes what a content that cannot be photographed has done.
void GiveHostItsInterfaceBack() {
  Bus::ImmediateSendEventMessage(C_Photography::Req_EnablePhotography);
  Bus::SendEventMessage(C_Native::Cb_SetNativeUIStatus, core::ENativeUIStatus::ShowAll_UI);
}

}  // namespace

// A path that starts no stream falls through to the completion message at the end, even for a node
// without id or type, so the host still gets its answer.
void QuorvaARManager::ARContent_NodeSelect(const NativeNodeInfo& node) {
  LogInfo(">> ARContent_NodeSelect : {}/{}/{}", node.id, node.type, node.parentId);
  if (node.type.empty() || node.id.empty()) {
    EventLog({"Method", "NodeSelect", "NodeID", node.id.empty() ? "null" : node.id, "type or id is null"});
  } else {
    // Set before any stream is made: package loads still running for an earlier node compare
    // themselves with these ids to decide whether to stop.
    CurrentNodeId = node.id;
    CurrentParentNodeId = node.parentId;
    const AssetRef<AppContentProperty> content = FindContent(node.type);
    if (content && SelectMainNode(node, content)) return;
    if (!content && node.depth == NativeNodeInfo::kSubNodeDepth) NoteIfSubNode(node);
  }
  Bus::SendEventMessage(C_Native::Cb_ContentEnterStreamComplete, node.id);
}

/// True if a stream will answer the host.
bool QuorvaARManager::SelectMainNode(const NativeNodeInfo& node, AssetRef<AppContentProperty> content) {
  ContentSubNodeList.clear();
  // The running content stays and takes over the new node's id. With type "A" loaded, selecting
  // another "A" node starts no stream, and the caller answers the host.
  if (node.type == loadedContentType_) {
    loadedNodeId_ = node.id;
    Bus::SendEventMessage(C_ContentEvent::Cb_ContentObjectDestroy, node.id);
    LogInfo(">> same type!");
    return false;
  }
  if (node.parentId == OldNodeId && node.type == OldContentType) {
    LogInfo(">> error type!");
    return false;
  }
  EventLog({"Method", "NodeSelect", "NodeID", node.id, "NodeType", node.type, "ContentLoad"});
  // The node's event loads its objects once the content has entered; their files decode meanwhile.
  if (!node.qelList.empty() && OrvantBrowserManager::Instance) {
    OrvantBrowserManager::Instance->OpenContentVOPAhead(node.qelList);
  }
  Add_ContentStream(node.type, ARContent_EnterStream(content, node), EContentStreamType::_ContentLoad);
  return true;
}

void QuorvaARManager::NoteIfSubNode(const NativeNodeInfo& node) {
  const auto answer = Bus::SendUniqueEventMessage<std::string>(C_Native::Req_U_SubNodeCheck, loadedNodeId_, node.id);
  // An id noted here passes IsNodeEventSelectCancel for a node at kSubNodeDepth; the next main
  // node selected empties the list again.
  if (!EqualsIgnoringCase(answer, "y")) return;
  EventLog(
      {"Method", "NodeSelect", "NodeID", node.id, "NodeType", node.type, "It is currently a subnode of the main node"});
  ContentSubNodeList.insert(node.id);
}

void QuorvaARManager::ARContent_ContentUnload(std::string isFront) {
  EventLog({"Method", "ARContent_ContentUnload", "isFront", isFront, "ContentUnLoad"});
  // With no current node, a package load still running for a node that does not overlap sees that
  // it must stop, before the out stream has even begun.
  CurrentNodeId.clear();
  CurrentParentNodeId.clear();
  if (OrvantBrowserManager::Instance) OrvantBrowserManager::Instance->ForgetContentVOPAhead();
  Add_ContentStream("NoContent", ARContent_OutStream(std::move(isFront)), EContentStreamType::_ContentUnLoad);
}

// The key serves the log alone. If A is running, a request for B is parked; a request for C then
// replaces B, which never runs, and C follows A.
void QuorvaARManager::Add_ContentStream(std::string key, Task stream, EContentStreamType type) {
  if (mainStreamStatus_ == EContentStreamType::_WaitEvent) {
    // Marked busy before the runner starts, so that a request made while it runs is parked and
    // does not start a second runner.
    mainStreamStatus_ = type;
    StartTask(RunContentStreams(std::move(stream)));
    return EventLog({"Method", "ContentStream", "NodeType", key, "Run"});
  }
  if (ContentStream_q) EventLog({"Method", "ContentStream", "NodeType", key, "Remove"});
  EventLog({"Method", "ContentStream", "NodeType", key, "ADD"});
  ContentStream_q = {std::move(key), std::move(stream), type};
}

Task QuorvaARManager::RunContentStreams(Task first) {
  for (Task stream = std::move(first); stream; stream = Next_ContentStream()) {
    try {
      co_await stream;
    } catch (...) {
      // An error ends its own stream and no more. If it left the loop, the status would stay busy
      // and later requests would be parked with nobody to run them.
      EventErrorLog({"Method", "ContentStream", CurrentErrorText()});
    }
  }
}

/// The waiting stream; without one the manager goes idle.
Task QuorvaARManager::Next_ContentStream() {
  // The slot is emptied before its stream runs, so a request that comes meanwhile can wait in it.
  // An empty Task returned from here ends the runner's loop.
  std::optional<IEnumeratorInfo> next = std::exchange(ContentStream_q, std::nullopt);
  mainStreamStatus_ = next ? next->StreamType : EContentStreamType::_WaitEvent;
  if (next) {
    EventLog({"Method", "ContentStream", "NodeType", next->ContentType, "Next Run"});
    return std::move(next->ContentStream);
  }
  Bus::SendEventMessage(C_Native::Cb_AllStreamComplete);
  EventLog({"Method", "ContentStream", "End"});
  return {};
}

Task QuorvaARManager::ARContent_EnterStream(AssetRef<AppContentProperty> content, NativeNodeInfo node) {
  Mark("콘텐츠 진입 시작");
  GiveHostItsInterfaceBack();
  // Compared again although the selection did so: if two nodes of one type are selected in a row,
  // the first stream has loaded that type by the time the second runs.
  if (content->m_ContentKey != loadedContentType_) co_await ChangeContent(content, node);
  co_await NextFrame();  // The template's first, in which it becomes ready.

  Mark("불필요 VOP가 있는지 확인");
  // A node with packages keeps what is loaded: its node event sorts that out.
  if (std::exchange(loadedNodeId_, node.id) != node.id && node.qelList.empty()) {
    OrvantBrowserManager::Instance->UnloadOldContentVOP();
    Mark("불필요 VOP정리 완료");
  }
  // Set last, so node events find no content ready until the template has had its frame. If a step
  // above throws, it stays empty.
  loadedContentType_ = content->m_ContentKey;
  Bus::SendEventMessage(C_Native::Cb_ContentEnterStreamComplete, node.id);
}

// The old content is fully out before the session restarts and the new template loads, so the two
// do not share ContentParent or add up in memory.
Task QuorvaARManager::ChangeContent(AssetRef<AppContentProperty> content, NativeNodeInfo node) {
  Mark("다른 콘텐츠가 로드 되어야 함을 확인");
  if (HasContentToTakeOut()) {
    Mark("로드 된 콘텐츠 언로드 시작");
    co_await TakeContentOut();
    Mark("로드 된 콘텐츠 언로드 완료");
  }
  Mark("카메라의 기본 방향 확인");
  const ar::EDeviceCameraDir direction = Get_DefaultCamMode(node.camMode);
  Mark("ARCamera 설정 시작");
  co_await ContentMgr->LoadAsync_ARSetting(content->GetARSessionConfig(direction), content->PhotographyConfig);
  Mark("ARCamera 설정 완료");

  const ContentLoadManager::OnFail showPopup = [](const std::string&) { core::ShowNativePopup("1003"); };
  co_await ContentMgr->ContentEnterAsync(content, showPopup);
  Mark("콘텐츠 로드 완료");
  EventLog({"Method", "ARContentEnterStream", "NodeID", node.id,
            fmt::format("Content Change: {0} => {1}", "null", content->m_ContentKey)});
}

Task QuorvaARManager::ARContent_OutStream(std::string isFront) {
  GiveHostItsInterfaceBack();
  if (HasContentToTakeOut()) co_await TakeContentOut();
  // Any other text, such as an empty one, leaves the AR session as it is.
  if (isFront == "y" || isFront == "n") co_await RestoreDefaultSession(isFront);
  Bus::SendEventMessage(C_Native::Cb_ContentOutStreamComplete);
}

/// An enter stream that ended in an error may have left a template without counting it as loaded.
bool QuorvaARManager::HasContentToTakeOut() const { return !loadedContentType_.empty() || ContentMgr->HasContent(); }

Task QuorvaARManager::TakeContentOut() {
  OldNodeId = loadedNodeId_;
  // Emptied before the wait, so that node events see the content as gone while it is still
  // unloading. If "A" was loaded for node "7", a later "A" node whose parent is "7" is answered
  // without a stream.
  OldContentType = std::exchange(loadedContentType_, "");
  co_await ContentMgr->ContentOutAsync();
}

}  // namespace quorva::shell
