#pragma once

#include <vector>

#include "platform/animation/animator_controller.h"

namespace quorva {

/// One run of a controller: its parameters and the states being played. It knows nothing of the scene.
class StateMachine final {
 public:
  struct Playback {
    int state = 0;
    double time = 0;  ///< In lengths of the clip; it runs on past 1, looping or not.
    float fadeSeconds = 0;
    float weight = 1;     ///< Over all the playbacks before it.
    double lastLoop = 0;  ///< The last one whose events fire.
    bool fresh = true;    ///< The events at `time` are still to come.
  };

  /// The controller must have a state, and must not be destroyed while this is used.
  explicit StateMachine(AssetRef<AnimatorController> controller);

  /// 0, and nothing, for a name that the controller lacks.
  double Get(std::string_view parameter) const;
  void Set(std::string_view parameter, double value);

  void Enter(int state, float fadeSeconds, double time = 0);

  /// Takes at most one transition. Appends the events that were passed, oldest state first.
  void Advance(float seconds, std::vector<AnimationEvent>& events);

  /// The states fading out, then the current one.
  const std::vector<Playback>& Playbacks() const { return playbacks_; }

  const AnimatorState& StateOf(const Playback& playback) const { return controller_->States()[playback.state]; }
  AssetRef<AnimationClip> ClipOf(const Playback& playback) const;
  float LengthOf(const Playback& playback) const;

  /// Where in its clip the playback is, in seconds.
  float ClipTimeOf(const Playback& playback) const;

 private:
  double TimeAfter(const Playback& playback, float seconds) const;
  const AnimatorTransition* FindOpenTransition(double newTime) const;
  bool IsOpen(const AnimatorTransition& transition, double newTime) const;
  void Take(const AnimatorTransition& transition);
  void MoveTo(Playback& playback, double newTime, bool leaving, std::vector<AnimationEvent>& events) const;
  void DropHidden();

  AssetRef<AnimatorController> controller_;
  std::vector<double> parameters_;
  std::vector<Playback> playbacks_;
};

}  // namespace quorva
