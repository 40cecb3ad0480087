#pragma once

#include <optional>
#include <string>

#include "content/volumetric/giant/giant_records.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/render/particle_system.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"

namespace quorva::giant {

/// The parts of the giant content's screen. Each is authored in the content's template and holds the objects that it
/// drives weakly; none makes or destroys an object, and all go with the template's copy.

/// The giant content's own popup: one message and one button, which closes it and then runs the caller's action.
class GiantARPopupUI final : public Behaviour {
 public:
  void Enable_CustomPopupMessage(std::string _Message, std::string _ButtonMessage, Action _ButtonAct);
  /// "[ErrorCode <code>]" and a fixed text, in Korean when the host's language is "kr", else in English.
  void Enable_ErrorPopupMessage(const std::string& _ErrorCode, Action _ButtonAct);
  void Disable_PopupMessage();

  Ref<Text> PopupMessage;
  Ref<Text> ButtonMessage;
  Ref<Button> PopupButton;
  Ref<TweenAnimation> TweenAni;
  Ref<RectTransform> parentCanvasRect;

 private:
  void Start() override;
  void Show(std::string message, std::string buttonLabel, Action buttonAct);

  QUORVA_DESCRIBE(GiantARPopupUI, Behaviour,
                  Fields(PopupMessage, ButtonMessage, PopupButton, TweenAni, parentCanvasRect),
                  Methods(Disable_PopupMessage));
};

/// The caution banner: it fades in, its two lines blink twice, and it fades out, about 7 s in all.
class WarningMessage final : public Behaviour {
 public:
  /// Puts the banner's background above the speech bubble.
  void Set_UI(Ref<RectTransform> speechBubble);
  void Start_Message(std::string _mainMessage, std::string _subMessage);
  /// Hides it at once.
  void Stop_Message();

  Ref<TweenAnimation> MoveOutLine;
  Ref<SceneObject> Parent;
  Ref<Text> messageMain;
  Ref<Text> messageSub;
  Ref<UiImage> Line;
  Ref<UiImage> Line1;
  Ref<UiImage> Line2;
  Ref<UiImage> BG;
  Ref<UiImage> Icon_L;
  Ref<UiImage> Icon_R;
  Action _endCallback;  ///< Runs when the banner has gone.

 private:
  void Awake() override;
  Task Sequence();
  std::vector<Ref<Graphic>> Elements() const;
  void SetAlpha(float alpha);
  void FadeAll(float alpha, float seconds);
  void KillAll();
  void Finish();

  TaskHandle sequence_;

  QUORVA_DESCRIBE(WarningMessage, Behaviour,
                  Fields(MoveOutLine, Parent, messageMain, messageSub, Line, Line1, Line2, BG, Icon_L, Icon_R),
                  Methods(Stop_Message));
};

/// The burst with which the giant arrives.
class IntroEffect final : public Behaviour {
 public:
  /// Runs `_VideoStart` within the call, where the effect bursts at the anchor.
  void Start_VideoEffect(Ref<Transform> anchor, Action _VideoStart);
  void Stop_VideoEffect();
  void Start_PortalEffect();

  AssetRef<AudioClip> Start;
  AssetRef<AudioClip> Projectile;
  AssetRef<AudioClip> Done;  ///< The one that plays.
  Ref<AudioSource> MyAudio;
  Ref<ParticleSystem> m_TouhParticle;
  Ref<ParticleSystem> m_MovingParticle;
  Ref<ParticleSystem> m_ExplosionParticle;
  Ref<Animator> ani;

 private:
  static constexpr float kSeconds = 3.5f;

  Task Effect(Ref<Transform> anchor, Action videoStart);
  Task OneFrame();

  TaskHandle stream;

  QUORVA_DESCRIBE(IntroEffect, Behaviour,
                  Fields(Start, Projectile, Done, MyAudio, m_TouhParticle, m_MovingParticle, m_ExplosionParticle, ani),
                  Methods(Stop_VideoEffect, Start_PortalEffect));
};

/// The giant content's screen: the speech bubble with each motion's ment, the caution banner and the popup. It sits
/// beside `GiantARManager`.
class GiantARUIManager final : public Behaviour {
 public:
  /// The next persona, or a random one the first time.
  void Set_CurrentPersona();
  /// After 2 s the ment of that motion shows for 4 s; a newer one replaces it.
  void Show_MentMessage(int _motionIndex);
  void Hide_MentMessage();
  void Show_WarningMessage(const std::string& giantARId);

  /// `kr` when the host's language is exactly "kr".
  static Elanguage m_language();
  /// The personas of the host's language, if the content has them.
  static std::optional<GiantARPersona> Persona();

  int m_CurrentPersona = -1;
  Ref<RectTransform> MessageCanvas;
  Ref<RectTransform> MentUI;
  Ref<WarningMessage> c_WarningMessage;
  Ref<GiantARPopupUI> c_GiantARPopup;
  Ref<SceneObject> MentMessage;
  Ref<Text> MentText;
  float m_ToastTime = 4;      ///< Seconds on screen.
  float m_ToastWateTime = 2;  ///< Seconds before it shows.

 private:
  void Start() override;
  Task ShowMent(std::string text);

  TaskHandle MentPointer;

  QUORVA_DESCRIBE(GiantARUIManager, Behaviour,
                  Fields(MessageCanvas, MentUI, c_WarningMessage, c_GiantARPopup, MentMessage, MentText, m_ToastTime,
                         m_ToastWateTime),
                  Methods(Hide_MentMessage, Show_MentMessage));
};

}  // namespace quorva::giant
