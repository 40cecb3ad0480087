#pragma once

#include <string>

#include "core/behaviour/quorva_ar_vop_behavior.h"
#include "platform/device/ar_service.h"
#include "platform/device/session_component.h"

namespace quorva::playback {

/// Finds and drives the AR session for a playback: pauses it, sets or clears the recording, and resumes it. A member
/// of the behaviour that plays; it holds the session weakly.
class SessionPlayback {
 public:
  /// The session component of the current camera rig, found on first use and then kept.
  Ref<SessionComponent> session();

 protected:
  Ref<SessionComponent> session_;
};

/// The content "PLB-VID": the screen shows a recorded AR session instead of the camera, started over each time it
/// ends. A missing or refused recording shows the host's popup "5915"; a further start waits until it is confirmed.
/// The live camera comes back when the behaviour goes, so that the next content sees the room.
class ARPlaybackVideoBehaviour final : public core::QuorvaARVOPBehavior {
 public:
  void StartPlayback();
  void StopPlayback();

  bool videoLoop = true;

 private:
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                             const AssetRef<core::IVOPDataProperty>& vop) override;
  void ContentStart(const std::string& nodeType, const std::string& nodeId, const std::string& metaInfo) override;

  Task StartTask_();
  Task ReplayCheck();
  Task StopTask();
  void ShowFailure();

  SessionPlayback playback_;
  std::string videoPath;
  bool isInPlayProcess = false;
  TaskHandle startTask_;
  TaskHandle replayTask_;

  QUORVA_DESCRIBE(ARPlaybackVideoBehaviour, QuorvaARVOPBehavior, Fields(videoLoop),
                  Methods(StartPlayback, StopPlayback));
};

/// The same hand-over without checks, popup or repetition.
class ARPlaybackManager final : public core::QuorvaARVOPBehavior {
 private:
  void ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                             const AssetRef<core::IVOPDataProperty>& vop) override;
  void ContentStart(const std::string& nodeType, const std::string& nodeId, const std::string& metaInfo) override;
  void ARObjectDestory(const std::string& nodeId) override;

  Task StartTask_();
  Task StopTask();

  SessionPlayback playback_;
  std::string videoPath;

  QUORVA_DESCRIBE(ARPlaybackManager, QuorvaARVOPBehavior);
};

/// Disables the session, waits until it no longer tracks, sets the dataset, and waits for the frame's end.
TaskOf<PlaybackResult> PauseAndSet(Ref<SessionComponent> session, std::string path);

}  // namespace quorva::playback
