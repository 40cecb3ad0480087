/*
 * Carries a video node from its URL to a playing performer, and reports progress, success and
 * failure to the host over the bus. Node data fills a map of paths and a selected key; a content
 * start stores a spawn action, which is handed to the preview's removal or run from outside. The
 * first spawn builds and opens a performer, while a later one announces the change and waits for
 * Cb_VideoPlay to close and reopen it. A stream opens asynchronously, so whatever must follow an
 * open is passed along as a completion.
 */
#include "content/volumetric/flow/video_behavior.h"

#include "ar/session/ar_camera_manager.h"
#include "content/volumetric/flow/performer_placement.h"
#include "content/volumetric/staging/fades.h"
#include "content/volumetric/staging/staged_performer.h"
#include "core/bus/channels.h"
#include "core/logging/dev_tool.h"
#include "core/logging/log_manager.h"
#include "platform/audio/audio_listener.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "shell/bridge/native_event_warpper.h"

namespace quorva::volumetric {
namespace {

using Bus = core::MessageCustomer_Base;
using core::C_ARPlaneSpawn;
using core::C_Native;
using core::C_QUORVA4D;

constexpr std::string_view kCategory = "Quorva4D_VideoBehavior";

// The mark may stand anywhere in the path, so "a.m3u8?x=1" counts as a stream. Case matters:
// "a.M3U8" is opened like a file.
bool IsStream(const std::string& path) { return path.find(".m3u8") != std::string::npos; }

std::string_view OpenResultName(int code) {
  // The code is the index, so the order of the names must not change: 5 gives "InvalidUrl" and 16
  // "Cancelled", while -1 and 17 fall outside the table and give "Unknown".
  static constexpr std::array<std::string_view, 17> kNames = {
      "Success",          "UnsupportedApi", "InvalidInstance",     "InvalidState",    "InternalError",
      "InvalidUrl",       "InvalidFileUrl", "InvalidStreamingUrl", "InvalidArgument", "FormatError",
      "BadVideoFormat",   "BadAudioFormat", "AudioCodecError",     "VideoCodecError", "StreamingNetworkError",
      "InvalidStartTime", "Cancelled"};
  return code >= 0 && code < static_cast<int>(kNames.size()) ? kNames[code] : "Unknown";
}

}  // namespace

void Quorva4D_VideoBehavior::Awake() { ContentInit(); }

void Quorva4D_VideoBehavior::OnDestroy() {
  DestroyPerformer();
  Bus::SendEventMessage(C_Native::Cb_OnContentDeactivate);
}

void Quorva4D_VideoBehavior::SubscriptionBaseEventMessage(Bus& customer) {
  using Self = Quorva4D_VideoBehavior;
  QuorvaARVOPBehavior::SubscriptionBaseEventMessage(customer);
  customer.Subscription_EventMessage(C_Native::Cb_ContentSoundOn, this, &Self::VideoPlay);
  customer.Subscription_EventMessage(C_Native::Cb_ContentSoundOff, this, &Self::VideoPause);
  customer.Subscription_EventMessage(C_Native::Cb_ApplicationPause, this, &Self::OnPauseVideo);
  customer.Subscription_EventMessage(C_ARPlaneSpawn::Cb_ARPlaneSpawn, this, &Self::SetSpawnedVideo);
  customer.Subscription_EventMessage(C_QUORVA4D::Cb_VideoPlay, this, &Self::VideoPlayAfterAnimation);
}

// A stored spawnCallback outlives this reset but does nothing until another video is selected,
// because Quorva4DVideoStart returns on an empty key.
void Quorva4D_VideoBehavior::ContentInit() {
  Bus::SendEventMessage(C_ARPlaneSpawn::Req_ARPlaneGuideDisable);
  DestroyPerformer();
  d_VideoPaths.clear();
  selectedVideoKey.clear();
  core::LogManager::EventLog(kCategory, {"Content Init"});
}

void Quorva4D_VideoBehavior::ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                                                   const AssetRef<core::IVOPDataProperty>& vop) {
  if (!vop || nodeType.find("4DP") == std::string::npos || vop->VOPTag != VIDEO_VOP_TAG) return;
  // The first path under a key stays, yet the selection below moves even for a repeated key, so a
  // node that comes again is shown again.
  d_VideoPaths.try_emplace(vop->QELdata, vop->VOPData().Or<std::string>());
  currentMainNodeId = nodeId;
  selectedVideoKey = vop->QELdata;
  Bus::SendEventMessage(C_Native::Cb_OnHideProgress);
}

