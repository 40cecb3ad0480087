/*
 * Runs one video and the timeline that poses the face meshes over it. Waking starts the
 * preparation, binds the tracks and reports to ARVideoManager; when the player is ready,
 * OnPrepared creates the texture it draws into and passes it to the manager for layout. From then
 * on Update sets the timeline from the video's time, and OnDestroy signs off from the manager.
 */
#include "content/face/video/ar_video_controller.h"

#include <algorithm>

#include "content/face/video/ar_video_manager.h"
#include "core/bus/channels.h"
#include "platform/base/log.h"
#include "shell/bridge/native_event_warpper.h"

namespace quorva::content::face {
namespace {

using namespace core::Channel;

}  // namespace

// The comparison is case-sensitive and the list order decides: with a containing entry "sm-g" of
// offset 2 ahead of an equal entry "sm-g991" of offset 5, the model "sm-g991" gets 2.
int DeviceOffsetFor(const std::vector<DeviceAnimationOffset>& offsets, const std::string& model) {
  for (const DeviceAnimationOffset& entry : offsets) {
    if (entry.isContain ? model.find(entry.model) != std::string::npos : model == entry.model) return entry.offset;
  }
  return 0;
}

void ARVideoController::SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) {
  customer.Subscription_EventMessage(C_Native::Cb_ContentSoundOn, this, &ARVideoController::SoundOn);
  customer.Subscription_EventMessage(C_Native::Cb_ContentSoundOff, this, &ARVideoController::SoundOff);
}

void ARVideoController::Awake() {
  ShowAnimationImage(false);
  videoPlayer = GetComponent<VideoPlayer>();
  director = GetComponent<Director>();
  if (videoPlayer) {
    videoPlayer->timeReference = VideoTimeReference::InternalTime;
    // Connected before Prepare, so that the completion cannot be missed.
    videoPlayer->loopPointReached.Connect(this, &ARVideoController::OnLoopPoint);
    videoPlayer->prepareCompleted.Connect(this, &ARVideoController::OnPrepared);
    videoPlayer->Prepare();
  }
  const Ref<ARVideoManager> manager = ARVideoManager::Instance();
  if (!manager) return LogError("ARVideo: there is no video manager in the scene");
  BindTracks();
  manager->EnableContent(this);
  deviceOffset = DeviceOffsetFor(deviceAnimationOffsets, manager->DeviceModel());
}

void ARVideoController::BindTracks() {
  if (director && director->GetTimeline()) {
    for (const TimelineTrack& track : director->GetTimeline()->Tracks()) {
      // A track that already has a binding is left alone and takes no mesh. The others are
      // numbered as they are found: with "Animation A", "Audio" and "Animation B", the two
      // animations get meshes 0 and 1.
      if (director->GetBinding(track.name) || track.name.find("Animation") == std::string::npos) continue;
      director->SetBinding(track.name, ARVideoManager::Instance()->GetFaceMeshAnimator(faceCount));
      ++faceCount;
    }
  }
  if (faceCount == 0) LogError("faceCount == 0. check timline track name");
}

void ARVideoController::OnPrepared() {
  const Ref<ARVideoManager> manager = ARVideoManager::Instance();
  // The texture and the layout are made once; a later completion only decides on playing again.
  if (!isInit) {
    frameRate = videoPlayer->FrameRate();
    videoSize = Vec2(static_cast<float>(videoPlayer->Width()), static_cast<float>(videoPlayer->Height()));
    renderTexture = RenderTexture::GetTemporary(videoPlayer->Width(), videoPlayer->Height());
    videoPlayer->renderMode = VideoRenderMode::RenderTexture;
    videoPlayer->targetTexture = renderTexture;
    isInit = true;
    if (manager) manager->PrepareContent(this, renderTexture);
  }
  // With the sound off or the face out of view the video waits here, prepared, until a sound-on
  // message or SetVisibleOutCamera plays it.
  if (shell::NativeEventWarpper::IsSoundOn() && manager && manager->IsVisibleOutCamera()) videoPlayer->Play();
  ShowAnimationImage(true);
}

void ARVideoController::OnLoopPoint() {
  // A looping player starts again by itself.
  if (videoPlayer && !videoPlayer->isLooping) videoPlayer->Play();
}

void ARVideoController::Update() {
  if (!videoPlayer || !director || !videoPlayer->IsPrepared()) return;
  if (videoPlayer->IsPlaying() && videoPlayer->Frame() > 0 && frameRate > 0) {
    // The offsets are frames, hence the division: at 2.0 s and 30 frames a second, a device offset
    // of 3 and an animation offset of -6 give 1.9 s. Near the start a negative sum is held at 0.
    director->SetTime(std::max(0.0, videoPlayer->Time() + (deviceOffset + animationOffsetFrame) / frameRate));
  }
  // Also while the video stands still, so that the face meshes hold their pose.
  director->Evaluate();
}

void ARVideoController::OnDestroy() {
  if (videoPlayer) videoPlayer->targetTexture = nullptr;
  renderTexture = nullptr;
  if (const Ref<ARVideoManager> manager = ARVideoManager::Instance()) manager->DisableContent(this);
}

void ARVideoController::MuteOn() {
  if (videoPlayer) videoPlayer->Pause();
}

void ARVideoController::MuteOff() {
  const Ref<ARVideoManager> manager = ARVideoManager::Instance();
  if (videoPlayer && manager && manager->IsVisibleOutCamera()) videoPlayer->Play();
}

void ARVideoController::ShowAnimationImage(bool enable) {
  if (AnimationSpriteImage) AnimationSpriteImage->SetActive(enable);
}

Vec2 ARVideoController::VideoSize() const {
  return videoType == VideoType::FrontMaskVideo ? Vec2(videoSize.x * 0.5f, videoSize.y) : videoSize;
}

void ARVideoController::SoundOn() {
  if (videoPlayer) videoPlayer->SetDirectAudioVolume(0, 1);
}

void ARVideoController::SoundOff() {
  if (videoPlayer) videoPlayer->SetDirectAudioVolume(0, 0);
}

}  // namespace quorva::content::face
