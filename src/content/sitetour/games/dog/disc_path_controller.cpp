/*
 * Redraws a disc's predicted flight from a repeating task. StartRender and StopRender switch it,
 * routineRecorded carries the request across disabling, and Render plans anew through GetMovePath
 * from wherever the disc is.
 */
#include "content/sitetour/games/dog/disc_path_controller.h"

#include "content/sitetour/games/dog/dog_types.h"

namespace quorva::games {

void DiscPathController::StartRender() {
  isRendering = true;
  // The old task is stopped first, so that two do not draw at once.
  renderingCoroutine.Stop();
  routineRecorded = true;
  if (IsActiveAndEnabled()) renderingCoroutine = StartTask(Render());
}

void DiscPathController::StopRender() {
  isRendering = false;
  renderingCoroutine.Stop();
  ClearLine();
  renderingCoroutine = {};
  routineRecorded = false;
}

void DiscPathController::OnEnable() {
  if (routineRecorded && !renderingCoroutine.IsRunning()) renderingCoroutine = StartTask(Render());
}

void DiscPathController::OnDisable() { renderingCoroutine.Stop(); }

void DiscPathController::ClearLine() {
  if (lineRenderer) lineRenderer->SetPositions({});
}

Task DiscPathController::Render() {
  while (true) {
    if (!isRendering) {
      ClearLine();
      routineRecorded = false;
      co_return;
    }
    if (IsGamePaused()) {
      co_await NextFrame();
      continue;
    }
    // Waits before drawing, so the first line appears one term after the start.
    co_await Seconds(renderingTerm);
    if (discController && lineRenderer) lineRenderer->SetPositions(discController->GetMovePath(pointCnt));
  }
}

}  // namespace quorva::games
