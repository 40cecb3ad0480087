#include "shell/flow/content_load_manager.h"

#include "ar/session/ar_camera_manager.h"
#include "core/bus/native_channel.h"
#include "core/logging/dev_tool.h"
#include "core/ui/native_popup.h"
#include "platform/assets/resources.h"
#include "platform/base/memory.h"

namespace quorva::shell {

Task ContentLoadManager::ContentEnterAsync(AssetRef<AppContentProperty> content, OnFail onFail) {
  LogInfo(">> ContentEnterAsync!");
  co_await Load_Content(content->m_ContentKey, ContentParent, onFail);
}

Task ContentLoadManager::ContentOutAsync() {
  co_await Unload_Content();
  co_await EndOfFrame();
  Resources::UnloadUnused();
  // What the content freed lies in the allocator's arenas among blocks still in use, and stays resident until a later
  // content happens to reuse it, so the next content's peak sits on this one's; so do the pages of code and
  // constants that it ran and read, the shader compiler's above all. Both go back to the system.
  ReleaseUnusedMemory();
}

// The record is read at once, so there is no frame to wait for it: the template is made in the step that asks for it
// and has its first frame in the next one, where the enter stream looks for it to be ready.
Task ContentLoadManager::Load_Content(std::string key, Ref<Transform> parent, OnFail onFail) {
  std::string failure = "asset null";
  if (const auto record = Resources::Load<AppContentAssetBundle>(fmt::format("content/{0}_{1}", key, "android"))) {
    m_CurrentAssetBundle = record;
    const bool loaded = record->Load_MainContent(parent);
    LogInfo(">> isLoadSuccess : {}", loaded ? "True" : "False");
    if (loaded) co_return;
    failure = "Content AssetBundle Load Fail - contentType: " + key;
  }
  core::DevTool::SystemErrorLog("ContentManager", failure);
  onFail(failure);
}

Task ContentLoadManager::Unload_Content() {
  for (int i = 0; ContentParent && i < ContentParent->ChildCount(); ++i) {
    const Ref<SceneObject> child = ContentParent->Child(i)->Owner();
    child->SetActive(false);
    Destroy(child);
  }
  co_await EndOfFrame();
  m_CurrentAssetBundle = nullptr;
}

Task ContentLoadManager::LoadAsync_ARSetting(AssetRef<ar::ARSessionConfigProperty> settings,
                                             Shared<core::PhotographyConfig> photoConfig) {
  const OnFail showPopup = [](const std::string&) { core::ShowNativePopup("2000"); };
  if (!settings) {
    core::DevTool::SystemErrorLog("ContentManager", "ARSessionConfig is null");
    co_return showPopup("SessionConfig is null");
  }
  co_await m_ArCameraManager->Restart_ARSessionStream(settings, photoConfig, showPopup);
}

Task ContentLoadManager::LoadAsync_DefaultARSetting(bool isFront, OnFail onFail) {
  const AssetRef<AppContentProperty> defaults = DefaultContentProperty();
  auto settings =
      defaults->GetARSessionConfig(isFront ? ar::EDeviceCameraDir::FrontFacing : ar::EDeviceCameraDir::BackFacing);
  if (!settings) {
    core::DevTool::SystemErrorLog("ContentLoadManager", "sessionConfig is null");
    settings = defaults->BaseARSessionConfig();
  }
  if (!settings) co_return onFail("sessionConfig is null");
  co_await m_ArCameraManager->Restart_ARSessionStream(settings, defaults->PhotographyConfig, onFail);
}

}  // namespace quorva::shell
