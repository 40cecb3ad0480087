#pragma once

#include "content/sitetour/games/ui/bugaksan_game_ui_controller.h"
#include "platform/scene/task.h"

namespace quorva {
class RectTransform;
class Text;
class TweenAnimation;
class UiImage;
}  // namespace quorva
namespace quorva::core {
class ButtonEventController;
}
namespace quorva::trail {
class Game_Entity;
}

namespace quorva::games {

/// The shooter's HUD: the health gauge, the score that counts up, the crosshair that turns red over a target, the
/// fire button, the pause toggle and the guide popup.
/// Its widgets are authored with it in the game's HUD, and the entity whose health it shows is the game's: it only
/// refers to them.
class Zedorirad_UIController final : public BugaksanGameUIController {
 public:
  void InitUI(Ref<trail::Game_Entity> targetEntity, Action onClick, Action onRelease);
  void SetActiveGuidePopup(bool isActive);
  void OnPauseBtnClick(bool value);
  void OnChagneHealth(float curHealth);
  void OnChangeHitState(bool value);
  void ScoreUIUpdate(int val);

  Ref<RectTransform> topUI;
  Ref<UiImage> hpGauge;
  Ref<UiImage> crossHair;
  Ref<Text> scoreText;
  Ref<TweenAnimation> guidePopupAnim;
  Ref<core::ButtonEventController> shotBtnCtrl;
  float scoreAnimTime = 0.5f;
  float crossOffsetY = 0.1f;

 private:
  void Awake() override;
  Task ScoreUpAnim(int before, int after);

  Ref<RectTransform> canvasRectTrf;
  Ref<trail::Game_Entity> curTargetEntity;
  TaskHandle scoreCoroutine;

  QUORVA_DESCRIBE(Zedorirad_UIController, BugaksanGameUIController,
                  Fields(topUI, hpGauge, crossHair, scoreText, guidePopupAnim, shotBtnCtrl, scoreAnimTime,
                         crossOffsetY),
                  Methods(SetActiveGuidePopup, OnPauseBtnClick));
};

}  // namespace quorva::games