void Quorva4D_VideoBehavior::ContentStart(const std::string&, const std::string& nodeId, const std::string& metaInfo) {
  // A URL in the meta information takes the selection over from a package's video, with the node's
  // id as its key. A path already stored under that id is kept.
  if (!metaInfo.empty()) {
    d_VideoPaths.try_emplace(nodeId, metaInfo);
    currentMainNodeId = nodeId;
    selectedVideoKey = nodeId;
  }
  if (selectedVideoKey.empty()) return;
  // Stored in both modes, since StartVideoSpawn runs this same action. In the immediate mode it
  // travels with the request that removes the preview instead of being called here.
  spawnCallback = Action(this, &Quorva4D_VideoBehavior::Quorva4DVideoStart);
  if (isImmediatelySpawn) Bus::ImmediateSendEventMessage(C_ARPlaneSpawn::Req_PreviewObjectDestroy, spawnCallback);
}

void Quorva4D_VideoBehavior::ARObjectDestory(const std::string&) { ContentInit(); }

void Quorva4D_VideoBehavior::StartVideoSpawn() {
  if (spawnCallback) spawnCallback();
}

// Spawning.

void Quorva4D_VideoBehavior::Quorva4DVideoStart() {
  if (selectedVideoKey.empty()) return;
  const auto found = d_VideoPaths.find(selectedVideoKey);
  const std::string path = found != d_VideoPaths.end() ? found->second : "";
  if (path.empty()) {
    return core::DevTool::SystemErrorLog(kCategory, "Current Node Video Path is null / Key: {}", selectedVideoKey);
  }
  isStreamingVideo = IsStream(path);
  if (!current4DVideoObj) {
    CreatePerformer(path);
    AimLight(DirectionalLight, current4DVideoObj);
    Bus::SendEventMessage(C_QUORVA4D::Cb_SpawnTweeingAnimation, ShadowMaterial, current4DVideoObj);
    Bus::SendEventMessage(C_ARPlaneSpawn::Cb_ARSpawn, current4DVideoObj->Owner(), true);
  } else {
    TurnToCamera();
    // Nothing is opened here. The path goes out with the message, and VideoPlayAfterAnimation
    // opens the URL that comes back with Cb_VideoPlay.
    Bus::SendEventMessage(C_QUORVA4D::Cb_Change4DObject, ShadowMaterial, current4DVideoObj, path);
  }
  // Clearing the key makes a second run of the stored action harmless. currentMainNodeId stays, as
  // a stream reports its success or failure under it later.
  selectedVideoKey.clear();
  Bus::SendEventMessage(C_QUORVA4D::Cb_Spawn, current4DVideoObj);
  Bus::SendEventMessage(core::C_ContentEvent::Req_CommonSpawnARSetting, current4DVideoObj->Owner());
  Bus::SendEventMessage(C_Native::Cb_OnSpawnSuccess, currentMainNodeId);
}

void Quorva4D_VideoBehavior::CreatePerformer(const std::string& path) {
  current4DVideoObj = InstantiatePerformer(Video_Prefab, GetTransform());
  if (useManipulator) Bus::ImmediateSendEventMessage(C_ARPlaneSpawn::Req_ManipulatorCreate, current4DVideoObj->Owner());
  // For a file the completion runs inside this call, so play is asked for before the pose below is
  // set; for a stream it comes later.
  OpenVideo(path, Action(this, [this] { VideoPlay(); }));
  current4DVideoObj->GetTransform()->SetLocalPosition(Vec3(0));
  current4DVideoObj->GetTransform()->SetLocalRotation(Quat(1, 0, 0, 0));
  ShadowMaterial = ShadowMaterialOf(current4DVideoObj);
}

void Quorva4D_VideoBehavior::TurnToCamera() {
  const Ref<Camera> camera = ar::ARCameraManager::ARCamera();
  const Ref<Transform> transform = current4DVideoObj->GetTransform();
  if (camera) transform->LookAt(camera->GetTransform()->Position());
  // Only the turn about the vertical axis is kept, so the performer stays upright however high the
  // camera is. The half turn is added to it: 30 degrees becomes 210.
  transform->SetLocalEulerAngles(Vec3(0, transform->LocalEulerAngles().y + 180, 0));
}

// Opening and playing.

