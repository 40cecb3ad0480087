#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/animation/pose_mixer.h"
#include "platform/animation/state_machine.h"
#include "platform/scene/behaviour.h"

namespace quorva {

/// The state that an animator is in. During a cross-fade, that is the one being entered.
struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0;  ///< In lengths of the clip; it runs on past 1, looping or not.
  float length = 0;          ///< Seconds.
  AssetRef<AnimationClip> clip;
};

/// Runs a controller: each frame, before late update, it poses the objects under it and then calls the clips' events.
/// Disabled, it stands still. Deactivating its object resets its state and parameters.
/// Without a controller, and for a parameter that the controller lacks, writes do nothing and reads give zero.
class Animator final : public Behaviour {
 public:
  AssetRef<AnimatorController> Controller() const { return controller_; }

  /// Another controller starts afresh.
  void SetController(AssetRef<AnimatorController> controller);

  void SetFloat(std::string_view parameter, float value) { Set(parameter, value); }
  void SetInteger(std::string_view parameter, int value) { Set(parameter, value); }
  void SetBool(std::string_view parameter, bool value) { Set(parameter, value); }
  void SetTrigger(std::string_view parameter) { Set(parameter, 1); }
  void ResetTrigger(std::string_view parameter) { Set(parameter, 0); }
  float GetFloat(std::string_view parameter) { return static_cast<float>(Get(parameter)); }
  int GetInteger(std::string_view parameter) { return TruncateToInt(Get(parameter)); }
  bool GetBool(std::string_view parameter) { return Get(parameter) != 0; }

  /// These enter a state by name, even the current one anew. An unknown name is logged.
  void Play(std::string_view state) { Enter(state, 0, 0); }
  void PlayFrom(std::string_view state, float normalizedTime) { Enter(state, 0, normalizedTime); }
  void CrossFade(std::string_view state, float seconds) { Enter(state, seconds, 0); }

  /// All empty without a controller.
  AnimatorStateInfo CurrentState();

  /// The frame loop's work: moves on by that time, poses, and calls events.
  void Advance(float seconds);

  float speed = 1;  ///< At 0 time and cross-fades stand still.
  bool keepStateWhenInactive = false;

 private:
  void OnEnable() override;
  void OnDisable() override;

  /// Null without a controller that has states.
  StateMachine* Machine();
  void Set(std::string_view parameter, double value);
  double Get(std::string_view parameter);
  void Enter(std::string_view state, float fadeSeconds, float normalizedTime);

  AssetRef<AnimatorController> controller_;
  std::optional<StateMachine> machine_;
  std::optional<PoseMixer> mixer_;
  bool advancing_ = false;

  QUORVA_DESCRIBE(Animator, Behaviour, Fields(controller_, speed, keepStateWhenInactive),
                  Methods(Play, SetTrigger, ResetTrigger));
};

}  // namespace quorva
