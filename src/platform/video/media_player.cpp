/*
 * Drives one media playback from the behaviour's callbacks: each update passes the loop setting
 * on, advances the clock and turns the notices that come back into events. Sound takes a separate
 * path through the mixer, connected between enabling and disabling.
 */
#include "platform/video/media_player.h"

#include "platform/audio/audio_system.h"
#include "platform/base/log.h"

namespace quorva {

bool MediaPlayer::OpenMedia(const std::string& pathOrUrl, bool autoPlay) {
  CloseMedia();
  try {
    playback_.Open(MediaSource::Parse(pathOrUrl));
  } catch (const Error& error) {
    LogError("The media player cannot open {}: {}", pathOrUrl, error.what());
    // No decoder exists after this failure, so `Advance` has nothing to report; the flag makes the
    // next `Update` emit the error instead.
    failedToOpen_ = true;
    return false;
  }
  playing_ = autoPlay;
  if (autoPlay) playback_.Play();
  return true;
}

void MediaPlayer::CloseMedia() {
  playback_.Close();
  playing_ = failedToOpen_ = false;
}

void MediaPlayer::Play() {
  if (!playback_.HasMedia()) return;
  playing_ = true;
  playback_.Play();
}

void MediaPlayer::Pause() {
  playing_ = false;
  playback_.Pause();
}

void MediaPlayer::Seek(double seconds) { playback_.Seek(seconds); }

void MediaPlayer::Start() {
  if (!path.empty()) OpenMedia(path, autoPlay);
}

void MediaPlayer::OnEnable() { AudioSystem::Get().mixing.Connect(this, &MediaPlayer::Mix); }

void MediaPlayer::OnDisable() {
  AudioSystem::Get().mixing.Disconnect(this, &MediaPlayer::Mix);
  playback_.Pause();
}

void MediaPlayer::Update() {
  if (failedToOpen_) {
    failedToOpen_ = false;
    events.Emit(MediaPlayerEvent::Error);
  }
  playback_.looping = looping;
  // The notices are a list of their own, so a listener that closes or seeks does not disturb the
  // loop.
  for (const MediaPlayback::Notice notice : playback_.Advance(Time::Delta(), Time::FixedFrameTime().has_value())) {
    switch (notice) {
      case MediaPlayback::Notice::FirstFrame:
        events.Emit(MediaPlayerEvent::FirstFrameReady);
        break;
      case MediaPlayback::Notice::ResolutionChanged:
        events.Emit(MediaPlayerEvent::ResolutionChanged);
        break;
      case MediaPlayback::Notice::Finished:
        playing_ = false;
        events.Emit(MediaPlayerEvent::FinishedPlaying);
        break;
      case MediaPlayback::Notice::Error:
        LogError("The media player cannot play {}: {}", path, playback_.Error());
        events.Emit(MediaPlayerEvent::Error);
        break;
      default:
        break;
    }
  }
}

void MediaPlayer::Mix(const MixBlock& block) {
  // A gain of 0 is still passed on: the playback reads past the silent sound, which keeps it in
  // step for unmuting. A volume of 1.7 counts as 1.
  const float gain = muted || IsGlobalMute() ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  playback_.Mix(block, gain, Time::FixedFrameTime().has_value());
}

}  // namespace quorva
