#pragma once

#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "shell/resources/event_controllers.h"

namespace quorva::animals {

/// A caption that stays over a point of the scene.
class NarraionMentUIController final : public Behaviour {
 public:
  void SetTarget(Ref<Transform> target) { trackingTarget = target; }
  void ShowMentUI(const std::string& ment, Vec3 offset);
  void HideMentUI();

 private:
  void LateUpdate() override;

  Ref<RectTransform> mentCanvas;
  Ref<CanvasGroup> canvasGroup;
  Ref<Text> textUI;
  bool isTest = false;  ///< Whether the offset, along the target's own axes, counts.
  Vec3 testOffset;
  bool isShowing = false;
  Ref<Transform> trackingTarget;

  QUORVA_DESCRIBE(NarraionMentUIController, Behaviour,
                  Fields(mentCanvas, canvasGroup, textUI, isTest, testOffset, isShowing, trackingTarget),
                  Methods(HideMentUI));
};

/// Takes the narrator's object with it when it goes.
class NarrationScenarioContoller final : public Behaviour {
  void OnDestroy() override {
    if (animationController) Destroy(animationController->Owner());
  }

  Ref<Component> animationController;

  QUORVA_DESCRIBE(NarrationScenarioContoller, Behaviour, Fields(animationController));
};

/// Plays its sounds in the group "SFX".
class SFXEventController final : public shell::SoundEventController {
  void Awake() override { groupName = "SFX"; }

  QUORVA_DESCRIBE(SFXEventController, shell::SoundEventController);
};

}  // namespace quorva::animals
