#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/sitetour/trail/base/bugaksan_ar_content_manager.h"
#include "content/volumetric/flow/video_behavior.h"
#include "platform/tween/ease.h"

namespace quorva {
class Animator;
class Material;
}  // namespace quorva
namespace quorva::shell {
class SoundEventController;
class VFXEventController;
}  // namespace quorva::shell
namespace quorva::volumetric {
class Quorva4D_Player;
}  // namespace quorva::volumetric

namespace quorva::trail {

class AnimationEventController;

QUORVA_ENUM(MANSE_SCEMARIO_STATE, Ready = 0, Spawn, Intro, Narration, SignFadeIn);

/// The volumetric sign scene. The intro character appears in timed steps (spawn sounds and effect, its intro clip
/// as it grows in, a landing sound, then a sign that fades in through its material's "_Phase"); 14 s into the
/// character's "Intro_End" the volumetric performer of the same template plays, and when its stream ends it fades
/// out and the steps begin again. Everything stands still while the trail's game system is paused.
///
/// "SCENE_TIME" gives the waits, in seconds: entry k is the wait before step k, counted from step k - 1; entry 0 is
/// never used. A list too short for a step stops the clock at the last step that has a wait.
///
/// The sign is a copy made under this object on the first `Init` and handed to the plane spawner, which places it;
/// its material is the sign's own copy.
class Bugaksan_Quorva4D_ContentManager final : public BugaksanARContentManager {
 public:
  static constexpr const char* SIGN_OBJ_TAG = "MANSE_SIGN";
  static constexpr const char* SCENE_TIME_TAG = "SCENE_TIME";
  static constexpr const char* kVideoClip = "Intro_End";
  static constexpr float kVideoSeconds = 14;  ///< Into `kVideoClip`.

  void OnIntroStart(Ref<SceneObject> introChar) override;
  void ARContentStart() override {}

  /// Places the sign hidden on its first call; hides the character and sets the clock to `Ready`.
  void Init();
  /// Enters a step, clamped to the steps there are.
  void StartScenario(int state);
  void OnVideoPlay();
  void OnEndVideo(Ref<volumetric::Quorva4D_Player> sender);
  void OnChangePauseState();

  /// The curves of the character's growth and of the sign's fade. Past the end they bend back a little below 1,
  /// where a last step beyond the duration lands.
  static float EaseOutQuad(float x) { return EasedUnclamped(Ease::OutQuad, x); }
  static float EaseInOutQuad(float x) { return EasedUnclamped(Ease::InOutQuad, x); }

  int CurrentStep() const { return curScenarioNum; }
  /// The sign material's "_Phase"; 0 before there is a sign.
  float SignPhase() const;
  const std::vector<float>& ScenarioTimes() const { return nextScenarioTimes; }

  Ref<volumetric::Quorva4D_VideoBehavior> quorva4D_VideoBehavior;

 private:
  /// A value that eases from `from` to `to` over `seconds` of unpaused time. There is no final correction: the last
  /// value is the curve at the last time reached, which may lie just past the end.
  struct TimedChange {
    float from = 0, to = 1, seconds = 1, elapsed = 0;
    Ease ease = Ease::Linear;
    Callback<void(float)> apply;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                             const AssetRef<core::IVOPDataProperty>& vop) override;
  void ContentStart(const std::string& nodeType, const std::string& nodeId, const std::string& metaInfo) override;

  void RunClock();
  /// Replaces the change in `slot` and takes its first step at once.
  void StartChange(std::optional<TimedChange>& slot, TimedChange change);
  void StepChange(std::optional<TimedChange>& slot);
  void SetCharacterScale(float scale);
  void SetSignPhase(float phase);
  void FadePerformer(float alpha, bool castShadowsAfter);

  std::vector<float> nextScenarioTimes;
  Ref<AnimationEventController> charEventController;
  Ref<shell::VFXEventController> charVfxEventController;
  Ref<shell::SoundEventController> charSfxEventController;
  AssetRef<Template> signPrefab;
  Ref<SceneObject> sign;
  AssetRef<Material> signMat;
  Ref<Animator> introAnimator;
  bool isIntroStart = false;
  float scenarioTimer = 0;
  int curScenarioNum = 0;
  std::optional<TimedChange> scaleChange_;
  std::optional<TimedChange> phaseChange_;

  QUORVA_DESCRIBE(Bugaksan_Quorva4D_ContentManager, BugaksanARContentManager, Fields(quorva4D_VideoBehavior),
                  Methods(Init, OnVideoPlay, OnChangePauseState));
};

}  // namespace quorva::trail
