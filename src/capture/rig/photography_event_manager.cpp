/*
 * Receives the capture requests, checks and converts their arguments, and passes them to the rig's
 * parts. A camera change stores the content's render settings first and then rebuilds the chain,
 * which reads them back through RenderSettings. For a capture the interface is hidden before the
 * rig is called, and the outcome messages, which this class also subscribes to, bring it back.
 * IsPhotographyEnable keeps repeated enable and disable requests from rebuilding or detaching
 * twice.
 */
#include "capture/rig/photography_event_manager.h"

#include "capture/announce.h"
#include "capture/media/utility.h"
#include "capture/rig/camera_custom_render.h"
#include "core/logging/dev_tool.h"
#include "platform/base/text.h"
#include "platform/tween/shortcuts.h"

namespace quorva::capture {
namespace {

namespace DevTool = core::DevTool;

constexpr std::string_view kSwitchCategory = "FunctionManagerForPhotographing";
constexpr int kDefaultKeyFrameInterval = 3;
constexpr float kUncoverSeconds = 0.3f;

Ref<Camera> CurrentARCamera() {
  return core::MessageCustomer_Base::SendUniqueEventMessage<Ref<Camera>>(core::C_ARCamera::Req_U_ARCamera);
}

// Only a difference in these three settings calls for a rebuild.
bool NeedsOtherChain(const core::PhotographyConfig& a, const core::PhotographyConfig& b) {
  return a.RDFormat != b.RDFormat || a.MaxRecordingTime != b.MaxRecordingTime || a.Depth != b.Depth;
}

// Case and outer blanks do not matter: " high " gives High. An unknown name fails, so the quality
// in force stays as it was.
EVideoResolutionQuality ParseQuality(std::string_view name) {
  for (const auto quality : EnumValues<EVideoResolutionQuality>()) {
    if (EqualsIgnoringCase(Trim(name), EnumName(quality))) return quality;
  }
  Fail("\"{}\" is no video quality", name);
}

// A missing, null or empty argument gives the default of 3, and "5" gives 5. Text that is no
// number fails.
int ParseKeyFrameInterval(Arguments args) {
  const std::string text = args.empty() || args[0].IsNull() ? "" : args[0].As<std::string>();
  const std::optional<int> interval = text.empty() ? kDefaultKeyFrameInterval : ParseNumber<int>(text);
  if (!interval) Fail("\"{}\" is no key-frame interval", text);
  return *interval;
}

}  // namespace

void PhotographyEventManager::OnEnable() {
  // The black cover is put up in full at once, before the base class does its part, so a fade
  // begun from there is not overwritten.
  TweenAlpha(BlackScreen, 1, 0).Complete();
  QuorvaARBehavior::OnEnable();
}

void PhotographyEventManager::SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) {
  using enum C_Photography;
  using Self = PhotographyEventManager;
  const auto on = [&](auto event, auto handler) { customer.Subscription_EventMessage(event, this, handler); };
  on(core::C_ARCamera::Cb_ARCameraChangeEnd, &Self::ChangeARCamera);
  on(Req_ChangeVideoQuality, &Self::ChangeVideoQuality);
  on(Req_PhotoCapture, &Self::PhotoCapture);
  on(Req_StartRecording, &Self::StartRecording);
  on(Req_StopRecording, &Self::StopRecording);
  on(Req_CancelRecording, &Self::CancelRecording);
  on(Req_SetFullScreen, &Self::SetFullScreen);
  on(Req_SetSquareScreen, &Self::SetSquareScreen);
  on(Req_GetQuorvaFolderPath, &Self::GetQuorvaFolderPath);
  on(Req_DeleteAllMediaFiles, &Self::DeleteAllMediaFiles);
  on(Req_SetContentUIParent, &Self::SetContentUIParent);
  on(Req_DestoryContentUIParent, &Self::DestroyContentUIParent);
  on(Req_EnablePhotography, &Self::EnablePhotographyManager);
  on(Req_DisablePhotography, &Self::DisablePhotographyManager);
  on(Req_AddNewSubCamera, &Self::AddSubCamera);
  on(Cb_EndPhotoCapture, &Self::PhotoEnded);
  // However a recording ends, the interface has to return, so the three outcomes share one
  // handler.
  for (const auto outcome : {Cb_SuccessStopRecording, Cb_SuccessCancelRecording, Cb_FailStopRecording}) {
    on(outcome, &Self::UIElementShow);
  }
  on(Cb_SetStickerFrame, &Self::SetStickerFrameTexture);
  on(Cb_ClearStickerFrame, &Self::ClearStickerFrame);
}

