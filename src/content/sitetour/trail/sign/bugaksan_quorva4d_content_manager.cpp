/*
 * Runs a repeating sequence around a sign, an intro character and a volumetric video.
 * OnIntroStart() collects the character's components and calls Init(), which places the sign and
 * sets the start state; Update() then moves the running changes and a clock that walks through the
 * steps by the waits read from the package. The video is no step of that clock: an animation event
 * starts it, and its end calls Init() for the next round. A paused game holds the clock and the
 * changes, and the video is told separately.
 */
#include "content/sitetour/trail/sign/bugaksan_quorva4d_content_manager.h"

#include <algorithm>

#include "content/sitetour/trail/animation/animation_event_controller.h"
#include "content/sitetour/trail/game/game_system.h"
#include "content/volumetric/flow/video_behavior.h"
#include "content/volumetric/staging/staged_performer.h"
#include "core/logging/dev_tool.h"
#include "platform/animation/animator.h"
#include "platform/base/clock.h"
#include "platform/base/text.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/tween/shortcuts.h"
#include "shell/resources/content_sound_manager.h"
#include "shell/resources/event_controllers.h"

namespace quorva::trail {
namespace {

using Bus = core::MessageCustomer_Base;
using Step = MANSE_SCEMARIO_STATE;

constexpr const char* kPhase = "_Phase";
constexpr float kGrowSeconds = 0.5f;
constexpr float kSignFadeSeconds = 8;
constexpr float kPerformerFadeSeconds = 0.5f;
constexpr const char* kPerformerFade = "_Value";

/// The numbers of a comma-separated list, read the same in every locale. Reading stops at the first piece that is
/// no number, so that the waits that follow keep their places.
std::vector<float> ReadTimes(const std::string& text) {
  std::vector<float> times;
  for (const std::string& piece : Split(text, ",")) {
    const std::optional<float> value = ParseNumber<float>(piece);
    // From "2,x,5" only 2 is kept; leaving out just the "x" would give the 5 to an earlier step.
    if (!value) {
      core::DevTool::SystemErrorLog("Bugaksan_Quorva4D", "SCENE_TIME is no number: {}", Trim(piece));
      break;
    }
    times.push_back(*value);
  }
  return times;
}

}  // namespace

void Bugaksan_Quorva4D_ContentManager::OnEnable() {
  BugaksanARContentManager::OnEnable();
  if (const Ref<GameSystem> game = GameSystem::Instance()) {
    game->onChangePaused.Connect(this, &Bugaksan_Quorva4D_ContentManager::OnChangePauseState);
  }
}

// The game is looked up again instead of being kept from OnEnable(), as it may be gone by now.
void Bugaksan_Quorva4D_ContentManager::OnDisable() {
  BugaksanARContentManager::OnDisable();
  if (const Ref<GameSystem> game = GameSystem::Instance()) {
    game->onChangePaused.Disconnect(this, &Bugaksan_Quorva4D_ContentManager::OnChangePauseState);
  }
}

void Bugaksan_Quorva4D_ContentManager::ContentMainVOPConvert(const std::string&, const std::string&,
                                                             const AssetRef<core::IVOPDataProperty>& vop) {
  if (vop->VOPTag == SIGN_OBJ_TAG) {
    if (const auto prefab = vop->VOPData().Or<AssetRef<Template>>()) signPrefab = prefab;
  } else if (vop->VOPTag == SCENE_TIME_TAG) {
    // Waits are appended: a record "1,2" followed by a record "3" gives the list 1, 2, 3.
    for (const float time : ReadTimes(vop->VOPData().Or<std::string>())) nextScenarioTimes.push_back(time);
  }
}

void Bugaksan_Quorva4D_ContentManager::ContentStart(const std::string& nodeType, const std::string& nodeId,
                                                    const std::string& metaInfo) {
  BugaksanARContentManager::ContentStart(nodeType, nodeId, metaInfo);
  if (shell::ContentSoundManager::Instance) shell::ContentSoundManager::Instance->PlayBGM(CONTENT_TYPE);
}

// The event controllers sit on the character's parent object, the animator on the character or
// below it. A missing one only drops its own effect, since the steps test each handle.
void Bugaksan_Quorva4D_ContentManager::OnIntroStart(Ref<SceneObject> introChar) {
  if (!introChar) return;
  if (const Ref<Transform> preset = introChar->GetTransform()->Parent()) {
    charSfxEventController = preset->Owner()->GetComponent<shell::SoundEventController>();
    charVfxEventController = preset->Owner()->GetComponent<shell::VFXEventController>();
    charEventController = preset->Owner()->GetComponent<AnimationEventController>();
  }
  if (charEventController) {
    charEventController->AddCustomEvent(kVideoClip, kVideoSeconds,
                                        {this, &Bugaksan_Quorva4D_ContentManager::OnVideoPlay});
  }
  introAnimator = introChar->GetComponentInChildren<Animator>(Inactive::Include);
  Init();
}

// Runs at the start and again after each video. `signMat` marks the sign as made, so a later round
// keeps the placed sign and only resets scale, phase and step.
void Bugaksan_Quorva4D_ContentManager::Init() {
  if (!signMat && signPrefab) {
    sign = Instantiate(signPrefab, GetTransform());
    if (const Ref<Renderer> renderer = sign->GetComponentInChildren<Renderer>(Inactive::Include)) {
      signMat = renderer->OwnMaterial();
    }
    Bus::SendEventMessage(core::C_ARPlaneSpawn::Cb_ARSpawn, sign);
  }
  // Scale 0 hides the character without switching it off; the Intro step lets it grow again.
  SetCharacterScale(0);
  SetSignPhase(0);
  curScenarioNum = static_cast<int>(Step::Ready);
  isIntroStart = true;
}

float Bugaksan_Quorva4D_ContentManager::SignPhase() const { return signMat ? signMat->GetFloat(kPhase) : 0; }

void Bugaksan_Quorva4D_ContentManager::SetCharacterScale(float scale) {
  if (introAnimator) introAnimator->GetTransform()->SetLocalScale(Vec3(scale));
}

void Bugaksan_Quorva4D_ContentManager::SetSignPhase(float phase) {
  if (signMat) signMat->SetFloat(kPhase, phase);
}

// Changes are stepped before the clock runs, so one that RunClock() starts gets its first step
// from StartChange() and not a second in the same frame.
void Bugaksan_Quorva4D_ContentManager::Update() {
  StepChange(scaleChange_);
  StepChange(phaseChange_);
  if (isIntroStart && !IsGamePaused()) RunClock();
}

void Bugaksan_Quorva4D_ContentManager::RunClock() {
  // The last step has no successor; the clock stands still until Init() goes back to Ready.
  if (curScenarioNum == static_cast<int>(Step::SignFadeIn)) return;
  scenarioTimer += Time::Delta();
  // A step's wait stands in the list at the step's own number.
  const std::size_t next = curScenarioNum + 1;
  // A list too short for the next step leaves the clock at the last step that has a wait.
  if (next >= nextScenarioTimes.size()) return;
  // Waits count from the step before, not from the start: waits of 2 and then 3 bring the two
  // steps at about 2 s and 5 s. At most one step starts in a frame, even if both waits are 0.
  if (scenarioTimer > nextScenarioTimes[next]) {
    StartScenario(static_cast<int>(next));
    scenarioTimer = 0;
  }
}

void Bugaksan_Quorva4D_ContentManager::StartScenario(int state) {
  // A number outside the range becomes the nearest step, so the switch gets a declared one.
  curScenarioNum = std::clamp(state, static_cast<int>(Step::Ready), static_cast<int>(Step::SignFadeIn));
  switch (static_cast<Step>(curScenarioNum)) {
    case Step::Ready:
      break;
    case Step::Spawn:
      if (charSfxEventController) {
        charSfxEventController->SpawnSound("StartSpawn");
        charSfxEventController->SpawnSound("StartSpawn2");
      }
      if (charVfxEventController) charVfxEventController->SpawnEffect("StartSpawn");
      break;
    case Step::Intro:
      if (!introAnimator) break;
      introAnimator->Play("Intro");
      // Starts from the present scale, so the character does not jump if it is not at 0.
      StartChange(scaleChange_, {.from = introAnimator->GetTransform()->LocalScale().x,
                                 .seconds = kGrowSeconds,
                                 .ease = Ease::OutQuad,
                                 .apply = {this, [this](float scale) { SetCharacterScale(scale); }}});
      break;
    case Step::Narration:
      // Only the sound belongs to this step. The video waits for the event that OnIntroStart() put
      // on the character's clip.
      if (charSfxEventController) charSfxEventController->SpawnSound("Landing");
      break;
    case Step::SignFadeIn:
      if (!signMat) break;
      StartChange(phaseChange_, {.from = SignPhase(),
                                 .seconds = kSignFadeSeconds,
                                 .ease = Ease::InOutQuad,
                                 .apply = {this, [this](float phase) { SetSignPhase(phase); }}});
      break;
  }
}

// Replaces whatever change is still running in the slot; the old one is not brought to its end.
void Bugaksan_Quorva4D_ContentManager::StartChange(std::optional<TimedChange>& slot, TimedChange change) {
  slot = std::move(change);
  StepChange(slot);
}

void Bugaksan_Quorva4D_ContentManager::StepChange(std::optional<TimedChange>& slot) {
  if (!slot) return;
  if (slot->elapsed >= slot->seconds) return slot.reset();
  // Elapsed time stands still during a pause, so the change goes on afterwards from the same
  // value.
  if (IsGamePaused()) return;
  slot->elapsed += Time::Delta();
  const float value = slot->from + (slot->to - slot->from) * EasedUnclamped(slot->ease, slot->elapsed / slot->seconds);
  slot->apply(value);
}

// Two cases. In the first round there is no performer yet, so it is spawned and the end listener
// attached. In later rounds it exists, paused and faded out by OnEndVideo(), and is only played
// and faded in; the listener must not be connected again.
void Bugaksan_Quorva4D_ContentManager::OnVideoPlay() {
  if (!quorva4D_VideoBehavior) return core::DevTool::SystemErrorLog("Bugaksan_Quorva4D", "no video behaviour");
  if (const Ref<volumetric::QuorvaAR4DCustom> video = quorva4D_VideoBehavior->current4DVideoObj) {
    video->Play();
    return FadePerformer(1, true);
  }
  quorva4D_VideoBehavior->StartVideoSpawn();
  if (const Ref<volumetric::QuorvaAR4DCustom> video = quorva4D_VideoBehavior->current4DVideoObj) {
    video->OnEndOfStreamNotify.Connect(this, &Bugaksan_Quorva4D_ContentManager::OnEndVideo);
  }
}

void Bugaksan_Quorva4D_ContentManager::OnEndVideo(Ref<volumetric::Quorva4D_Player>) {
  const Ref<volumetric::QuorvaAR4DCustom> video =
      quorva4D_VideoBehavior ? quorva4D_VideoBehavior->current4DVideoObj : nullptr;
  // The end of a stream may be raised on several frames; the first pauses the performer.
  if (!video || !video->IsPlaying()) return;
  video->Pause();
  FadePerformer(0, false);
  // Closes the loop: the clock starts over from Ready while the performer stays paused for the
  // next OnVideoPlay().
  Init();
}

// Callers must have checked that the video behaviour and its current object exist; neither is
// tested here. Shadows change only after the fade, so they last through a fade-out and come back
// at the end of a fade-in.
void Bugaksan_Quorva4D_ContentManager::FadePerformer(float alpha, bool castShadowsAfter) {
  const Ref<volumetric::QuorvaAR4DCustom> video = quorva4D_VideoBehavior->current4DVideoObj;
  const Ref<MeshRenderer> renderer = video->GetMeshRender();
  const AssetRef<Material> material = renderer ? renderer->OwnMaterial() : nullptr;
  if (!material) return;
  // A fade still running would write to the same value, and its callback could set the shadows
  // against this one.
  KillTweens(material);
  // The performer's shaders fade the whole of it by "_Value"; others by the main colour's alpha.
  const Tween fade = material->HasProperty(kPerformerFade)
                         ? TweenFloat(material, kPerformerFade, alpha, kPerformerFadeSeconds)
                         : TweenAlpha(material, alpha, kPerformerFadeSeconds);
  fade.OnComplete({this, [renderer, castShadowsAfter] {
                     // The renderer may have been destroyed during the half second of the fade.
                     if (renderer) renderer->castShadows = castShadowsAfter;
                   }});
}

// The clock and the timed changes ask IsGamePaused() themselves in each frame; the video has to be
// told.
void Bugaksan_Quorva4D_ContentManager::OnChangePauseState() {
  if (!quorva4D_VideoBehavior) return;
  if (IsGamePaused()) {
    quorva4D_VideoBehavior->VideoPause();
  } else {
    quorva4D_VideoBehavior->VideoPlay();
  }
}

}  // namespace quorva::trail
