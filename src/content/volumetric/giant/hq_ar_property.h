#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/video/media_player.h"
#include "platform/video/video_surface.h"

namespace quorva::giant {

/// Plays the giant's one video, in which all of its motions follow one another, and cuts it into segments: 0 the
/// arrival, 1 the idle motion, which loops, and 2 to 6 the tap motions. A motion is a seek within the open file.
/// The surface must sit on a child of this object: it stays hidden until the first frame is there.
/// The media player and the surface are components authored with it (the player, when not given, is the one on this
/// object), held weakly; the video is closed when this component is destroyed.
class HQARProperty final : public Behaviour {
 public:
  /// Opens the video and plays the arrival. `_firstText` runs first.
  void First_ani(Action _firstText);
  /// Plays tap motion `_index`; `_TextAct` runs as it starts.
  void VideoTotal_Play(int _index, Action _TextAct);
  void CloseAllVideo();
  /// Mutes and pauses the player.
  void Pause();
  /// Muted while the listener's volume, which the host's sound switch sets, is 0.
  void SetMuteFromListener();
  /// Seconds; 0 without a player.
  float GetDurationOfCurrentVideo() const;

  std::string GiantAnimal_ID;
  std::vector<std::string> ani;  ///< One video entry for each name.
  Ref<VideoSurface> atm;
  Ref<MediaPlayer> mp1;
  bool isIdle = false;
  int CurrentMotionIndex = 0;

  Action FirstFrameReady;
  Action onReadyToPlay;  ///< Never run.
  Action onFinishedPlaying;
  Action Idle_Act;
  Action onError;

  std::map<int, std::string> Videos;
  std::vector<float> timeSeek;  ///< Segment end marks as fractions of the video, the last 1.
  bool isTimeCheck = false;

 private:
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  void FindParts();
  void OnMediaEvent(MediaPlayerEvent event);
  void WatchSegment();
  void BackToIdle();
  double Progress() const;
  Task StartTimeCheckWhenPlaying();
  Task ShowSurfaceAtFrameEnd();

  bool watching_ = false;  ///< The segment watcher runs; it is started by the first frame.
  bool loggedWaiting_ = false;

  QUORVA_DESCRIBE(HQARProperty, Behaviour, Fields(GiantAnimal_ID, ani, atm, mp1, isIdle, CurrentMotionIndex, timeSeek),
                  Methods(CloseAllVideo, Pause));
};

/// Turns its object toward the AR camera, upright, with the tilt softly held within `MaxAngle_x`.
class HQARBillboard final : public Behaviour {
 public:
  /// The object's pitch, degrees, for a camera pitch in [0, 360).
  float LimitedPitch(float cameraPitch) const;

  Ref<Transform> Piv;     ///< Turned to find the yaw.
  Ref<Transform> target;  ///< The AR camera's, taken on the first frame.
  float MaxAngle_x = 45;  ///< Degrees.
  float Offset_angle = 30;
  float inclination = 2;
  bool flag = false;  ///< Face the camera fully.
  bool isdone = false;

 private:
  void Start() override;
  void LateUpdate() override;

  QUORVA_DESCRIBE(HQARBillboard, Behaviour, Fields(Piv, target, MaxAngle_x, Offset_angle, inclination, flag));
};

}  // namespace quorva::giant
