/*
 * Applies the authored display settings once at the start, then handles the escape key and the
 * frame-rate label each frame; separate functions store the chosen server by name.
 */
#include "shell/app_ui/app_core_control.h"

#include "core/logging/dev_tool.h"
#include "platform/assets/resources.h"
#include "platform/assets/template.h"
#include "platform/host/application.h"
#include "platform/input/input.h"
#include "platform/render/window.h"
#include "platform/scene/scene.h"
#include "platform/storage/settings.h"
#include "platform/ui/text.h"

namespace quorva::shell {

void AppCoreControl::Start() {
  Application::Current().runInBackground = !pauseOnFocusLoss;
  Time::SetTargetFrameRate(frameRateLimit);
  Window::SetVSyncCount(enableVsync ? 1 : 0);
  Window::SetMaxQueuedFrames(maxQueuedFrames);
  smoothFrameTime_ = Time::UnscaledDelta();
  if (showFps)
    fpsLabel_ =
        Instantiate(Resources::Require<Template>("shell/fps_label"), GetTransform())->GetComponentInChildren<Text>();
}

void AppCoreControl::Update() {
  constexpr float kSmoothing = 0.2f;
  // Comes before the label check, so the key works without a label.
  if (Input::GetKeyDown(Key::Escape)) Scene::Current().RequestQuit();
  if (!fpsLabel_) return;
  // Each frame moves the average a fifth of the way: from 0.010 s, a 0.020 s frame gives 0.012 s,
  // shown as 83.
  smoothFrameTime_ = Lerp(smoothFrameTime_, Time::UnscaledDelta(), kSmoothing);
  fpsLabel_->text = fmt::format("~{} fps", RoundToInt(1 / smoothFrameTime_));
}

void AppPlayerPrefsManager::SetQuorvaServer(core::BrontalServerType type) {
  core::DevTool::SystemLog("QuorvaServer", "Set Server Type: {}", EnumName(type));
  // Stored as text, so renaming an enumerator leaves older stored choices unmatched.
  Settings::SetString(AppPlayerPrefsManager::ServerTypeKey, EnumName(type));
}

std::string AppPlayerPrefsManager::GetQuorvaServer() {
  return Settings::GetString(AppPlayerPrefsManager::ServerTypeKey, "Product");
}

}  // namespace quorva::shell
