/*
 * Plays the host application's part inside the app: it builds rows of buttons from a node tree
 * read from JSON, and answers the callbacks that a host would receive. A tap starts a chain of
 * size check, selection, download and node event, in which each step is set off by the callback of
 * the one before. The steps share the node list, the node chosen last and the node whose content
 * is open. Rows and their highlights are worked out from these, and nodes are looked up by id.
 */
#include "hosttest/menu/unity_ui_bridge.h"

#include <algorithm>

#include "core/behaviour/singleton.h"
#include "hosttest/menu/trail_interface.h"
#include "platform/base/text.h"
#include "platform/input/input.h"
#include "platform/reflect/type_builder.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_image.h"
#include "shell/driver/orvant_browser_manager.h"
#include "shell/flow/quorva_ar_manager.h"
#include "shell/server/brontal_server_controller.h"
#include "shell/text/global_text_manager.h"

namespace quorva::hosttest {
namespace {

using shell::BrontalServerController;
using shell::GlobalTextManager;
using shell::HostCallback;
using shell::QuorvaARManager;

// `Notify` looks here before its switch, so a callback in this table is answered by the popup
// alone and a case for it there would never run.
const OrderedMap<HostCallback, std::string> kPopups = {
    {HostCallback::OnNodeEventFail, "[Error] NodeEvent Fail"},
    {HostCallback::OnEndPhotoCapture, "Photo Capture Success!!"},
    {HostCallback::OnSuccessStopRecording, "Video Recording Success!!"},
    {HostCallback::OnFailStopRecording, "Video Recording Fail"},
    {HostCallback::OnSuccessCancelRecording, "Video Recording Cancel Success!!"},
    {HostCallback::OnFailCancelRecording, "Video Recording Cancel Fail"},
};

void EditorLog(const std::string& text) { core::LogManager::EventLog("Unity", {text}); }
void EditorErrorLog(const std::string& text) { core::LogManager::EventErrorLog("Unity", {text}); }

/// The size tree of the records that the nodes themselves carry; none if they carry none.
std::optional<shell::QELUpdateSizeResult> TreeOf(const std::vector<shell::NativeNodeInfo>& nodes) {
  shell::QELUpdateSizeResult tree{.resultCode = "200"};
  for (const shell::NativeNodeInfo& node : nodes) {
    for (const shell::QELDataset& package : node.qelList) {
      if (package.pdInfo) tree.infoList.push_back(*package.pdInfo);
    }
  }
  return tree.infoList.empty() ? std::nullopt : std::optional(tree);
}

/// The kinds of content, each with the types that begin with its codes, in the order of the menu's row.
struct Kind {
  const char* title;
  std::vector<std::string_view> codes;
};
// The codes have to be in upper case, as `KindOf` raises a type's code before it compares. The
// order here is also the order of the tabs.
const Kind kKinds[] = {
    {"Animals", {"AN2", "ANB", "GAR"}},
    {"Face", {"FAC", "FAX", "MSK", "AQW", "FVD", "STK", "PVL"}},
    {"Performers", {"4DP", "4DM", "4DS", "PLB"}},
    {"Places", {"VPS", "ARMAP", "FNW"}},
};
constexpr const char* kOtherKind = "More";
constexpr Color kOpenTabColor{1, 1, 1, 0.94f};
constexpr Color kOpenTabLabelColor{0.08f, 0.09f, 0.12f, 1};

/// The title of the kind of a node's type: its code is the part before the first '-'.
std::string KindOf(std::string_view type) {
  // "an2-01" gives "AN2" and so "Animals". A type without a dash is taken whole, because `substr`
  // with `npos` runs to the end: "vps" gives "Places".
  const std::string code = ToUpper(type.substr(0, type.find('-')));
  for (const Kind& kind : kKinds) {
    if (std::ranges::find(kind.codes, code) != kind.codes.end()) return kind.title;
  }
  return kOtherKind;
}

}  // namespace

void UnityUIBridge::Awake() {
  NativeBridge::Awake();
  core::ClaimInstance(Instance, this, core::ClaimPolicy::LastWins);
  // The object's name is copied here and host posts such as `PlayHostVideo` are addressed to it,
  // so the object has to keep this name.
  trailInterface = TrailInterface::Serve(Owner()->Name());
}

void UnityUIBridge::OnDestroy() {
  trailInterface.reset();
  NativeBridge::OnDestroy();
}

void UnityUIBridge::Update() {
  if (Input::GetKeyDown(Key::Escape)) ContentBackButton();
  if (hostVideo) ShowHostVideoFrame();
}

Task UnityUIBridge::DownloadGlobalTextFromQuorvaServer() {
  const std::string version = GlobalTextManager::GetGlobalTextVersion();
  if (!std::filesystem::exists(GlobalTextManager::GetGlobalTextFilePath())) {
    // Empty until an answer comes, then true or false, so a failure ends the wait too. The
    // callbacks share ownership of it and can still write to it if the task is gone.
    const auto succeeded = std::make_shared<std::optional<bool>>();
    BrontalServerController::DownloadGlobalText([succeeded] { *succeeded = true; },
                                                [succeeded] { *succeeded = false; });
    co_await Until([&] { return succeeded->has_value(); });
    // The version is stored only after a successful download, so a failed one is not recorded as
    // present.
    if (**succeeded) GlobalTextManager::SetGlobalTextVersion(version);
  }
  co_await Until([] { return GlobalTextManager::Instance; });
  // Runs whether the file was there, was downloaded or could not be had.
  GlobalTextManager::Instance->Init();
}

void UnityUIBridge::Notify(HostCallback callback, Arguments args) {
  if (const std::string* const message = kPopups.Find(callback)) return ShowPopup(*message);
  // Read only in the cases that call it, since some callbacks are handled without looking at their
  // arguments.
  const auto text = [&] { return args[0].As<std::string>(); };
  switch (callback) {
    case HostCallback::OnUnityIsReady:
      return OnUnityIsReady();
    case HostCallback::OnBaseStreamComplete:
      return OnBaseStreamComplete();
    case HostCallback::OnNodeQELSizeCheckResult:
      return OnNodeQELSizeCheckResult(args[0].As<shell::NodeQelSizeCheckResult>());
    case HostCallback::OnContentEnterStreamComplete:
      CloseHostVideo();
      return ContentQELDownload(text());
    case HostCallback::OnQELDownloadProgress:
      return OnQELDownloadProgress(args);
    case HostCallback::OnQELDownloadSuccess:
      return OnQELDownloadSuccess(text());
    case HostCallback::OnQELDownloadFail:
      return OnQELDownloadFail(text());
    case HostCallback::OnNodeEventSuccess:
      return OnNodeEventSuccess(text());
    case HostCallback::OnContentOutStreamComplete:
      CloseHostVideo();
      // The rows below the first level are the closed content's own; a person would tap them in vain.
      ListChildren(2, nullptr);
      ListChildren(3, nullptr);
      // Cleared before the marking, which works out the lit buttons from this id.
      openNodeId.clear();
      return MarkOpenRows();
    case HostCallback::OnShowNativePopup:
      return ShowPopup("[Error] errorCode: " + text());
    case HostCallback::OnSetNativeUIStatus:
      // Any status other than `ShowAll_UI` hides the menu.
      return MainUI->SetActive(args[0].As<core::ENativeUIStatus>() == core::ENativeUIStatus::ShowAll_UI);
    case HostCallback::OnSetNativeTessikEvent:
      return LogInfo(">> OnSetNativeTessikEvent override : {}", text());
    default:
      return;
  }
}

std::string UnityUIBridge::Ask(HostCallback callback, Arguments args) {
  switch (callback) {
    case HostCallback::OnGetGlobalText:
      return GlobalTextManager::Instance->GetOldText(ToLower(args[0].Or<std::string>()));
    case HostCallback::OnGetSystemLanguage:
      return ToLower(GlobalTextManager::Instance->GetSystemLanguage());
    case HostCallback::OnCheckNodeRelation:
      // The first argument is the loaded node and the second the one asked about. With fewer than
      // two the answer is "n".
      return args.size() > 1 && IsSubNodeOf(args[1].Or<std::string>(), args[0].Or<std::string>()) ? "y" : "n";
    default:
      return "";
  }
}

void UnityUIBridge::OnUnityIsReady() {
  // A server type that was left unset becomes `Develop`; its name is what the base stream is
  // started with.
  if (ForceSettingServerType == core::BrontalServerType::None) {
    ForceSettingServerType = core::BrontalServerType::Develop;
  }
  UnityBaseStreamStart(std::string(EnumName(ForceSettingServerType)));
}

void UnityUIBridge::OnBaseStreamComplete() {
  // The node list has to come first: the provisional size tree and the buttons are both made from
  // it.
  GetContetNodeTree();
  GetMenuTreeQel();
  Create_OneDepthButton();
  DefaultARCameraSpawn("n");
}

void UnityUIBridge::GetContetNodeTree() {
  // Emptied first, so that a second base stream does not double the nodes. Pointers from
  // `FindNode` do not outlive this.
  NodeDataset.clear();
  for (const AssetRef<TextAsset>& json : contentJsons) {
    auto nodes = ParseJson<shell::NativeNodeInfoDataset>(json->Text(), json->Name()).NodeDataset;
    // As a host's node is completed when it comes in: a stream's address is known only where the player runs.
    if (Node::CompleteMetaInfo) {
      for (Node& node : nodes) node.metaInfo = Node::CompleteMetaInfo(node.metaInfo);
    }
    NodeDataset.insert(NodeDataset.end(), nodes.begin(), nodes.end());
    EditorLog(fmt::format("<{0}> NodeTree Count: {1}", json->Name(), nodes.size()));
  }
}

void UnityUIBridge::GetMenuTreeQel() {
  // Without a tree every size check fails, and a tap on the menu would do nothing until the server answers.
  auto& current = shell::OrvantBrowserManager::Instance->QelSizeNodeTree;
  if (!current) current = TreeOf(NodeDataset);

  const auto store = [](const std::string& json) {
    const auto tree = ParseJson<shell::NodeQELUpdateSizeDataset>(json, "menuTreeQel");
    // The server's tree replaces the provisional one whenever it arrives.
    shell::OrvantBrowserManager::Instance->QelSizeNodeTree = tree.result;
    EditorLog("Menu Tree API Success");
  };
  BrontalServerController::MenuTreeQel(store, &EditorErrorLog);
}

const shell::NativeNodeInfo* UnityUIBridge::FindNode(Text nodeId) const {
  // With a repeated id the first node wins. The pointer leads into `NodeDataset`, so use it at
  // once and keep the id instead.
  const auto node = std::ranges::find(NodeDataset, nodeId, &Node::id);
  return node == NodeDataset.end() ? nullptr : &*node;
}

int UnityUIBridge::LevelOf(const Node& node) const {
  // A sub-node carries a marker as its depth and not its level, so its level is its parent's plus
  // one: under a parent of depth 2 it is 3. If the parent is not in the list, the marker itself is
  // returned. Parent ids must not form a loop, or the recursion would not end.
  if (node.depth != Node::kSubNodeDepth) return node.depth;
  const Node* const parent = FindNode(node.parentId);
  return parent ? LevelOf(*parent) + 1 : node.depth;
}

bool UnityUIBridge::IsSubNodeOf(Text nodeId, Text loadedId) const {
  const Node* const node = FindNode(nodeId);
  return node && node->depth == Node::kSubNodeDepth && node->parentId == loadedId;
}

bool UnityUIBridge::IsRecentOrItsChild(Text nodeId) const {
  const Node* const node = FindNode(nodeId);
  // Covers the chosen node and its direct children, but no deeper level.
  return node && (nodeId == RecentUINodeId || node->parentId == RecentUINodeId);
}

void UnityUIBridge::Choose(Text nodeId) {
  // Set before the check starts, because the callbacks that follow compare their node with it.
  RecentUINodeId = nodeId;
  ContentQELSizeCheck(RecentUINodeId);
}

void UnityUIBridge::ContentQELSizeCheck(Text nodeId) {
  const Node* const node = FindNode(nodeId);
  if (!node) return;
  // Takes away the progress of an earlier download before a new choice begins.
  QELPopup->Owner()->SetActive(false);
  QuorvaARManager::Instance->ARContent_QELSizeCheck({{{.id = node->id, .qelList = node->qelList, .type = node->type}}});
}

void UnityUIBridge::ContentNodeSelect(Text nodeId) {
  if (const Node* const node = FindNode(nodeId)) QuorvaARManager::Instance->ARContent_NodeSelect(*node);
}

void UnityUIBridge::ContentQELDownload(Text nodeId) {
  if (const Node* const node = FindNode(nodeId)) QuorvaARManager::Instance->ARContent_QELDownload(*node);
}

void UnityUIBridge::ContentNodeEventSelect(Text nodeId) {
  if (const Node* const node = FindNode(nodeId)) QuorvaARManager::Instance->ARContent_NodeEventSelect(*node);
}

void UnityUIBridge::OnNodeQELSizeCheckResult(const shell::NodeQelSizeCheckResult& result) {
  // Only the first entry is read, as `ContentQELSizeCheck` asks about one node at a time. A failed
  // check ends the chain here.
  if (ToLower(result.isSuccess) == "y" && !result.nodeInfoList.empty())
    ContentNodeSelect(result.nodeInfoList[0].nodeId);
}

void UnityUIBridge::OnQELDownloadProgress(Arguments args) {
  // The node's id is at 0, the total at 2, the finished part at 3, the current item's size at 4
  // and its fraction at 5. Shorter lists are dropped, as is progress for a node other than the
  // chosen one or its children.
  if (args.size() < 6 || !IsRecentOrItsChild(args[0].As<std::string>())) return;
  const auto total = args[2].As<double>(), finished = args[3].As<double>(), current = args[4].As<double>();
  const auto progress = args[5].As<float>();
  QELPopup->Owner()->SetActive(true);
  // Three significant digits: 12.345 shows as "12.3 - size".
  QELPopup->Child(0)->GetComponent<quorva::Text>()->SetText(fmt::format("{0:.3g} - size", total));
  // With a total of 200, 50 finished and a current item of 100 at 0.5, the bar stands at (50 + 50)
  // / 200 = 0.5. A total of zero shows the item's own fraction, which avoids a division by zero.
  QELPopup->Child(2)->GetComponent<UiImage>()->fillAmount =
      Clamp01(total > 0 ? static_cast<float>((finished + current * progress) / total) : progress);
}

void UnityUIBridge::OnQELDownloadSuccess(Text nodeId) {
  const Node* const node = FindNode(nodeId);
  if (!node) return;
  if (nodeId == RecentUINodeId) QELPopup->Owner()->SetActive(false);
  // A first-level node fills the second row with its children and empties the third. A
  // second-level node empties only the third, which its event fills later, and a third-level node
  // leaves both rows as they are.
  if (LevelOf(*node) == 1) ListChildren(2, node);
  if (LevelOf(*node) != 3) ListChildren(3, nullptr);
  // Its content is the one that opens now.
  openNodeId = nodeId;
  // Needed after the listing, because the new buttons were marked while `openNodeId` still held
  // the previous node.
  MarkOpenRows();

  const auto defaultChild = std::ranges::find_if(
      NodeDataset, [&](const Node& child) { return child.parentId == nodeId && ToLower(child.isLoadDefault) == "y"; });
  // A node marked "n" gives way to its first child marked "y": that child goes through the whole
  // chain from the size check, and the node's own event is not sent. Without such a child the node
  // sends its own event.
  if (ToLower(node->isLoadDefault) == "n" && defaultChild != NodeDataset.end()) return Choose(defaultChild->id);
  ContentNodeEventSelect(nodeId);
}

void UnityUIBridge::OnQELDownloadFail(Text nodeId) {
  ShowPopup("[Error] QEL Download Fail");
  if (IsRecentOrItsChild(nodeId)) QELPopup->Owner()->SetActive(false);
}

void UnityUIBridge::OnNodeEventSuccess(Text nodeId) {
  // Lists the children of the node chosen last, which need not be the node of this event.
  // `ListChildren` checks the level, so if a first-level node was chosen, its second-level
  // children do not land in the third row.
  if (const Node* const node = FindNode(nodeId); node && LevelOf(*node) != 3) ListChildren(3, FindNode(RecentUINodeId));
}

Ref<SceneObject> UnityUIBridge::CreateButton(const std::string& title, Ref<Transform> parent,
                                             std::function<void()> onClick) {
  const Ref<SceneObject> button = Instantiate(ContentButton_Prefab, parent);
  button->GetComponent<Button>()->onClick.Connect(this, std::move(onClick));
  // The prefab's first child has to carry the label; `MarkOpen` relies on this too.
  button->GetTransform()->Child(0)->GetComponent<quorva::Text>()->SetText(title);
  return button;
}

Ref<SceneObject> UnityUIBridge::CreateButton(const Node& node, Ref<Transform> parent) {
  // The id is copied into the handler, as the node may be gone after the list is read again.
  const Ref<SceneObject> button = CreateButton(node.title, parent, [this, id = node.id] { Choose(id); });
  // `MarkOpenRows` reads the id back from this name to tell which node a button stands for.
  button->SetName(node.id);
  MarkOpen(button, IsOpen(node.id));
  return button;
}

bool UnityUIBridge::IsOpen(Text nodeId) const {
  // Walks from the open node up through its parents, so the whole path is lit: with C open under B
  // under A, all three count as open. The walk ends at a parent id that is not in the list.
  for (const Node* node = FindNode(openNodeId); node; node = FindNode(node->parentId)) {
    if (node->id == nodeId) return true;
  }
  return false;
}

void UnityUIBridge::MarkOpenRows() {
  for (const Buttons* row : {&m_OneDepthBtns, &m_TwoDepthBtns, &m_ThreeDepthBtns}) {
    for (const Ref<SceneObject> button : *row) MarkOpen(button, IsOpen(button->Name()));
  }
}

void UnityUIBridge::ScrollToStart(Ref<Transform> level) {
  const Ref<ScrollRect> scroll = level->GetComponent<ScrollRect>();
  // A row without a scroll area is left alone.
  if (scroll && scroll->content) scroll->SetNormalizedPosition(kHorizontal, 0);
}

void UnityUIBridge::Create_OneDepthButton() {
  // The exchange empties the member first, so it does not hold buttons that are being destroyed.
  for (const Ref<SceneObject> button : std::exchange(m_KindBtns, {})) Destroy(button);
  std::vector<std::string> kinds;
  for (const Kind& kind : kKinds) kinds.emplace_back(kind.title);
  kinds.emplace_back(kOtherKind);
  // Drops each kind that has no first-level node, so no tab opens an empty list.
  std::erase_if(kinds, [&](const std::string& kind) {
    return std::ranges::none_of(NodeDataset,
                                [&](const Node& node) { return node.depth == 1 && KindOf(node.type) == kind; });
  });
  for (const std::string& kind : kinds) {
    m_KindBtns.push_back(CreateButton(kind, KindsParent, [this, kind] { ListKind(kind); }));
    m_KindBtns.back()->SetName(kind);
  }
  // A single tab offers no choice, so the row of kinds is hidden for one kind or none.
  Kinds->Owner()->SetActive(kinds.size() > 1);
  ListKind(kinds.empty() ? "" : kinds.front());
}

void UnityUIBridge::ListKind(const std::string& kind) {
  for (const Ref<SceneObject> button : m_KindBtns) MarkOpen(button, button->Name() == kind);
  for (const Ref<SceneObject> button : std::exchange(m_OneDepthBtns, {})) Destroy(button);
  for (const Node& node : NodeDataset) {
    // With fewer than two tabs the kind is not compared and every first-level node is listed.
    if (node.depth == 1 && (m_KindBtns.size() < 2 || KindOf(node.type) == kind)) {
      m_OneDepthBtns.push_back(CreateButton(node, OneDepthParent));
    }
  }
  // A new list starts at its beginning, not where the last one was dragged to.
  ScrollToStart(OneDepth);
}

void UnityUIBridge::MarkOpen(Ref<SceneObject> tab, bool open) const {
  // The open tab is the light one, as the other rows are dark.
  const Ref<SceneObject> closed = ContentButton_Prefab->Root();
  const auto label = [](Ref<SceneObject> button) {
    return button->GetTransform()->Child(0)->GetComponent<quorva::Text>();
  };
  tab->GetComponent<UiImage>()->color = open ? kOpenTabColor : closed->GetComponent<UiImage>()->color;
  label(tab)->color = open ? kOpenTabLabelColor : label(closed)->color;
}

void UnityUIBridge::ListChildren(int depth, const Node* parent) {
  Buttons& buttons = depth == 2 ? m_TwoDepthBtns : m_ThreeDepthBtns;
  for (const Ref<SceneObject> button : std::exchange(buttons, {})) Destroy(button);
  for (const Node& node : NodeDataset) {
    // A null parent skips every node, so such a call empties the row and the code below hides it.
    if (!parent || LevelOf(node) != depth || node.parentId != parent->id) continue;
    buttons.push_back(CreateButton(node, depth == 2 ? TwoDepthParent : ThreeDepthParent));
  }
  (depth == 2 ? TwoDepth : ThreeDepth)->Owner()->SetActive(!buttons.empty());
  ScrollToStart(depth == 2 ? TwoDepth : ThreeDepth);
}

void UnityUIBridge::ShowPopup(Text message) {
  // The popup is used again for each message; without this, one tap would also run the handlers of
  // earlier messages and confirm more than once.
  PopupButton->onClick.Clear();
  PopupButton->onClick.Connect(this, [this] {
    Popup->SetActive(false);
    NativePopupConfirm();
  });
  PopupText->SetText(message);
  Popup->SetActive(true);
}

void UnityUIBridge::PlayHostVideo(Text path) {
  if (!HostVideoScreen) return EditorErrorLog("No screen for the video " + path);
  // An earlier video is closed first, so at most one player is on the screen object.
  CloseHostVideo();
  HostVideoScreen->SetActive(true);
  hostVideo = HostVideoScreen->AddComponent<VideoPlayer>();
  // In this mode the player draws nothing itself; `ShowHostVideoFrame` takes its texture to the
  // picture each frame.
  hostVideo->renderMode = VideoRenderMode::APIOnly;
  hostVideo->url = path;
  hostVideo->Play();
}

void UnityUIBridge::CloseHostVideo() {
  if (!hostVideo) return;
  // Nulls the member as the player goes, so that `Update` stops asking it for frames and a second
  // close does nothing.
  Destroy(std::exchange(hostVideo, nullptr));
  // The picture must not go on showing the texture of a player that is gone.
  HostVideoPicture->texture = {};
  HostVideoScreen->SetActive(false);
}

void UnityUIBridge::ShowHostVideoFrame() {
  HostVideoPicture->texture = hostVideo->GetTexture();
  // Leaves the ratio alone while the height is still zero, which would be a division by zero. A
  // video of 1920 by 1080 gives about 1.78.
  if (hostVideo->Height() > 0) {
    HostVideoFrame->aspectRatio = static_cast<float>(hostVideo->Width()) / static_cast<float>(hostVideo->Height());
  }
}

void UnityUIBridge::VideoRecordingToggle() {
  // The exchange flips the flag and returns its old value, so a tap while it is false starts a
  // recording and the next one stops it.
  std::exchange(isRecording, !isRecording) ? StopRecording() : StartRecording("1");
}

void UnityUIBridge::ARCameraActivateToggle() {
  // Works the same way: the old value decides, so a tap while the camera counts as on pauses it.
  std::exchange(isOn, !isOn) ? ContentARCameraPause() : ContentARCameraStart();
}

}  // namespace quorva::hosttest
