#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/render_texture.h"
#include "platform/render/renderer.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/event.h"
#include "platform/video/media_playback.h"

namespace quorva {

/// Where a video player puts its frames.
QUORVA_ENUM(VideoRenderMode, RenderTexture, MaterialOverride, APIOnly);
/// The clock a video player runs by: its own pace in real seconds, or the frame clock, which the time scale slows.
QUORVA_ENUM(VideoTimeReference, Freerun, InternalTime);

/// Plays a video file or URL into a render texture or a renderer's material, and its sound through the mixer.
/// Preparing opens the media on a worker; the prepared notice comes in a later frame, on the main thread. A new
/// picture reaches the render texture as the frame is drawn, before its cameras; in frames that are not drawn it waits.
class VideoPlayer final : public Behaviour {
 public:
  /// Opens `url` when it is not open yet. Does nothing while preparing, or without a URL.
  void Prepare();
  bool IsPrepared() const { return prepared_; }
  /// Prepares first when needed, and starts once prepared. From the start again after the end.
  void Play();
  void Pause();
  /// Pauses, and goes back to the start.
  void Stop();
  bool IsPlaying() const { return wantsToPlay_ && playback_.IsPlaying(); }

  /// In seconds.
  double Time() const { return playback_.Time(); }
  /// Seeks: the frame shown at that time comes next. Does nothing until prepared.
  void SetTime(double seconds);
  /// The number of the frame on show; -1 before the first.
  std::int64_t Frame() const { return playback_.FrameIndex(); }
  std::int64_t FrameCount() const { return playback_.Info().frameCount; }
  float FrameRate() const { return static_cast<float>(playback_.Info().frameRate); }
  int Width() const { return playback_.Info().width; }
  int Height() const { return playback_.Info().height; }
  /// The target texture in that mode, else the texture that the frames fill; null before the first frame.
  AssetRef<Texture> GetTexture() const;

  /// Held to 0..1. A video has one sound track, 0; the others have no sound.
  float GetDirectAudioVolume(int track) const;
  void SetDirectAudioVolume(int track, float volume);

  std::string url;  ///< A path, or an http(s) URL.
  bool isLooping = false;
  bool playOnAwake = true;  ///< Plays when enabled.
  VideoTimeReference timeReference = VideoTimeReference::Freerun;
  VideoRenderMode renderMode = VideoRenderMode::MaterialOverride;
  AssetRef<RenderTexture> targetTexture;
  /// Without one, the renderer on this object.
  Ref<Renderer> targetMaterialRenderer;
  std::string targetMaterialProperty = "_MainTex";

  Event<> prepareCompleted;
  /// At the end of the video, looping or not.
  Event<> loopPointReached;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { playback_.Close(); }
  void Update() override;
  void React(MediaPlayback::Notice notice);
  void ShowFrame();
  /// Draws the picture on show into the target texture, if it is newer than the one there.
  void DrawTarget();
  void Mix(const MixBlock& block);

  MediaPlayback playback_;
  bool preparing_ = false;
  bool prepared_ = false;
  bool wantsToPlay_ = false;
  std::int64_t preparedCallFrame_ = 0;
  int shownFrame_ = -1;
  /// The target texture waits for the picture on show: it is drawn with the frame, before the cameras that show it.
  bool targetBehind_ = false;
  std::vector<float> trackVolumes_{1.0f};

  QUORVA_DESCRIBE(VideoPlayer, Behaviour,
                  Fields(url, isLooping, playOnAwake, timeReference, renderMode, targetTexture, targetMaterialRenderer,
                         targetMaterialProperty, prepareCompleted, loopPointReached),
                  Methods(Prepare, Play, Pause, Stop, SetTime, SetDirectAudioVolume));
};

}  // namespace quorva
