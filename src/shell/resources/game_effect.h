#pragma once

#include <vector>

#include "platform/render/particle_system.h"

namespace quorva::shell {

/// Looks after the particle effect at and under it: every system there follows the game's pause, and goes on where
/// the effect had got after a deactivation. It holds its systems by `Ref`; they live and die with the effect's objects.
class Game_Effect final : public Behaviour {
 public:
  void SetAutoDestroy(bool destroy) { autoDestroy = destroy; }

  bool autoDestroy = false;  ///< Destroys the object once the first system's last particle has had its time.

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void SetEffectPause();
  void InitParticles();
  void SaveParticles();
  Task LoadParticles();
  /// The active systems that no other of its systems covers: playing, pausing or simulating one reaches those below.
  std::vector<Ref<ParticleSystem>> OuterSystems() const;

  Ref<ParticleSystem> particleSystem;  ///< The first; its lifetime and duration time the auto-destruction.
  std::vector<Ref<ParticleSystem>> allParicleSystems;  ///< Inactive ones too, as they were when it woke.
  float maxPlayTime = 0;  ///< The furthest any system had got when it was last disabled; 0 for none.
  float timer = 0;

  QUORVA_DESCRIBE(Game_Effect, Behaviour, Fields(autoDestroy));
};

}  // namespace quorva::shell
