/*
 * Slides panels in and out and adapts the camera bar to the one that opens. Both ways of opening
 * go through `Open` and record in `isWithCam` how the bar was treated; `OnCloseUI` reads that to
 * undo the same change, then announces the close. Without a `cameraUI` the panels still open and
 * close.
 */
#include "capture/ui/bottom_ui_controller.h"

#include "capture/ui/activation.h"
#include "platform/tween/shortcuts.h"
#include "platform/ui/canvas_group.h"

namespace quorva::capture {
namespace {

constexpr float kSeconds = 0.15f;

// A panel's anchored y.
constexpr float kOpenAloneY = -250;
constexpr float kOpenWithBarY = 60;
constexpr float kClosedY = -610;

// The camera bar's children.
constexpr int kFullControls = 1;
constexpr int kCompactControls = 2;
constexpr int kShutterButtons[] = {4, 5};

// Touches are switched only once the fade has ended: controls fading out still take them until
// then, and those fading in have to wait for full opacity.
void FadeControls(Ref<Transform> controls, bool shown) {
  const Ref<CanvasGroup> group = controls->GetComponent<CanvasGroup>();
  TweenAlpha(group, shown ? 1 : 0, kSeconds).OnComplete([group, shown] { group->blocksRaycasts = shown; });
}

}  // namespace

void BottomUIController::OpenUI(Ref<Transform> targetUI) {
  Open(targetUI, kOpenAloneY);
  isWithCam = false;
  if (!cameraUI) return;
  KillTweens(cameraUI);
  TweenAlpha(cameraUI->GetComponent<CanvasGroup>(), 0, kSeconds).OnComplete(Activation(cameraUI, false));
}

void BottomUIController::OpenUIWithCamUI(Ref<Transform> targetUI) {
  Open(targetUI, kOpenWithBarY);
  isWithCam = true;
  if (cameraUI) SetCameraBarCompact(true);
}

void BottomUIController::OnCloseUI() {
  // Cleared first, so a second close finds no panel and emits nothing, and a panel opened by an
  // `onClose` handler stays recorded.
  const Ref<RectTransform> panel = std::exchange(currentOpenedUI, nullptr);
  if (!panel) return;
  KillTweens(panel);
  TweenAnchoredPositionY(panel, kClosedY, kSeconds).OnComplete(Activation(panel, false));
  if (cameraUI) isWithCam ? SetCameraBarCompact(false) : SetCameraMode();
  onClose.Emit();
}

void BottomUIController::SetCameraMode() {
  KillTweens(cameraUI);
  cameraUI->Owner()->SetActive(true);
  const Ref<CanvasGroup> group = cameraUI->GetComponent<CanvasGroup>();
  // A fade-out begun by `OpenUI` would otherwise run on and deactivate the bar at its end.
  KillTweens(group);
  TweenAlpha(group, 1, kSeconds);
}

void BottomUIController::Open(Ref<Transform> panel, float y) {
  if (const Ref<IContentList> list = panel->GetComponent<IContentList>()) list->OnOpen();
  // A closing slide still running would deactivate the reopened panel at its end.
  KillTweens(panel);
  panel->Owner()->SetActive(true);
  currentOpenedUI = panel.As<RectTransform>();
  TweenAnchoredPositionY(currentOpenedUI, y, kSeconds);
}

void BottomUIController::SetCameraBarCompact(bool compact) {
  for (const int index : kShutterButtons) {
    const Ref<RectTransform> button = cameraUI->Child(index).As<RectTransform>();
    TweenScale(button, Vec3(compact ? 0.6f : 1), kSeconds);
    TweenAnchoredPositionY(button, compact ? 13 : 55, kSeconds);
  }
  FadeControls(cameraUI->Child(kFullControls), !compact);
  FadeControls(cameraUI->Child(kCompactControls), compact);
}

}  // namespace quorva::capture
