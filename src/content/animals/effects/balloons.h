#pragma once

#include <vector>

#include "platform/render/particle_system.h"

namespace quorva::animals {

/// One of an animal's intro balloons, on the balloon template; its burst particles are its child except while they
/// play.
class Ballon final : public Component {
 public:
  /// Deactivates its own object, so another must run it.
  Task Pop();
  void Reset() { popParticleTransform->SetParent(GetTransform()); }

 private:
  Ref<ParticleSystem> popParticle;
  Ref<Transform> popParticleTransform;  ///< Leaves the balloon as that bursts.

  QUORVA_DESCRIBE(Ballon, Component, Fields(popParticle, popParticleTransform));
};

/// A bunch of balloons that burst in random order. It then hides, and is whole again.
class BalloonController final : public Behaviour {
 public:
  void PopAllBalloons() { StartTask(PopBalloonRoutine()); }
  void ResetBalloons();

 private:
  void OnDisable() override { ResetBalloons(); }
  Task PopBalloonRoutine();

  std::vector<Ref<Ballon>> balloons;
  float delayTime = 0.1f;  ///< Seconds between bursts.
  float startDelayTime = 0;

  QUORVA_DESCRIBE(BalloonController, Behaviour, Fields(balloons, delayTime, startDelayTime),
                  Methods(PopAllBalloons, ResetBalloons));
};

}  // namespace quorva::animals
