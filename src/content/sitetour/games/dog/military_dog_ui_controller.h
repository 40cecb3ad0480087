#pragma once

#include "content/sitetour/games/ui/bugaksan_game_ui_controller.h"
#include "platform/base/signal.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "shell/resources/event_controllers.h"

namespace quorva::games {

/// The practice's HUD: a gauge on which a point swings to and fro, with a zone in the middle, and the throw button
/// that stops it. A stop inside the zone is a good throw. It dims the view while the game is paused, and plays the
/// sounds and effects of the throws and of the end.
/// Its widgets and the sound and effect controllers are authored with it in the game's HUD and only referred to.
class MilitaryDogUIController final : public BugaksanGameUIController {
 public:
  /// Sets the point swinging, unless it already does, and shows the guide.
  void StartGauging();
  /// Judges where the point stands and stops it; nothing while it stands or the game is paused.
  void StopGauging();
  /// Stops the point without judging, paused or not.
  void HaltGauging();
  /// Grows the zone's image to `uiWidth`; a stop counts within `successWidth`.
  void SetGaugeImage(float uiWidth, float successWidth);
  void SetActiveGuidePopup(bool isActive);
  /// A point `dist` metres in front of the AR camera at the throw button's height, in the camera's space.
  Vec3 GetDiscBtnPos(float dist) const;
  void PlayGaugeEffect(bool isSuccess);
  void PlayClearEffect();
  void OnPause();

  bool IsGauging() const { return isStart; }
  /// Where the point stands, from the gauge's middle.
  float PointX() const;

  Ref<RectTransform> swingBtn;
  Ref<UiImage> gaugeBG;
  Ref<UiImage> gaugeImg;
  Ref<RectTransform> gaugePoint;
  Ref<Text> guideText;
  Ref<TweenAnimation> popupAnimation;
  Ref<SceneObject> pauseDimObj;
  Ref<shell::SoundEventController> sfxEventController;
  Ref<shell::VFXEventController> vfxEventController;
  float pointMoveSpeed = 2;  ///< Radians per second of the swing's phase.
  Signal<bool> onCompleteGauging;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  Task MovePoint();

  bool isStart = false;
  TaskHandle pointMove;  ///< One at a time, even when a stop and a start fall in one frame.
  float gaugeBgWidth = 0;
  float successArea = 0;
  float timer = 0;  ///< Of the swing, across takes.

  QUORVA_DESCRIBE(MilitaryDogUIController, BugaksanGameUIController,
                  Fields(swingBtn, gaugeBG, gaugeImg, gaugePoint, guideText, popupAnimation, pauseDimObj,
                         sfxEventController, vfxEventController, pointMoveSpeed),
                  Methods(StartGauging, StopGauging, PlayClearEffect, OnPause));
};

}  // namespace quorva::games
