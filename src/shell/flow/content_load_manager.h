#pragma once

#include <string>

#include "platform/base/signal.h"
#include "platform/scene/behaviour.h"
#include "shell/flow/app_content_property.h"

namespace quorva::ar {
class ARCameraManager;
}

namespace quorva::shell {

/// Does the loading for the content flow: the AR session for a content, and the content's template.
/// Each task ends normally, having told `onFail` of any failure.
/// The content's template is copied under `ContentParent`, whose children are the content until the unload
/// destroys them; the template's asset is kept as long as its content runs.
class ContentLoadManager final : public Behaviour {
 public:
  using OnFail = Callback<void(const std::string& message)>;

  /// Raised on the first frame and on quitting, for content that keeps streamed videos on the device.
  static inline Signal<> ClearStreamingVideos;

  Task ContentEnterAsync(AssetRef<AppContentProperty> content, OnFail onFail);
  Task ContentOutAsync();
  Task Load_Content(std::string key, Ref<Transform> parent, OnFail onFail);
  Task Unload_Content();
  bool HasContent() const { return ContentParent && ContentParent->ChildCount() > 0; }

  /// A failure shows popup "2000".
  Task LoadAsync_ARSetting(AssetRef<ar::ARSessionConfigProperty> settings, Shared<core::PhotographyConfig> photoConfig);

  /// The session for when no content runs.
  Task LoadAsync_DefaultARSetting(bool isFront, OnFail onFail);

  const AssetRef<AppContentProperty>& DefaultContentProperty() const { return DefaultContentProperty_Android; }
  Ref<ar::ARCameraManager> ArCameraMgr() const { return m_ArCameraManager; }

  Ref<Transform> ContentParent;

 private:
  void Start() override { ClearStreamingVideos.Emit(); }
  void OnApplicationQuit() override { ClearStreamingVideos.Emit(); }

  AssetRef<AppContentProperty> DefaultContentProperty_Android;
  AssetRef<AppContentProperty> DefaultContentProperty_iOS;
  Ref<ar::ARCameraManager> m_ArCameraManager;
  AssetRef<AppContentAssetBundle> m_CurrentAssetBundle;

  QUORVA_DESCRIBE(ContentLoadManager, Behaviour,
                  Fields(ContentParent, DefaultContentProperty_Android, DefaultContentProperty_iOS, m_ArCameraManager));
};

/// Where a content's template may carry photographing steps of its own; each takes a frame.
class ContentPhotographyData final : public Component {
 public:
  Task Load_PhotographySetting() { co_await NextFrame(); }
  Task Unload_PhotographySetting() { co_await NextFrame(); }

  QUORVA_DESCRIBE(ContentPhotographyData, Component);
};

}  // namespace quorva::shell
