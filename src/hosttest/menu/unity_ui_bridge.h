#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/logging/server_type.h"
#include "platform/assets/template.h"
#include "platform/assets/text_asset.h"
#include "platform/ui/button.h"
#include "platform/ui/fitters.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "platform/video/video_player.h"
#include "shell/bridge/native_bridge.h"
#include "shell/nodes/native_node_info.h"

namespace quorva::hosttest {

/// Plays the host inside the app, with a menu of up to three levels below a row of kinds of content: a kind lists its
/// first-level nodes, each node's kind following from its type. With one kind only, that row stays hidden. A sub node
/// (of depth 5) is listed on the level below its parent's, and is a sub node of its parent when that is loaded. A
/// tapped node is sized, entered, downloaded and loaded, each step on the answer to the one before. Its four node calls
/// take a node's id in place of JSON, and do nothing for one that is not in the menu.
/// While it lives it also plays the host's side of the trail's bridge (`TrailInterface`).
class UnityUIBridge final : public shell::NativeBridge {
 public:
  static inline Ref<UnityUIBridge> Instance;

  void ContentQELSizeCheck(Text nodeId) override;
  void ContentNodeSelect(Text nodeId) override;
  void ContentQELDownload(Text nodeId) override;
  void ContentNodeEventSelect(Text nodeId) override;

  // For the menu's buttons.
  void UnityContentUnload() { ContentUnload(""); }
  void VideoRecordingToggle();
  void ARCameraActivateToggle();
  void ARCameraDirToggle() { ContentSetARCameraDirectionToggle(); }

  /// Its button also confirms the shell's last popup.
  void ShowPopup(Text message);

  /// Plays a video file once on the host's own screen, over the camera and under the bar, as a host does with the
  /// video that a trail scene hands it. Its last picture stays until a content enters or leaves.
  void PlayHostVideo(Text path);
  void CloseHostVideo();

 private:
  using Node = shell::NativeNodeInfo;
  using Buttons = std::vector<Ref<SceneObject>>;

  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override { StartTask(DownloadGlobalTextFromQuorvaServer()); }
  void Update() override;
  void ShowHostVideoFrame();
  Task DownloadGlobalTextFromQuorvaServer();

  void Notify(shell::HostCallback callback, Arguments args) override;
  std::string Ask(shell::HostCallback callback, Arguments args) override;

  void OnUnityIsReady();
  void OnBaseStreamComplete();
  void OnNodeQELSizeCheckResult(const shell::NodeQelSizeCheckResult& result);
  void OnQELDownloadProgress(Arguments args);
  void OnQELDownloadSuccess(Text nodeId);
  void OnQELDownloadFail(Text nodeId);
  void OnNodeEventSuccess(Text nodeId);

  void GetContetNodeTree();
  void GetMenuTreeQel();
  /// Null if there is none.
  const Node* FindNode(Text nodeId) const;
  bool IsRecentOrItsChild(Text nodeId) const;
  /// The menu's level that lists the node.
  int LevelOf(const Node& node) const;
  bool IsSubNodeOf(Text nodeId, Text loadedId) const;
  void Choose(Text nodeId);

  Ref<SceneObject> CreateButton(const std::string& title, Ref<Transform> parent, std::function<void()> onClick);
  Ref<SceneObject> CreateButton(const Node& node, Ref<Transform> parent);
  void Create_OneDepthButton();
  /// Lists the first-level nodes of one kind; the levels below stay as they are.
  void ListKind(const std::string& kind);
  /// Shows whether a kind's tab is the one listed, or a node's button that of the open content or of its parent.
  void MarkOpen(Ref<SceneObject> tab, bool open) const;
  /// Whether the node is the open content's, or one of its parents.
  bool IsOpen(Text nodeId) const;
  /// Marks the buttons of the rows, each named after its node, after the open content has changed.
  void MarkOpenRows();
  /// Shows the start of a level's row.
  static void ScrollToStart(Ref<Transform> level);
  /// Replaces the buttons of level 2 or 3 by those of a node's children; the level shows only if it has any.
  void ListChildren(int depth, const Node* parent);

  AssetRef<Template> ContentButton_Prefab;  ///< Its first child is the label.
  std::vector<AssetRef<TextAsset>> contentJsons;
  core::BrontalServerType ForceSettingServerType = core::BrontalServerType::Develop;
  Ref<SceneObject> MainUI;
  Ref<SceneObject> Popup;
  Ref<Button> PopupButton;
  Ref<quorva::Text> PopupText;
  Ref<Transform> QELPopup;  ///< Child 0 is a text, and child 2 an image that fills.
  Ref<Transform> Kinds, KindsParent;
  Ref<Transform> OneDepth, TwoDepth, ThreeDepth;
  Ref<Transform> OneDepthParent, TwoDepthParent, ThreeDepthParent;
  Ref<SceneObject> HostVideoScreen;  ///< Shown only while a video plays on it.
  Ref<RawImage> HostVideoPicture;
  Ref<AspectRatioFitter> HostVideoFrame;  ///< Keeps the picture in the video's proportion.

  std::vector<Node> NodeDataset;
  Buttons m_KindBtns, m_OneDepthBtns, m_TwoDepthBtns, m_ThreeDepthBtns;
  std::string RecentUINodeId;
  std::string openNodeId;  ///< The node of the content that is open, or none.
  bool isRecording = false;
  bool isOn = true;
  Ref<VideoPlayer> hostVideo;            ///< Made on the screen for each video, and destroyed when it closes.
  std::shared_ptr<void> trailInterface;  ///< Serves the trail's host class until this host goes.

  QUORVA_DESCRIBE(UnityUIBridge, shell::NativeBridge,
                  Fields(ContentButton_Prefab, contentJsons, ForceSettingServerType, MainUI, Popup, PopupButton,
                         PopupText, QELPopup, Kinds, KindsParent, OneDepth, TwoDepth, ThreeDepth, OneDepthParent,
                         TwoDepthParent, ThreeDepthParent, HostVideoScreen, HostVideoPicture, HostVideoFrame),
                  Methods(UnityContentUnload, VideoRecordingToggle, ARCameraActivateToggle, ARCameraDirToggle,
                          ShowPopup, PlayHostVideo, CloseHostVideo));
};

/// Marks the root of the in-app interface.
class UnityUIController final : public Component {
  QUORVA_DESCRIBE(UnityUIController, Component);
};

}  // namespace quorva::hosttest
