/*
 * Drives the giant content's screen: the popup, the caution banner, the arrival burst and the
 * speech bubble. Persona and error texts follow the host's language. The timed parts run as tasks,
 * and the banner and the bubble stop their old task before starting a new one, so that it cannot
 * hide or overwrite what the new one shows. GiantARManager's IsTostOn links it with the banner:
 * Show_WarningMessage sets the flag, and the banner's end callback clears it.
 */
#include "content/volumetric/giant/giant_ar_ui.h"

#include "capture/rig/photographing_manager.h"
#include "content/volumetric/giant/giant_ar_manager.h"
#include "core/bus/message_customer.h"
#include "core/bus/native_channel.h"
#include "core/logging/dev_tool.h"
#include "core/ui/resizing_ui_for_notch.h"
#include "core/util/rect_transform_presets.h"
#include "platform/base/random.h"
#include "platform/tween/shortcuts.h"

namespace quorva::giant {
namespace {

using Bus = core::MessageCustomer_Base;
using core::C_Native;

constexpr std::string_view kPersonaCategory = "[GiantAR - Persona]";
constexpr float kPopupY = 725;

// Asks the host on each call, so a changed language counts from the next text on. Only the exact
// answer "kr" means Korean.
bool HostSpeaksKorean() { return Bus::SendUniqueEventMessage<std::string>(C_Native::Req_U_SystemLanguage) == "kr"; }

}  // namespace

// The popup.

void GiantARPopupUI::Start() {
  const Ref<RectTransform> panel = GetComponent<RectTransform>();
  if (!panel || !parentCanvasRect) return;
  // The panel keeps its x and takes a share of the canvas height as y: a height of 2000 and a
  // ratio of 0.05 give 100. Show sets y anew whenever the popup opens.
  const float height = core::RectTransformPresetApplyUtils::Height(parentCanvasRect);
  panel->SetAnchoredPosition({panel->AnchoredPosition().x, height * core::ResizingUIForNotch::NativeBottomRatio()});
}

void GiantARPopupUI::Enable_CustomPopupMessage(std::string _Message, std::string _ButtonMessage, Action _ButtonAct) {
  Show(std::move(_Message), std::move(_ButtonMessage), std::move(_ButtonAct));
}

void GiantARPopupUI::Enable_ErrorPopupMessage(const std::string& _ErrorCode, Action _ButtonAct) {
  const std::string code = "[ErrorCode " + _ErrorCode + "]";
  if (HostSpeaksKorean()) {
    Show(code + "\n내부적인 오류가 발생했습니다.\n다시 시도해 주세요.", "확인", std::move(_ButtonAct));
  } else {
    Show(code + "\nAn internal error has occurred.\nPlease try again.", "Confirm", std::move(_ButtonAct));
  }
}

// Both public ways to open the popup end here. A popup that is already open is overwritten, and
// its action is dropped without running.
void GiantARPopupUI::Show(std::string message, std::string buttonLabel, Action buttonAct) {
  if (PopupButton) {
    // Without this, the actions of earlier popups would run again on the next press.
    PopupButton->onClick.Clear();
    PopupButton->onClick.Connect(this, [this, buttonAct] {
      // Closing comes first, so that an action which opens another popup does not have it closed
      // again at once.
      Disable_PopupMessage();
      buttonAct();
    });
  }
  if (PopupMessage) PopupMessage->SetText(std::move(message));
  if (ButtonMessage) ButtonMessage->SetText(std::move(buttonLabel));

  if (const Ref<RectTransform> panel = GetComponent<RectTransform>()) {
    // The fixed height holds unless the capture rig exists and is in square mode. Then the area's
    // pivot decides: a pivot y of 0.25 on a canvas 2000 high gives 500.
    float y = kPopupY;
    const Ref<capture::PhotographingManager> capture = capture::PhotographingManager::Instance;
    const auto resolution = capture ? capture->resolutionController() : nullptr;
    if (resolution && resolution->CurrentResolutionMode() == core::CameraResolutionMode::Square && parentCanvasRect) {
      y = resolution->GetAreaPivot().y * core::RectTransformPresetApplyUtils::Height(parentCanvasRect);
    }
    panel->SetAnchoredPosition({panel->AnchoredPosition().x, y});
  }
  // Rewound while still hidden, so that the panel does not first appear in the end state of its
  // last showing.
  if (TweenAni) TweenAni->Rewind();
  Owner()->SetActive(true);
  if (TweenAni) TweenAni->Play();
}

void GiantARPopupUI::Disable_PopupMessage() {
  if (PopupMessage) PopupMessage->SetText("");
  if (ButtonMessage) ButtonMessage->SetText("");
  Owner()->SetActive(false);
}

// The caution banner.

void WarningMessage::Awake() {
  if (Parent) Parent->SetActive(false);
}

void WarningMessage::Set_UI(Ref<RectTransform> speechBubble) {
  if (!BG || !speechBubble) return;
  if (const Ref<RectTransform> background = BG->GetComponent<RectTransform>()) {
    background->SetAnchoredPosition({0, core::RectTransformPresetApplyUtils::Height(speechBubble)});
  }
}

// Leaves out unset parts, so the loops over the result need no null checks.
std::vector<Ref<Graphic>> WarningMessage::Elements() const {
  std::vector<Ref<Graphic>> elements;
  for (const Ref<Graphic>& element :
       std::initializer_list<Ref<Graphic>>{BG, Line, Line1, Line2, messageMain, messageSub, Icon_L, Icon_R}) {
    if (element) elements.push_back(element);
  }
  return elements;
}

void WarningMessage::SetAlpha(float alpha) {
  for (const Ref<Graphic>& element : Elements()) {
    Color color = element->color;
    color.a = alpha;
    element->color = color;
  }
}

void WarningMessage::FadeAll(float alpha, float seconds) {
  for (const Ref<Graphic>& element : Elements()) TweenAlpha(element, alpha, seconds);
}

void WarningMessage::KillAll() {
  for (const Ref<Graphic>& element : Elements()) KillTweens(element);
}

// Can replace a running banner: the old sequence and tweens stop before all parts turn transparent
// for the new fade-in. The replaced run does not call _endCallback, as only Finish does that.
void WarningMessage::Start_Message(std::string _mainMessage, std::string _subMessage) {
  if (messageMain) messageMain->SetText(std::move(_mainMessage));
  if (messageSub) messageSub->SetText(std::move(_subMessage));
  sequence_.Stop();
  KillAll();
  SetAlpha(0);
  if (Parent) Parent->SetActive(true);
  if (MoveOutLine) MoveOutLine->Restart();
  sequence_ = StartTask(Sequence());
}

// The whole banner fades in for 0.5 s; then the two texts alone twice rest, fade out and fade in,
// 1 s each; then all fades out for 0.5 s: 0.5 + 2 * 3 + 0.5 = 7 s.
Task WarningMessage::Sequence() {
  constexpr float kFade = 0.5f, kBlink = 1;
  FadeAll(1, kFade);
  co_await Seconds(kFade);
  for (int blink = 0; blink < 2; ++blink) {
    co_await Seconds(kBlink);
    for (const Ref<Text>& text : {messageMain, messageSub}) TweenAlpha(text, 0, kBlink);
    co_await Seconds(kBlink);
    for (const Ref<Text>& text : {messageMain, messageSub}) TweenAlpha(text, 1, kBlink);
    co_await Seconds(kBlink);
  }
  // Ends any text tween still in flight, which would otherwise work against the fade-out.
  KillAll();
  FadeAll(0, kFade);
  co_await Seconds(kFade);
  Finish();
}

// Goes through Finish so that _endCallback runs on an early stop too; otherwise IsTostOn would
// stay set and Show_WarningMessage would drop the next banner.
void WarningMessage::Stop_Message() {
  sequence_.Stop();
  KillAll();
  Finish();
}

void WarningMessage::Finish() {
  if (Parent) Parent->SetActive(false);
  _endCallback();
}

// The intro effect.

void IntroEffect::Start_VideoEffect(Ref<Transform> anchor, Action _VideoStart) {
  Owner()->SetActive(true);
  stream = StartTask(Effect(anchor, std::move(_VideoStart)));
}

Task IntroEffect::Effect(Ref<Transform> anchor, Action videoStart) {
  if (anchor) GetTransform()->SetPosition(anchor->Position());
  if (MyAudio && Done) MyAudio->PlayOneShot(Done);
  if (m_ExplosionParticle) {
    m_ExplosionParticle->Owner()->SetActive(true);
    m_ExplosionParticle->Play();
  }
  // Stands before the first wait, so that the video starts together with the burst. What follows
  // only switches the effect off.
  videoStart();
  co_await Seconds(kSeconds);
  if (ani) ani->SetBool("isMove", false);
  for (const Ref<ParticleSystem>& particle : {m_TouhParticle, m_MovingParticle, m_ExplosionParticle}) {
    if (!particle) continue;
    particle->Stop();
    particle->Owner()->SetActive(false);
  }
  Owner()->SetActive(false);
}

void IntroEffect::Stop_VideoEffect() { Owner()->SetActive(false); }

void IntroEffect::Start_PortalEffect() { StartTask(OneFrame()); }

Task IntroEffect::OneFrame() { co_await NextFrame(); }

// The interface manager.

Elanguage GiantARUIManager::m_language() { return HostSpeaksKorean() ? Elanguage::kr : Elanguage::en; }

// Takes the first record in the host's language. There is no fallback to another language: without
// a match or a manager, the callers change nothing on screen.
std::optional<GiantARPersona> GiantARUIManager::Persona() {
  if (!GiantARManager::Instance) return std::nullopt;
  const Elanguage language = m_language();
  for (const GiantARPersona& persona : GiantARManager::Instance->GiantPersonas()) {
    if (persona.m_language == language) return persona;
  }
  return std::nullopt;
}

void GiantARUIManager::Start() {
  if (MentUI && MessageCanvas) {
    const float height = core::RectTransformPresetApplyUtils::Height(MessageCanvas);
    MentUI->SetAnchoredPosition({MentUI->AnchoredPosition().x, height * core::ResizingUIForNotch::NativeBottomRatio()});
  }
  if (c_WarningMessage) c_WarningMessage->Set_UI(MentUI);
}

void GiantARUIManager::Set_CurrentPersona() {
  const std::optional<GiantARPersona> persona = Persona();
  if (!persona || persona->PersonaCount() == 0) return;
  const int count = persona->PersonaCount();
  // After the random start the index goes round in a ring: with 3 personas, 2 is followed by (2 +
  // 1) % 3 = 0. The modulo also brings it back into range if the language now in use has fewer
  // personas.
  m_CurrentPersona = m_CurrentPersona == -1 ? Random::Range(0, count) : (m_CurrentPersona + 1) % count;
  core::DevTool::SystemLog(kPersonaCategory, "Selected Persona ID: {}",
                           persona->Get_CurrentPersonaId(m_CurrentPersona).value_or(""));
}

void GiantARUIManager::Show_MentMessage(int _motionIndex) {
  const std::optional<GiantARPersona> persona = Persona();
  if (!persona) return;
  if (m_CurrentPersona == -1) core::DevTool::SystemLog(kPersonaCategory, "Persona Index Error");
  // Before Set_CurrentPersona has chosen, the index is -1; the first persona then speaks.
  const int index = std::max(m_CurrentPersona, 0);
  LogInfo("motion index: {}", _motionIndex);
  const std::optional<std::string> ment = persona->Get_PersonaMent(index, _motionIndex);
  if (!ment) return;
  // Comes after the lookup, so a motion without a ment leaves the present bubble alone.
  MentPointer.Stop();
  if (MentMessage) MentMessage->SetActive(false);
  MentPointer = StartTask(ShowMent(*ment));
}

// Holds its own copy of the text, since the task outlives the caller's local string.
Task GiantARUIManager::ShowMent(std::string text) {
  co_await Seconds(m_ToastWateTime);
  if (MentText) MentText->SetText(text);
  if (MentMessage) MentMessage->SetActive(true);
  co_await Seconds(m_ToastTime);
  if (MentMessage) MentMessage->SetActive(false);
}

void GiantARUIManager::Hide_MentMessage() {
  // Stopping the task matters even when no bubble shows: one still in its waiting time would open
  // it later.
  MentPointer.Stop();
  if (MentMessage) MentMessage->SetActive(false);
}

void GiantARUIManager::Show_WarningMessage(const std::string& giantARId) {
  const Ref<GiantARManager> manager = GiantARManager::Instance;
  // Calls made while a banner is up are dropped, not queued.
  if (!manager || manager->IsTostOn || !c_WarningMessage) return;
  const std::string main = core::GlobalText("giantar_caution_default");
  // Every id other than "CAT" gets the dragon text.
  const std::string sub = core::GlobalText(giantARId == "CAT" ? "giantar_caution_cat" : "giantar_caution_dragon");
  manager->IsTostOn = true;
  c_WarningMessage->Start_Message(main, sub);
  // Setting this after the start is in time, because the sequence has to wait before it can reach
  // Finish.
  c_WarningMessage->_endCallback = Action(manager, [manager] { manager->IsTostOn = false; });
}

}  // namespace quorva::giant
