/*
 * Runs the throw gauge: a per-frame task swings the point, and StopGauging compares its place with
 * the zone and emits the verdict to the scenario. isStart guards the cycle, so a second start or a
 * stop without a start does nothing. The zone's width from SetGaugeImage has to be set before a
 * stop can be judged against it.
 */
#include "content/sitetour/games/dog/military_dog_ui_controller.h"

#include <cmath>

#include "ar/session/ar_camera_manager.h"
#include "content/sitetour/games/dog/dog_types.h"
#include "core/bus/message_customer.h"
#include "core/bus/native_channel.h"
#include "core/ui/resizing_ui_for_notch.h"
#include "platform/render/camera.h"
#include "platform/scene/show.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "shell/resources/event_controllers.h"

namespace quorva::games {

void MilitaryDogUIController::Awake() {
  BugaksanGameUIController::Awake();
  if (const Ref<Canvas> canvas = GetComponent<Canvas>()) {
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = ar::ARCameraManager::ARCamera();
  }
  // The throw button and the gauge over it stand on the host's bar, not under it.
  if (swingBtn) {
    const float lift = core::ResizingUIForNotch::KeepAboveNativeBottomUI(swingBtn);
    if (const Ref<RectTransform> gauge = gaugeBG ? gaugeBG->GetComponent<RectTransform>() : nullptr) {
      gauge->SetAnchoredPosition(gauge->AnchoredPosition() + Vec2(0, lift));
    }
  }
  if (guideText) {
    guideText->text = core::GlobalText("bukak_dog_guide");
  }
}

void MilitaryDogUIController::OnEnable() {
  BugaksanGameUIController::OnEnable();
  if (const Ref<trail::GameSystem> game = trail::GameSystem::Instance()) {
    game->onChangePaused.Connect(this, &MilitaryDogUIController::OnPause);
  }
  // Catches up with a pause that began or ended while the HUD was disabled and not listening.
  OnPause();
}

void MilitaryDogUIController::OnDisable() {
  BugaksanGameUIController::OnDisable();
  if (const Ref<trail::GameSystem> game = trail::GameSystem::Instance()) {
    game->onChangePaused.Disconnect(this, &MilitaryDogUIController::OnPause);
  }
}

void MilitaryDogUIController::OnPause() { quorva::SetShown(pauseDimObj, IsGamePaused()); }

void MilitaryDogUIController::SetGaugeImage(float uiWidth, float successWidth) {
  if (gaugeImg) {
    gaugeImg->Owner()->SetActive(true);
    const Ref<RectTransform> rect = gaugeImg->Owner()->GetComponent<RectTransform>();
    TweenSizeDelta(rect, {uiWidth, rect->SizeDelta().y}, 0.7f);
  }
  // The new zone counts at once, while the image is still growing to its width.
  successArea = successWidth;
}

void MilitaryDogUIController::StartGauging() {
  if (isStart) return;
  SetActiveGuidePopup(true);
  // Measured before the task starts, because MovePoint reads it once for the whole swing. A
  // background 416 wide gives 400, so the point travels from -200 to 200.
  gaugeBgWidth = gaugeBG ? gaugeBG->Owner()->GetComponent<RectTransform>()->Size().x - 16 : 0;
  isStart = true;
  pointMove.Stop();
  pointMove = StartTask(MovePoint());
}

void MilitaryDogUIController::HaltGauging() {
  isStart = false;
  pointMove.Stop();
}

Task MilitaryDogUIController::MovePoint() {
  const float half = gaugeBgWidth * 0.5f;
  while (isStart) {
    if (!IsGamePaused() && gaugePoint) {
      // Time advances only while unpaused and is not reset between takes, so the point resumes its
      // swing where it stopped. At speed 2 a full swing to and fro takes about 3.14 seconds.
      timer += Time::Delta();
      gaugePoint->SetAnchoredPosition({std::sin(timer * pointMoveSpeed) * half, gaugePoint->AnchoredPosition().y});
    }
    co_await NextFrame();
  }
}

float MilitaryDogUIController::PointX() const { return gaugePoint ? gaugePoint->AnchoredPosition().x : 0; }

void MilitaryDogUIController::StopGauging() {
  if (!isStart || IsGamePaused()) return;
  // The zone is centred on 0, so half its width counts on either side: with 100, a stop at -50 or
  // 50 still succeeds and one at 51 fails.
  const bool success = std::abs(PointX()) <= successArea * 0.5f;
  // Listeners run while isStart is still true, so a StartGauging call from inside one is ignored.
  // The point is halted last.
  onCompleteGauging.Emit(success);
  PlayGaugeEffect(success);
  SetActiveGuidePopup(!success);
  HaltGauging();
}

void MilitaryDogUIController::SetActiveGuidePopup(bool isActive) {
  if (!popupAnimation) return;
  const float end = isActive ? 1.0f : 0.0f;
  // One tween serves both directions: it ends at alpha and scale 1 to show the guide, or at 0 to
  // hide it, and is rewound to play from its start.
  popupAnimation->endAlpha = end;
  popupAnimation->endValue = Vec3(end);
  popupAnimation->Kill();
  popupAnimation->Rewind();
  popupAnimation->Play();
}

Vec3 MilitaryDogUIController::GetDiscBtnPos(float dist) const {
  const Ref<Camera> camera = ar::ARCameraManager::ARCamera();
  const Ref<RectTransform> own = GetComponent<RectTransform>();
  if (!camera || !swingBtn || !own || own->Size().y <= 0) return {0, 0, dist};
  // Viewport height runs from 0 at the bottom to 1 at the top, so the button's anchored y has to
  // be measured from the lower edge. A button at 240 in a HUD 1920 high gives 0.125.
  const Vec3 world = camera->ViewportToWorldPoint({0.5f, swingBtn->AnchoredPosition().y / own->Size().y, dist});
  return camera->GetTransform()->InverseTransformPoint(world);
}

void MilitaryDogUIController::PlayGaugeEffect(bool isSuccess) {
  const std::string id = isSuccess ? "Success" : "Fail";
  if (sfxEventController) sfxEventController->SpawnSound(id);
  if (vfxEventController) vfxEventController->SpawnEffect(id);
}

void MilitaryDogUIController::PlayClearEffect() {
  if (sfxEventController) {
    sfxEventController->SpawnSound("GameClear0");
    sfxEventController->SpawnSound("GameClear1");
  }
  if (vfxEventController) vfxEventController->SpawnEffect("Clear");
}

}  // namespace quorva::games
