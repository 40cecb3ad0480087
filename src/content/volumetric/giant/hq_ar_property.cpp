/*
 * Plays the giant's motions as segments of one video and turns a billboard toward the camera.
 * `First_ani` opens the video, media events show the surface and start the watch, and `Update`
 * then compares progress with the marks in `timeSeek`. Segment 0 runs from the start to the first
 * mark, and segment n from mark n-1 to mark n. When a segment ends, playback returns to segment 1,
 * the idle one, until `VideoTotal_Play` picks another.
 */
#include "content/volumetric/giant/hq_ar_property.h"

#include <cmath>

#include "ar/session/ar_camera_manager.h"
#include "content/volumetric/giant/giant_ar_manager.h"
#include "core/behaviour/memory_release_controller.h"
#include "platform/audio/audio_listener.h"
#include "platform/base/log.h"

namespace quorva::giant {
namespace {

constexpr double kWholeFile = 0.999;

}  // namespace

void HQARProperty::Start() { SetMuteFromListener(); }

void HQARProperty::OnEnable() {
  if (!mp1) return;
  if (mp1->IsOpen() && !mp1->IsPlaying()) LogInfo("Media Player is Not Playing now");
  if (mp1->IsPaused()) {
    LogInfo("Media Player is Paused => Force Start!!");
    mp1->Play();
    mp1->SetMuted(false);
  }
}

void HQARProperty::OnApplicationPause(bool paused) {
  // The pause mutes the player; coming back takes the mute from the sound switch again, so that the giant is not
  // left silent after the host has turned the sound back on.
  if (paused) return Pause();
  SetMuteFromListener();
}

void HQARProperty::SetMuteFromListener() {
  if (mp1) mp1->SetMuted(AudioListener::Volume() == 0);
}

void HQARProperty::FindParts() {
  if (!mp1) mp1 = GetComponent<MediaPlayer>();
  if (!atm) atm = GetComponent<VideoSurface>();
}

void HQARProperty::First_ani(Action _firstText) {
  FindParts();
  LogInfo("MediaPlayer Check");
  // The surface stays hidden until the first frame is ready, when `ShowSurfaceAtFrameEnd` turns it
  // on.
  if (atm) atm->Owner()->SetActive(false);
  mp1->SetLooping(false);
  // Connected before the media opens, so that its first events are not missed.
  mp1->events.Connect(this, &HQARProperty::OnMediaEvent);

  for (int index = 0; index < static_cast<int>(ani.size()); ++index) {
    const std::string path = GiantARManager::Instance ? GiantARManager::Instance->GiantVideoPath() : "";
    LogInfo("FilePath: {}", path);
    if (path.empty()) {
      LogError("path is Null or Empty");
      onError();
    } else {
      Videos[index] = path;
    }
  }
  _firstText();

  if (atm) atm->SetPlayer(mp1);
  CurrentMotionIndex = 0;
  isIdle = false;
  const auto first = Videos.find(0);
  // Without a path nothing opens, though the first text has already been shown.
  if (first == Videos.end()) return;
  mp1->OpenMedia(first->second, true);
  StartTask(StartTimeCheckWhenPlaying());
}

Task HQARProperty::StartTimeCheckWhenPlaying() {
  // `WatchSegment` takes a player that is not playing for a finished segment, so the check must
  // wait until playback has really begun.
  co_await Until([this] { return mp1 && mp1->IsPlaying(); });
  isTimeCheck = true;
}

void HQARProperty::OnMediaEvent(MediaPlayerEvent event) {
  switch (event) {
    case MediaPlayerEvent::FirstFrameReady:
      LogInfo("MediaPlayer FirstFrameReady");
      FirstFrameReady();
      watching_ = true;
      loggedWaiting_ = false;
      StartTask(ShowSurfaceAtFrameEnd());
      break;
    case MediaPlayerEvent::FinishedPlaying:
      LogInfo("MediaPlayer FinishedPlaying");
      break;
    case MediaPlayerEvent::Error:
      onError();
      break;
    case MediaPlayerEvent::ResolutionChanged:
      LogInfo("MediaPlayer ResolutionChanged");
      // The encoded frame holds the colour on its left half and the matte on its right.
      if (atm && mp1->VideoHeight() > 0) {
        // Only the left half is seen, so the width is halved: a 2048 by 1024 video gives a scale
        // of 1.
        const float width = static_cast<float>(mp1->VideoWidth()) * 0.5f / static_cast<float>(mp1->VideoHeight());
        atm->GetTransform()->SetLocalScale({width, 1, 1});
      }
      break;
  }
}

Task HQARProperty::ShowSurfaceAtFrameEnd() {
  co_await EndOfFrame();
  if (atm) atm->Owner()->SetActive(true);
}

void HQARProperty::Update() {
  if (watching_) WatchSegment();
}

double HQARProperty::Progress() const {
  const double duration = mp1->Duration();
  // A length that is zero or not yet known counts as no progress, which also avoids dividing by
  // it.
  if (!(duration > 0)) return 0;
  return std::clamp(mp1->CurrentTime() / duration, 0.0, 1.0);
}

void HQARProperty::WatchSegment() {
  if (!isTimeCheck) {
    // The flag limits this message to once per first-frame event, not once per update.
    if (!std::exchange(loggedWaiting_, true)) LogError("isTimeCheck == false");
    return;
  }
  if (!mp1 || timeSeek.empty()) return;
  const double p = Progress();
  // Tested before the marks, so a segment whose mark is 1 ends here, just short of the file's end.
  if (p >= kWholeFile) {
    onFinishedPlaying();
    Idle_Act();
    isIdle = true;
    CurrentMotionIndex = 1;
    mp1->Seek(mp1->Duration() * timeSeek[0]);
    LogInfo("MediaPlayer FinishedPlaying");
    return;
  }
  const float mark = timeSeek[std::clamp<size_t>(CurrentMotionIndex, 0, timeSeek.size() - 1)];
  // Idle passes through here at its own mark too, which is what makes it loop; both callbacks
  // therefore run again on each round.
  if (p >= mark || !mp1->IsPlaying()) {
    onFinishedPlaying();
    LogInfo("#### Motion Video is End => Idle Motion Start ####");
    BackToIdle();
  }
}

void HQARProperty::BackToIdle() {
  Idle_Act();
  isIdle = true;
  CurrentMotionIndex = 1;
  // A stopped player can also lead here, so it is restarted before the seek.
  if (!mp1->IsPlaying()) mp1->Play();
  mp1->Seek(mp1->Duration() * timeSeek[0]);
}

void HQARProperty::VideoTotal_Play(int _index, Action _TextAct) {
  if (_index >= static_cast<int>(timeSeek.size())) {
    LogError("Motion Video Index is Out of Range");
    if (timeSeek.empty()) return LogError("timeSeek List is null");
    _index = static_cast<int>(timeSeek.size()) - 1;
  }
  // Segment 0 has no mark before it to seek to, so it cannot be asked for again. A table with a
  // single mark clamps to 0 above and stops here too.
  if (_index < 1) return LogError("Motion Video Index is Out of Range");
  isIdle = false;
  _TextAct();
  // With marks 0.2, 0.5 and 1 in a 60 s video, index 2 seeks to 30 s and plays until the end.
  mp1->Seek(mp1->Duration() * timeSeek[_index - 1]);
  CurrentMotionIndex = _index;
}

void HQARProperty::CloseAllVideo() {
  if (mp1 && mp1->IsOpen()) mp1->CloseMedia();
}

void HQARProperty::Pause() {
  if (!mp1) return;
  mp1->SetMuted(true);
  mp1->Pause();
}

float HQARProperty::GetDurationOfCurrentVideo() const { return mp1 ? static_cast<float>(mp1->Duration()) : 0; }

void HQARProperty::OnDestroy() {
  isTimeCheck = false;
  watching_ = false;
  CloseAllVideo();
  core::MemoryReleaseController::ReferenceRelease(this);
}

void HQARBillboard::Start() {
  if (const Ref<Camera> camera = ar::ARCameraManager::ARCamera()) target = camera->GetTransform();
}

// Eases a pitch in degrees, from 0 to 360, toward `MaxAngle_x` on either side of level. Within
// `Offset_angle` of the limit a square root replaces the straight line; with a limit of 30 and
// both `Offset_angle` and `inclination` at 10, 25 becomes about 27.1 and anything from 30 up to 90
// gives 30. Angles from 90 to 270 pass unchanged.
float HQARBillboard::LimitedPitch(float p) const {
  if (p > 270 && p < 360) {
    const float low = 360 - MaxAngle_x;
    p = std::max(p, low);
    // The mirror of the branch below: with the same numbers `low` is 330, and 335 becomes about
    // 332.9.
    if (p - low < Offset_angle) p = low + Offset_angle - std::sqrt((Offset_angle + low - p) * inclination);
  } else if (p > 0 && p < 90) {
    p = std::min(p, MaxAngle_x);
    if (MaxAngle_x - p <= Offset_angle)
      p = std::sqrt((Offset_angle - MaxAngle_x + p) * inclination) + MaxAngle_x - Offset_angle;
  }
  return p;
}

void HQARBillboard::LateUpdate() {
  if (!target) return;
  const Ref<Transform> self = GetTransform();
  // Read before the pivot turns, because without `Piv` the pivot is this transform and
  // `SetForward` would overwrite its roll.
  const float roll = self->EulerAngles().z;
  const float pitch = LimitedPitch(target->EulerAngles().x);
  const Ref<Transform> pivot = Piv ? Piv : self;
  pivot->SetForward(-target->Forward());
  const float yaw = pivot->EulerAngles().y;
  self->SetEulerAngles({-pitch, yaw, roll});
  // With `flag` set, this replaces the limited pitch and the kept roll by facing straight against
  // the camera's view direction.
  if (flag) self->SetForward(-target->Forward());
  isdone = true;
}

}  // namespace quorva::giant