// Expects the camera, the shared settings and a flag that forces the rebuild even when the
// settings match. The settings are copied, so later changes by the sender have no effect here.
void PhotographyEventManager::ChangeARCamera(Arguments args) {
  const auto camera = args[0].As<Ref<Camera>>();
  const core::PhotographyConfig config = *args[1].As<Shared<core::PhotographyConfig>>();
  if (!args.Flag(2) && !NeedsOtherChain(config, renderSettings_)) return;

  // Must come before the call on the rig, which takes the texture format from these settings.
  renderSettings_ = config;
  IsPhotographyEnable = true;
  photographingMgr->ChangeARCamera(camera);
  TweenAlpha(BlackScreen, 0, kUncoverSeconds);
  DevTool::SystemProcessLog("PhotographyEventManager", "ReCreated RT Setting - RDFormat:{}", EnumName(config.RDFormat));
}

void PhotographyEventManager::EnablePhotographyManager() {
  // Only the step from off to on rebuilds the chain; a repeated request is just logged. There may
  // be no AR camera yet, which ChangeARCamera allows.
  if (!std::exchange(IsPhotographyEnable, true)) {
    photographingMgr->ChangeARCamera(CurrentARCamera());
    PhotographyCanvas->alpha = 1;
  }
  DevTool::SystemLog(kSwitchCategory, "PhotographyManager Enable");
}

void PhotographyEventManager::DisablePhotographyManager() {
  if (IsPhotographyEnable) {
    const Ref<Camera> camera = CurrentARCamera();
    // The flag is still set at this point, so the request can be repeated once there is a camera.
    if (!camera) return;
    IsPhotographyEnable = false;
    PhotographyCanvas->alpha = 0;
    // The camera lets go of the texture before its memory is released, so it does not go on
    // drawing into it.
    if (const auto detached = std::exchange(camera->targetTexture, nullptr)) detached->Release();
  }
  DevTool::SystemLog(kSwitchCategory, "PhotographyManager Disable");
}

void PhotographyEventManager::AddSubCamera(Arguments args) {
  if (args.empty()) return DevTool::SystemErrorLog("PhotographyManager", "Subcameras is null");
  // An argument of another type gives an empty handle here instead of failing, and is logged
  // below.
  const auto camera = args[0].Or<Ref<Camera>>();
  if (!camera) return DevTool::SystemErrorLog("PhotographyManager", "camera convert fail");

  // At once: at the frame's end the old hook would clear the target that the new one has set.
  DestroyImmediate(camera->GetComponent<CameraCustomRender>());
  // The camera gets the texture in use now. If the screen's size changes, FollowScreen finds it by
  // that target and moves it to the new one.
  camera->AddComponent<CameraCustomRender>()->PostRenderCameraInit(camera, photographingMgr->RT());
}

void PhotographyEventManager::ChangeVideoQuality(Arguments args) {
  // The rig works out the video size when a capture starts, so a running recording keeps its own.
  photographingMgr->On_ChangeResolutionQuality(ParseQuality(args[0].As<std::string>()));
}

void PhotographyEventManager::PhotoCapture() {
  Announce(C_Photography::Cb_UIElementHide);
  photographingMgr->PhotoCapture();
}

void PhotographyEventManager::StartRecording(Arguments args) {
  // Parsed before the interface is hidden: if the text is bad, this fails with the interface still
  // in view.
  const int keyFrameInterval = ParseKeyFrameInterval(args);
  Announce(C_Photography::Cb_UIElementHide);
  photographingMgr->Start_Recording(keyFrameInterval);
}

void PhotographyEventManager::UIElementShow() { Announce(C_Photography::Cb_UIElementShow); }

void PhotographyEventManager::PhotoEnded() {
  // A photo taken during a recording leaves the interface hidden: the recording's end brings it back.
  if (!photographingMgr->isRecording()) UIElementShow();
}

void PhotographyEventManager::SetFullScreen() {
  // Taking the button's path also sends Cb_EndResolutionChange, which SetResolutionMode alone does
  // not.
  photographingResolutionController->OnResolutionBtnClick(core::CameraResolutionMode::FullScreen);
}

void PhotographyEventManager::SetSquareScreen() {
  photographingResolutionController->OnResolutionBtnClick(core::CameraResolutionMode::Square);
}

void PhotographyEventManager::GetQuorvaFolderPath() {
  // The folder is made if it is missing, so the announced path exists.
  Announce(C_Photography::Cb_GetQuorvaFolderPath, Utility::GetPublicGalleryPath(true).string());
}

void PhotographyEventManager::DeleteAllMediaFiles() { Utility::DeleteAllMediaFiles(); }

void PhotographyEventManager::SetContentUIParent(Arguments args) {
  inCreasePhotographingUIContent->SetUIContentsParent(args[0].As<std::vector<Ref<SceneObject>>>());
}

void PhotographyEventManager::SetStickerFrameTexture(Arguments args) {
  // An argument that is no sprite counts as none: the image is emptied, but not hidden.
  frameStickerController->SetFrameStickerImage(args[0].Or<AssetRef<Sprite>>());
}

}  // namespace quorva::capture
