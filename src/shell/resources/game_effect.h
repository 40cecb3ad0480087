#pragma once

#include <vector>

#include "platform/render/particle_system.h"

namespace quorva::shell {

/// Looks after the particle effect at and under it: follows the game's pause, and goes on where it was after a
/// deactivation.
class Game_Effect final : public Behaviour {
 public:
  void SetAutoDestroy(bool destroy) { autoDestroy = destroy; }

  bool autoDestroy = false;  ///< Destroys the object once the first system's last particle has had its time.

 private:
  void Awake() override { particleSystem = GetComponentInChildren<ParticleSystem>(); }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void SetEffectPause();
  Task LoadParticles();

  Ref<ParticleSystem> particleSystem;
  float maxPlayTime = 0;  ///< How far it had got when it last ran.
  float timer = 0;

  QUORVA_DESCRIBE(Game_Effect, Behaviour, Fields(autoDestroy));
};

}  // namespace quorva::shell
