/*
 * Connects the HUD's widgets to one entity and keeps them up to date from its signals. Awake hides
 * the HUD; InitUI places the widgets by the canvas height, subscribes to the entity's score, aim
 * and health, hands the fire button its actions and shows the HUD. After that the handlers do the
 * work, and the score runs as a task that is replaced whenever a new value comes in.
 */
#include "content/sitetour/games/shooter/zedorirad_ui_controller.h"

#include <charconv>

#include "content/sitetour/games/shooter/entity_components.h"
#include "content/sitetour/games/shooter/weapons.h"
#include "content/sitetour/trail/game/game_system.h"
#include "core/ui/resizing_ui_for_notch.h"
#include "core/ui/small_controls.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"

namespace quorva::games {

void Zedorirad_UIController::Awake() {
  // The base finds the canvas group that SetShown needs; called the other way round, SetShown
  // would return early and the HUD would stay visible.
  BugaksanGameUIController::Awake();
  SetShown(false);
  const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
  canvasRectTrf = canvas ? canvas->GetComponent<RectTransform>() : GetComponent<RectTransform>();
}

void Zedorirad_UIController::InitUI(Ref<trail::Game_Entity> targetEntity, Action onClick, Action onRelease) {
  const float h = canvasRectTrf ? canvasRectTrf->Size().y : 0;
  if (topUI) topUI->SetAnchoredPosition({0, -h * core::ResizingUIForNotch::NativeTopRatio()});
  if (crossHair) {
    const Ref<RectTransform> cross = crossHair->GetComponent<RectTransform>();
    // The offset is a share of the canvas height: 0.1 on a canvas 2000 high puts the crosshair at
    // y = 200, with its x kept.
    if (cross) cross->SetAnchoredPosition({cross->AnchoredPosition().x, h * crossOffsetY});
  }
  curTargetEntity = targetEntity;
  if (targetEntity) {
    if (const Ref<trail::Com_ScoreProperty> score = targetEntity->GetComponent<trail::Com_ScoreProperty>()) {
      score->onScoreChange.Connect(this, &Zedorirad_UIController::ScoreUIUpdate);
    }
    if (const Ref<Com_CheckRaytarget> ray = targetEntity->GetComponentInChildren<Com_CheckRaytarget>()) {
      ray->onRaycastHitState.Connect(this, &Zedorirad_UIController::OnChangeHitState);
    }
    targetEntity->onChangeHeath.Connect(this, &Zedorirad_UIController::OnChagneHealth);
    // The signal reports changes only, so the gauge is filled once by hand. This needs
    // curTargetEntity, set above, for the maximum.
    OnChagneHealth(targetEntity->healthProperty.curHealth);
  }
  if (shotBtnCtrl) {
    shotBtnCtrl->SetButtonPressEvent(std::move(onClick), std::move(onRelease));
    // The thumb's button stands on the host's bar, not under it.
    if (const Ref<RectTransform> button = shotBtnCtrl->GetComponent<RectTransform>()) {
      core::ResizingUIForNotch::KeepAboveNativeBottomUI(button);
    }
  }
  SetActiveGuidePopup(true);
  SetShown(true);
}

void Zedorirad_UIController::SetActiveGuidePopup(bool isActive) {
  if (!guidePopupAnim) return;
  guidePopupAnim->endAlpha = isActive ? 1.0f : 0.0f;
  guidePopupAnim->Kill();
  guidePopupAnim->Rewind();
  guidePopupAnim->Play();
}

void Zedorirad_UIController::OnPauseBtnClick(bool value) {
  const Ref<trail::GameSystem> game = trail::GameSystem::Instance();
  if (!game) return;
  value ? game->Pause() : game->UnPause();
}

void Zedorirad_UIController::OnChagneHealth(float curHealth) {
  if (!hpGauge || !curTargetEntity) return;
  const float maxHealth = curTargetEntity->healthProperty.maxHealth;
  hpGauge->fillAmount = maxHealth > 0 ? curHealth / maxHealth : 0;
}

void Zedorirad_UIController::OnChangeHitState(bool value) {
  if (crossHair) crossHair->color = value ? Color{1, 0, 0, 1} : Color::White();
}

void Zedorirad_UIController::ScoreUIUpdate(int val) {
  // Counting starts from the number on screen, so an interrupted count goes on from where it was.
  // Text that is not a number leaves before at 0.
  int before = 0;
  if (scoreText) {
    const std::string& shown = scoreText->text;
    std::from_chars(shown.data(), shown.data() + shown.size(), before);
  }
  scoreCoroutine.Stop();
  scoreCoroutine = StartTask(ScoreUpAnim(before, val));
}

Task Zedorirad_UIController::ScoreUpAnim(int before, int after) {
  const int diff = after - before;
  float timer = 0;
  while (timer < scoreAnimTime) {
    timer += Time::Delta();
    // From 100 to 150 over 0.5 seconds, the text reads 125 after 0.25 seconds; the clamp makes the
    // last step land on 150.
    const float share = Clamp(timer / scoreAnimTime, 0.0f, 1.0f);
    if (scoreText) scoreText->SetText(std::to_string(before + RoundToInt(share * static_cast<float>(diff))));
    co_await NextFrame();
  }
  scoreCoroutine = {};
}

}  // namespace quorva::games
