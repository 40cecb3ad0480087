#pragma once

#include <vector>

#include "platform/render/particle_settings.h"
#include "platform/render/renderer.h"

namespace quorva {

struct Particle {
  Vec3 position;  ///< In the system's simulation space.
  Vec3 velocity;
  float age = 0;
  float lifetime = 0;
  float size = 0;
  float rotation = 0;  ///< Degrees.
  Color color;
};

/// Emits, moves and draws particles, as quads that face the camera and scale with the object.
/// Without a material they are soft discs. Disabling it, or its object, stops and clears it.
///
/// Playing, pausing, stopping, clearing and simulating apply to the systems on the objects below it too.
class ParticleSystem final : public Renderer {
 public:
  /// Goes on after a pause; otherwise starts a cycle, unless one is running.
  void Play();
  void Pause();
  /// Emits no more. The live particles run their course.
  void Stop();
  void Clear();
  /// Runs on by that many seconds, from a fresh start if `restart`, and pauses.
  void Simulate(float seconds, bool restart = true);
  void Emit(int count);

  /// It is emitting or has live particles, and is not paused.
  bool IsPlaying() const { return !paused_ && IsLive(); }
  bool IsPaused() const { return paused_; }
  /// Seconds into the current cycle.
  float PlayTime() const;

  const std::vector<Particle>& Particles() const { return particles_; }
  void SetParticles(std::vector<Particle> particles) { particles_ = std::move(particles); }

  Bounds WorldBounds() override;

  float duration = 5;  ///< Seconds of one cycle.
  bool loop = true;
  bool playOnAwake = true;  ///< Also each time that it is enabled again.
  float startDelay = 0;
  int maxParticles = 1000;
  float rateOverTime = 10;  ///< Particles a second.
  std::vector<ParticleBurst> bursts;
  ParticleEmitter emitter;
  SimulationSpace simulationSpace = SimulationSpace::Local;

  FloatRange startLifetime{5};
  FloatRange startSpeed{5};
  FloatRange startSize{1};
  FloatRange startRotation;
  ColorRange startColor;

  float gravityModifier = 0;
  float drag = 0;  ///< The rate, for each second, at which particles lose speed.
  /// Factors on size and colour, from birth at 0 to death at 1. The colours are evenly spaced. Empty ones do nothing.
  Curve sizeOverLifetime;
  std::vector<Color> colorOverLifetime;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  DrawCall Shape(const Camera& camera) override;

  bool IsLive() const { return emitting_ || !particles_.empty(); }
  void ForEachInFamily(const std::function<void(ParticleSystem&)>& action);
  void StartCycle();
  void Advance(float seconds);
  void Move(float seconds);
  void EmitBetween(float from, float to);
  Mat4 SimulationToWorld() const;
  float CurrentSize(const Particle& particle) const;
  Color CurrentColor(const Particle& particle) const;

  std::vector<Particle> particles_;
  RandomSource random_{0};
  float clock_ = 0;  ///< Seconds into the cycle; negative during the start delay.
  float owed_ = 0;   ///< The fraction of a particle that the rate has earned.
  bool emitting_ = false;
  bool paused_ = false;
  AssetRef<Mesh> quads_ = MakeAsset<Mesh>();

  QUORVA_DESCRIBE(ParticleSystem, Renderer,
                  Fields(duration, loop, playOnAwake, startDelay, maxParticles, rateOverTime, bursts, emitter,
                         simulationSpace, startLifetime, startSpeed, startSize, startRotation, startColor,
                         gravityModifier, drag, sizeOverLifetime, colorOverLifetime),
                  Methods(Play, Pause, Stop, Clear));
};

}  // namespace quorva
