/*
 * Plays a video after a preparing stage: the media opens, updates run until a first picture
 * exists, and then the prepared event goes out. Each update gives the picture to a material or
 * marks the render texture as behind, which is filled when the render system draws its textures.
 */
#include "platform/video/video_player.h"

#include <algorithm>
#include <utility>

#include "platform/audio/audio_system.h"
#include "platform/base/log.h"
#include "platform/render/graphics.h"
#include "platform/render/render_system.h"

namespace quorva {

void VideoPlayer::Prepare() {
  if (preparing_ || prepared_ || url.empty()) return;
  preparing_ = true;
  preparedCallFrame_ = Time::Frame();
  try {
    playback_.Open(MediaSource::Parse(url));
  } catch (const Error& error) {
    preparing_ = false;
    LogError("The video player cannot play {}: {}", url, error.what());
  }
}

void VideoPlayer::Play() {
  // Remembered while preparing, so that `Update` can start the playback later.
  wantsToPlay_ = true;
  if (!prepared_) return Prepare();
  playback_.Play();
}

void VideoPlayer::Pause() {
  // Preparing goes on without this wish, as the first picture needs no running clock, and then
  // ends paused.
  wantsToPlay_ = false;
  playback_.Pause();
}

void VideoPlayer::Stop() {
  Pause();
  if (prepared_) playback_.Seek(0);
}

void VideoPlayer::SetTime(double seconds) {
  if (prepared_) playback_.Seek(seconds);
}

AssetRef<Texture> VideoPlayer::GetTexture() const {
  if (renderMode == VideoRenderMode::RenderTexture && targetTexture) return targetTexture;
  return playback_.Texture();
}

float VideoPlayer::GetDirectAudioVolume(int track) const {
  return track >= 0 && track < std::ssize(trackVolumes_) ? trackVolumes_[track] : 1.0f;
}

void VideoPlayer::SetDirectAudioVolume(int track, float volume) {
  if (track < 0) return;
  // Tracks skipped over get full volume: setting track 3 on a list of one adds 1 and 2 at 1.0.
  if (track >= std::ssize(trackVolumes_)) trackVolumes_.resize(track + 1, 1.0f);
  trackVolumes_[track] = std::clamp(volume, 0.0f, 1.0f);
}

void VideoPlayer::OnEnable() {
  AudioSystem::Get().mixing.Connect(this, &VideoPlayer::Mix);
  RenderSystem::Get().drawingTextures.Connect(this, &VideoPlayer::DrawTarget);
  if (playOnAwake) Play();
}

void VideoPlayer::OnDisable() {
  AudioSystem::Get().mixing.Disconnect(this, &VideoPlayer::Mix);
  RenderSystem::Get().drawingTextures.Disconnect(this, &VideoPlayer::DrawTarget);
  // The target keeps the last picture shown.
  DrawTarget();
  // `wantsToPlay_` stays set, so a preparation interrupted here still starts playing once a later
  // `Update` completes it.
  playback_.Pause();
}

void VideoPlayer::Update() {
  const double seconds = timeReference == VideoTimeReference::InternalTime ? Time::Delta() : Time::UnscaledDelta();
  playback_.looping = isLooping;
  for (const MediaPlayback::Notice notice : playback_.Advance(seconds, Time::FixedFrameTime().has_value())) {
    React(notice);
  }
  // Prepared in frame 10, the event comes in frame 11 at the earliest, even if the picture is
  // there sooner, so a caller can still connect after `Prepare`.
  if (preparing_ && playback_.Texture() && Time::Frame() > preparedCallFrame_) {
    preparing_ = false;
    prepared_ = true;
    // Starting before the event lets a listener's `Pause` have the last word.
    if (wantsToPlay_) playback_.Play();
    prepareCompleted.Emit();
  }
  ShowFrame();
}

void VideoPlayer::React(MediaPlayback::Notice notice) {
  switch (notice) {
    case MediaPlayback::Notice::Error:
      preparing_ = false;
      LogError("The video player cannot play {}: {}", url, playback_.Error());
      break;
    case MediaPlayback::Notice::LoopPoint:
      loopPointReached.Emit();
      break;
    default:
      break;
  }
}

void VideoPlayer::ShowFrame() {
  if (!playback_.Texture()) return;
  const bool fresh = playback_.FrameIndex() != shownFrame_;
  shownFrame_ = playback_.FrameIndex();
  switch (renderMode) {
    case VideoRenderMode::RenderTexture:
      if (targetTexture && fresh) targetBehind_ = true;
      break;
    case VideoRenderMode::MaterialOverride: {
      const Ref<Renderer> renderer = targetMaterialRenderer ? targetMaterialRenderer : GetComponent<Renderer>();
      // Set on every update, not just for a fresh picture, so that a changed renderer or property
      // gets the texture too.
      if (renderer) renderer->OwnMaterial()->SetTexture(targetMaterialProperty, playback_.Texture());
      break;
    }
    case VideoRenderMode::APIOnly:
      break;
  }
}

void VideoPlayer::DrawTarget() {
  // Each mark allows one blit; the exchange clears it until `ShowFrame` sees another fresh
  // picture.
  if (!std::exchange(targetBehind_, false) || !targetTexture || !playback_.Texture()) return;
  Graphics::Blit(playback_.Texture(), targetTexture);
}

void VideoPlayer::Mix(const MixBlock& block) {
  playback_.Mix(block, GetDirectAudioVolume(0), Time::FixedFrameTime().has_value());
}

}  // namespace quorva