void Quorva4D_VideoBehavior::OpenVideo(const std::string& url, Action completion) {
  if (!current4DVideoObj) return;
  if (!IsStream(url)) {
    // A file is opened within the call, so its completion runs and the progress is hidden before
    // returning. No node success or failure is reported on this path.
    current4DVideoObj->Open(url);
    if (completion) completion();
    Bus::SendEventMessage(C_Native::Cb_OnHideProgress);
    return;
  }
  Bus::SendEventMessage(C_Native::Cb_OnShowProgress);
  current4DVideoObj->Url = url;
  // An open that a close or a newer open cancelled reports nothing, so its handler would still be connected.
  current4DVideoObj->OnOpenAsyncErrorNotify.Disconnect(this, &Quorva4D_VideoBehavior::OnStreamingOpenError);
  current4DVideoObj->OnOpenAsyncErrorNotify.Connect(this, &Quorva4D_VideoBehavior::OnStreamingOpenError);
  // By the time the stream is open, current4DVideoObj may be another performer or none. The
  // captured one is where the error handler was connected, so it is the one to disconnect from.
  const Ref<QuorvaAR4DCustom> performer = current4DVideoObj;
  current4DVideoObj->OpenAsync(Action(this,
                                      [this, performer, completion] {
                                        if (completion) completion();
                                        Bus::SendEventMessage(C_Native::Cb_OnHideProgress);
                                        Bus::SendEventMessage(C_Native::Cb_NodeEventSuccess, currentMainNodeId);
                                        if (performer) {
                                          performer->OnOpenAsyncErrorNotify.Disconnect(
                                              this, &Quorva4D_VideoBehavior::OnStreamingOpenError);
                                        }
                                      }),
                               false);
}

void Quorva4D_VideoBehavior::OnStreamingOpenError(Ref<Quorva4D_Player> sender, const std::string&, int code) {
  // Ends the wait as a successful open does, with progress hidden and the handler disconnected,
  // but reports the node as failed. It works on the sender, which need not be the current
  // performer any more.
  LogError("OnStreamingOpenError - {}", OpenResultName(code));
  Bus::SendEventMessage(C_Native::Cb_OnHideProgress);
  Bus::SendEventMessage(C_Native::Cb_NodeEventFail, currentMainNodeId);
  if (sender) sender->OnOpenAsyncErrorNotify.Disconnect(this, &Quorva4D_VideoBehavior::OnStreamingOpenError);
}

void Quorva4D_VideoBehavior::VideoPlay(Arguments) {
  // A listener volume of 0 holds playback back just as the host's switch does, so a completed open
  // may leave the video standing still.
  if (!current4DVideoObj || !shell::NativeEventWarpper::IsSoundOn() || AudioListener::Volume() == 0) return;
  current4DVideoObj->Play();
  current4DVideoObj->OnPause(false);
}

void Quorva4D_VideoBehavior::VideoPause(Arguments) {
  if (current4DVideoObj) current4DVideoObj->Pause();
}

void Quorva4D_VideoBehavior::OnPauseVideo(Arguments args) {
  // Only a first argument of "y" pauses; anything else, or no argument, resumes.
  if (current4DVideoObj) current4DVideoObj->OnPause(!args.empty() && args[0].Or<std::string>() == "y");
}

void Quorva4D_VideoBehavior::VideoPlayAfterAnimation(Arguments args) {
  // The message carries a play flag and then the URL: true with "b.mp4" opens, plays and brings
  // the shadow back, while false only opens. Fewer than two arguments are ignored.
  if (!current4DVideoObj || args.size() < 2) return;
  const std::string url = args[1].Or<std::string>();
  current4DVideoObj->Url = url;
  // Closing first also cancels an asynchronous open still under way, so the older video cannot
  // finish over the newer one.
  current4DVideoObj->Close();
  if (!args[0].Or(false)) return OpenVideo(url, nullptr);
  OpenVideo(url, Action(this, [this] { VideoPlay(); }));
  FadeAlphaIn(ShadowMaterial);
}

void Quorva4D_VideoBehavior::SetSpawnedVideo(Arguments) {
  if (!current4DVideoObj) return;
  Bus::SendEventMessage(C_QUORVA4D::Req_SetAnimationFadeIn, current4DVideoObj);
  // A shadow that is already opaque is left alone.
  if (ShadowMaterial && ShadowMaterial->MainColor().a != 1) FadeAlphaIn(ShadowMaterial);
}

void Quorva4D_VideoBehavior::DestroyPerformer() {
  if (!current4DVideoObj) return;
  // The scale must be read and sent while the performer still exists. Its x stands for all three
  // axes.
  Bus::ImmediateSendEventMessage(C_ARPlaneSpawn::Req_SetPreviewObjectScaleInfo, "",
                                 current4DVideoObj->GetTransform()->LocalScale().x);
  current4DVideoObj->Close();
  Destroy(current4DVideoObj->Owner());
  current4DVideoObj = nullptr;
  ShadowMaterial = nullptr;
  // An open stream request cut off by the close reports nothing, so the host's progress would stay
  // visible without this.
  Bus::SendEventMessage(C_Native::Cb_OnHideProgress);
}

}  // namespace quorva::volumetric
