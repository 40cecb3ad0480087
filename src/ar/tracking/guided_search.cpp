/*
 * Runs the two loops of a guided search: the controller's looks for a result once a frame, and the
 * manager's watches the guide. The guide's status joins them: a changed result sets it through the
 * manager, and the watch spawns the content when it reads success.
 */
#include "ar/tracking/guided_search.h"

#include "core/logging/dev_tool.h"
#include "platform/base/clock.h"

namespace quorva::ar {
namespace {

constexpr float kGuideTimeOut = 10;  // Seconds.

}  // namespace

void GuidedSearchManager::Start() {
  if (bAutoStart) Start_PlaneTracking({});
}

void GuidedSearchManager::TrackingTimeCheck_internal(bool hideUI) {
  timeCheck_.Stop();
  timeCheck_ = StartTask(TrackingTimeCheckStream());
  // Hiding sets the status to ready, which the watch does not time, so no failure comes up until a
  // lost result sets it to trying.
  if (hideUI) Hide_AllUI();
}

void GuidedSearchManager::EndTimeCheck() {
  isTrackingTimeCheck = false;
  if (m_ARUIController) Hide_AllUI();
}

Task GuidedSearchManager::TrackingTimeCheckStream() {
  isTrackingTimeCheck = true;
  m_ARUIController->TrackingStart();
  while (isTrackingTimeCheck) {
    const EtrackingStatus status = m_ARUIController->currentUIStatus();
    if (status == EtrackingStatus::TrackingSuccess) {
      // Takes the guide out of success before spawning, so that a later watch does not read the
      // old success and spawn at once.
      EndTimeCheck();
      co_return Spawn_ARObject();
    }
    if (status == EtrackingStatus::TrackingTry && (m_trackingTime += Time::Delta()) >= kGuideTimeOut) {
      m_trackingTime = 0;
      Set_ArTrackingGuide(EtrackingStatus::TrackingFail);
    }
    co_await NextFrame();
  }
}

void GuidedSearchManager::EventLog(std::string_view item) { core::LogManager::EventLog("QuorvaARPlane", {item}); }

void SearchController::TrackingStreamStart() {
  if (isTrackingTry) {
    core::DevTool::SystemWarningLog("ARFunctionCtrl", "Terminate previous stream before starting stream");
  }
  TrackingStreamStop();
  currentCoroutine = StartTask(DelayedTrackingStream());
}

void SearchController::TrackingStreamStop() {
  currentCoroutine.Stop();
  isTrackingTry = false;
}

Task SearchController::DelayedTrackingStream() {
  co_await Seconds(StartDelay());
  co_await TrackingStream();
}

Task SearchController::TrackingStream() {
  isTrackingTry = true;
  bool wasFound = false;
  while (isTrackingTry) {
    // A look that tells nothing repeats the last result, and only changes are reported: false,
    // true, nothing, false makes one show and one hide.
    const bool found = Look().value_or(wasFound);
    if (std::exchange(wasFound, found) != found) found ? Manager()->Show_SpawnButton() : Manager()->Hide_SpawnButton();
    co_await NextFrame();
  }
}

}  // namespace quorva::ar
