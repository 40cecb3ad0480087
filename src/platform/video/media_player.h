#pragma once

#include <string>

#include "platform/base/single.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/event.h"
#include "platform/video/media_playback.h"

namespace quorva {

/// What a media player tells its listeners, on the main thread.
QUORVA_ENUM(MediaPlayerEvent, FirstFrameReady, FinishedPlaying, Error, ResolutionChanged);

/// Plays one media file or URL and seeks within it; a `VideoSurface` shows its frames. Its sound goes through the
/// mixer unless it is muted, on its own or by the global mute that covers every media player.
class MediaPlayer final : public Behaviour {
 public:
  /// Closes what was open and opens a path or an http(s) URL. False, with an error notice in the next frame, when
  /// the text is neither.
  bool OpenMedia(const std::string& pathOrUrl, bool autoPlay = true);
  void CloseMedia();

  /// Both do nothing while closed.
  void Play();
  void Pause();
  /// In seconds, held to the duration. Does nothing while closed.
  void Seek(double seconds);

  void SetLooping(bool loop) { looping = loop; }
  bool IsLooping() const { return looping; }
  void SetMuted(bool mute) { muted = mute; }
  bool IsMuted() const { return muted; }
  /// For every media player at once; one per process (`Single`), off again after `ResetSingles`.
  static void SetGlobalMute(bool mute) { Single<GlobalMute>::Instance().on = mute; }
  static bool IsGlobalMute() { return Single<GlobalMute>::Instance().on; }

  /// Whether a media is open: true from the call that opens it to the one that closes it, unless it failed.
  bool IsOpen() const { return playback_.HasMedia() && playback_.Error().empty(); }
  bool IsPlaying() const { return playing_ && playback_.IsPlaying(); }
  /// Open, neither playing nor at the end.
  bool IsPaused() const { return IsOpen() && !IsPlaying() && !playback_.IsFinished(); }
  /// Both in seconds.
  double CurrentTime() const { return playback_.Time(); }
  double Duration() const { return playback_.Info().duration; }
  /// In pixels; 0 until the media is open.
  int VideoWidth() const { return playback_.Info().width; }
  int VideoHeight() const { return playback_.Info().height; }
  /// The frame on show; null before the first.
  const AssetRef<Texture2D>& CurrentTexture() const { return playback_.Texture(); }

  std::string path;  ///< Opened when the player starts, if set.
  bool autoPlay = true;
  bool looping = false;
  bool muted = false;
  float volume = 1;  ///< 0..1.
  Event<MediaPlayerEvent> events;

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { playback_.Close(); }
  void Update() override;
  void Mix(const MixBlock& block);

  struct GlobalMute {
    bool on = false;
  };

  MediaPlayback playback_;
  bool playing_ = false;
  bool failedToOpen_ = false;

  QUORVA_DESCRIBE(MediaPlayer, Behaviour, Fields(path, autoPlay, looping, muted, volume, events),
                  Methods(OpenMedia, CloseMedia, Play, Pause, Seek, SetLooping, SetMuted));
};

}  // namespace quorva
