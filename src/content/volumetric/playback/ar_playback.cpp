/*
 * Swaps the AR session's camera picture for a recording and back. Each swap takes the same path:
 * disable the session, wait until it stops tracking, set the dataset, let a frame end, enable the
 * session again. `ARPlaybackVideoBehaviour` adds a file test, a popup on failure and a polling
 * task that starts the recording over; `isInPlayProcess` keeps its starts from overlapping.
 * `ARPlaybackManager` runs the bare sequence.
 */
#include "content/volumetric/playback/ar_playback.h"

#include <filesystem>

#include "ar/session/ar_camera_manager.h"
#include "core/bus/native_channel.h"
#include "core/logging/dev_tool.h"
#include "core/ui/native_popup.h"
#include "platform/device/session.h"

namespace quorva::playback {
namespace {

using Bus = core::MessageCustomer_Base;

constexpr const char* kPopup = "5915";
constexpr float kReplayCheckSeconds = 0.1f;

/// Pauses the session, or leaves it as it is when there is none.
Task Pause(Ref<SessionComponent> session) {
  if (!session) co_return;
  session->SetEnabled(false);
  // Disabling does not count as done until the status has left `Tracking`; callers change the
  // dataset only after this wait.
  co_await Until([] { return Session::Status() != SessionStatus::Tracking; });
}

Task Resume(Ref<SessionComponent> session) {
  if (session) session->SetEnabled(true);
  co_await EndOfFrame();
}

/// Back to the live camera: what a playback leaves for the next content.
Task ToLiveCamera(Ref<SessionComponent> session) {
  co_await Pause(session);
  Session::SetPlaybackDataset("");
  co_await EndOfFrame();
  if (session) session->SetEnabled(true);
}

}  // namespace

Ref<SessionComponent> SessionPlayback::session() {
  if (session_) return session_;
  if (const Ref<ar::IARCameraController> rig = ar::ARCameraManager::CurrentARCameraCtrl()) {
    // The camera rig's own session comes first, the current session is the fallback. If neither
    // exists nothing is kept, and the next call searches again.
    session_ = rig->GetComponent<SessionComponent>();
  }
  if (!session_) session_ = Session::Current();
  return session_;
}

TaskOf<PlaybackResult> PauseAndSet(Ref<SessionComponent> session, std::string path) {
  co_await Pause(session);
  const PlaybackResult result = Session::SetPlaybackDataset(path);
  co_await EndOfFrame();
  co_return result;
}

// The content's behaviour.

void ARPlaybackVideoBehaviour::ContentMainVOPConvert(const std::string& nodeType, const std::string&,
                                                     const AssetRef<core::IVOPDataProperty>& vop) {
  if (!nodeType.starts_with("PLB") || !vop || vop->VOPTag != "Video") return;
  const Value payload = vop->VOPData();
  // A payload that is not a string empties the path, and `ContentStart` then does nothing.
  videoPath = payload.Is<std::string>() ? payload.As<std::string>() : "";
}

void ARPlaybackVideoBehaviour::ContentStart(const std::string& nodeType, const std::string&, const std::string&) {
  if (videoPath.empty() || nodeType != "PLB-VID") return;
  // Plane tracking, the anchor and the placed content belong to the live room, so they are asked
  // to go before the recording takes the screen.
  Bus::SendEventMessage(core::C_ARPlaneTracking::Req_StopPlaneTracking);
  Bus::SendEventMessage(core::C_ARPlaneTracking::Req_AnchorDestory);
  Bus::SendEventMessage(core::C_ContentEvent::Cb_ContentObjectDestroy, std::string());
  StartPlayback();
}

void ARPlaybackVideoBehaviour::Start() {
  isInPlayProcess = false;
  replayTask_ = StartTask(ReplayCheck());
}

void ARPlaybackVideoBehaviour::OnApplicationPause(bool paused) {
  // A return to the app starts the recording from its beginning; it does not resume where it was.
  if (!paused && !videoPath.empty()) StartPlayback();
}

void ARPlaybackVideoBehaviour::StartPlayback() {
  // `ReplayCheck` may see the finished status again while a restart is under way; this test drops
  // those repeated calls.
  if (isInPlayProcess) return;
  startTask_.Stop();
  isInPlayProcess = false;
  startTask_ = StartTask(StartTask_());
  // The polling task may have ended, through `StopPlayback` or a cleared `videoLoop`, so a start
  // brings it back.
  if (!replayTask_.IsRunning()) replayTask_ = StartTask(ReplayCheck());
}

void ARPlaybackVideoBehaviour::StopPlayback() {
  isInPlayProcess = false;
  // Polling stops first, so that it cannot start the recording again while the live camera
  // returns.
  replayTask_.Stop();
  StartTask(StopTask());
}

void ARPlaybackVideoBehaviour::ShowFailure() {
  // The flag stays set until the popup's action runs, which holds off polling and app resumes
  // meanwhile.
  core::ShowNativePopup(kPopup, Action(this, [this] { isInPlayProcess = false; }));
}

Task ARPlaybackVideoBehaviour::StartTask_() {
  isInPlayProcess = true;
  // Tested before the session is touched: with a missing file, or a folder at that path, the
  // camera keeps running behind the popup.
  if (!std::filesystem::is_regular_file(videoPath)) {
    ShowFailure();
    co_return;
  }
  const Ref<SessionComponent> session = playback_.session();
  const PlaybackResult result = co_await PauseAndSet(session, videoPath);
  if (result == PlaybackResult::OK) {
    co_await Resume(session);
    // Released only after the session has been enabled again and a frame has ended.
    isInPlayProcess = false;
    co_return;
  }
  core::DevTool::SystemErrorLog("ARVideo", "the recording was refused: {}", EnumName(result));
  Session::SetPlaybackDataset("");
  co_await EndOfFrame();
  // `PauseAndSet` has left the session disabled, so a refused recording must enable it here too.
  if (session) session->SetEnabled(true);
  ShowFailure();
}

Task ARPlaybackVideoBehaviour::ReplayCheck() {
  while (videoLoop) {
    co_await Seconds(kReplayCheckSeconds);
    if (Session::GetPlaybackStatus() == PlaybackStatus::FinishedSuccess) StartPlayback();
  }
}

Task ARPlaybackVideoBehaviour::StopTask() { co_await ToLiveCamera(playback_.session()); }

void ARPlaybackVideoBehaviour::OnDestroy() {
  // The recording must not outlive its content: the next one would see it instead of the room.
  if (Session::GetPlaybackStatus() != PlaybackStatus::None || !videoPath.empty()) {
    // The task has no owner because it must outlast this component; the session is looked up now,
    // while `playback_` still exists.
    StartOwnerlessTask(ToLiveCamera(playback_.session()));
  }
}

// The simple one.

void ARPlaybackManager::ContentMainVOPConvert(const std::string&, const std::string&,
                                              const AssetRef<core::IVOPDataProperty>& vop) {
  if (!vop) return core::DevTool::SystemErrorLog("ARVideo", "vopDatas is null");
  if (vop->VOPTag != "Video") return;
  const Value payload = vop->VOPData();
  videoPath = payload.Is<std::string>() ? payload.As<std::string>() : "";
}

void ARPlaybackManager::ContentStart(const std::string&, const std::string&, const std::string&) {
  StartTask(StartTask_());
}

void ARPlaybackManager::ARObjectDestory(const std::string&) { StartTask(StopTask()); }

Task ARPlaybackManager::StartTask_() {
  const Ref<SessionComponent> session = playback_.session();
  // The result is dropped: the session resumes whether or not the recording was accepted.
  co_await PauseAndSet(session, videoPath);
  co_await Resume(session);
}

Task ARPlaybackManager::StopTask() { co_await ToLiveCamera(playback_.session()); }

}  // namespace quorva::playback
