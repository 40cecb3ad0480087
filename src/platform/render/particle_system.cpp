/*
 * Simulates particles and turns them into quads that face the camera. On each late update, Advance
 * first moves and retires the live particles and then emits for the stretch of the cycle that has
 * passed, so newborns stay where they were born until the next step. Emission and pausing are
 * separate flags: a stopped system goes on updating until its last particle dies. Local particles
 * are placed by the object's matrix when drawn, World ones when born.
 */
#include "platform/render/particle_system.h"

#include "platform/base/clock.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"

namespace quorva {
namespace {

constexpr Vec3 kGravity(0, -9.81f, 0);
constexpr float kSimulationStep = 1.0f / 30;

// Bounds on what authored numbers can cost.
constexpr int kParticleLimit = 100'000;
constexpr int kSimulationStepLimit = 3'000;
constexpr float kShortestCycle = 0.05f;

// The geometric mean of the three axes' scales: 1, 2 and 4 give 2. The sign is dropped because a
// mirrored object has a negative determinant.
float UniformScale(const Mat4& matrix) { return std::cbrt(std::abs(glm::determinant(Mat3(matrix)))); }

}  // namespace

void ParticleSystem::Play() {
  ForEachInFamily([](ParticleSystem& system) {
    // The pause is lifted in any case, but counts as resuming only if there is something to go on
    // with. A system paused while its last particles fade thus finishes them and starts no new
    // cycle.
    const bool resumes = std::exchange(system.paused_, false) && system.IsLive();
    if (!resumes && !system.emitting_) system.StartCycle();
  });
}

void ParticleSystem::Pause() {
  ForEachInFamily([](ParticleSystem& system) { system.paused_ = true; });
}

void ParticleSystem::Stop() {
  ForEachInFamily([](ParticleSystem& system) { system.emitting_ = system.paused_ = false; });
}

void ParticleSystem::Clear() {
  ForEachInFamily([](ParticleSystem& system) { system.particles_.clear(); });
}

void ParticleSystem::Simulate(float seconds, bool restart) {
  // Rounded up so that no step exceeds a thirtieth of a second: 0.05 seconds become two steps of
  // 0.025. Beyond the limit the steps grow longer instead. Zero seconds give no steps, and so no
  // division by zero below.
  const int steps = Clamp(CeilToInt(seconds / kSimulationStep), 0, kSimulationStepLimit);
  ForEachInFamily([&](ParticleSystem& system) {
    if (restart) {
      system.particles_.clear();
      system.StartCycle();
    }
    for (int step = 0; step < steps; ++step) system.Advance(seconds / steps);
    system.paused_ = true;
  });
}

void ParticleSystem::Emit(int count) {
  const Mat4 toSimulation = simulationSpace == SimulationSpace::World ? GetTransform()->LocalToWorld() : Mat4();
  // What doesn't fit under the limit is dropped, not put off.
  for (; count > 0 && std::ssize(particles_) < std::min(maxParticles, kParticleLimit); --count) {
    const Ray launch = emitter.Pick(random_);
    particles_.push_back({.position = TransformPoint(toSimulation, launch.origin),
                          .velocity = TransformVector(toSimulation, launch.direction * startSpeed.Pick(random_)),
                          .lifetime = startLifetime.Pick(random_),
                          .size = startSize.Pick(random_) * UniformScale(toSimulation),
                          .rotation = startRotation.Pick(random_),
                          .color = startColor.Pick(random_)});
  }
}

float ParticleSystem::PlayTime() const { return Clamp(clock_, 0.0f, duration); }

Bounds ParticleSystem::WorldBounds() {
  if (particles_.empty()) return {GetTransform()->Position()};
  // Starting from a particle keeps the origin out of the box.
  Bounds box{particles_.front().position};
  float largest = 0;
  for (const Particle& particle : particles_) {
    box.Encapsulate(particle.position);
    largest = std::max(largest, CurrentSize(particle));
  }
  const Mat4 toWorld = SimulationToWorld();
  box = box.Transformed(toWorld);
  // A quad of size 1 reaches about 0.71 from its centre, whatever its rotation. Adding 1.41 to the
  // box's size gives that much on each side.
  box.size += largest * UniformScale(toWorld) * std::numbers::sqrt2_v<float>;
  return box;
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (playOnAwake) StartCycle();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  particles_.clear();
  emitting_ = paused_ = false;
}

void ParticleSystem::LateUpdate() {
  if (IsPlaying()) Advance(Time::Delta());
}

DrawCall ParticleSystem::Shape(const Camera& camera) {
  if (particles_.empty()) return {};
  const Mat4 toWorld = SimulationToWorld();
  const float scale = UniformScale(toWorld);
  // The transpose of a rotation is its inverse, so this takes the camera's axes into the world.
  const Mat3 cameraAxes = glm::transpose(Mat3(camera.WorldToCameraMatrix()));

  MeshData& quads = quads_->Edit();
  quads.Clear();
  for (const Particle& particle : particles_) {
    const Vec3 center = TransformPoint(toWorld, particle.position);
    const float angle = particle.rotation * kDegToRad;
    // Half the quad's side, turned. At 90 degrees `right` points down the screen, so positive
    // angles turn clockwise.
    const Vec2 turn = Vec2(std::cos(angle), std::sin(angle)) * CurrentSize(particle) * scale / 2.0f;
    const Vec3 right = cameraAxes * Vec3(turn.x, -turn.y, 0);
    const Vec3 up = cameraAxes * Vec3(turn.y, turn.x, 0);
    quads.AddQuad({center - right - up, center - right + up, center + right + up, center + right - up}, {0, 0, 1, 1},
                  Color32::From(CurrentColor(particle)));
  }
  return {.mesh = quads_, .material = RenderSystem::Get().PlainMaterial("Particles")};
}

void ParticleSystem::ForEachInFamily(const std::function<void(ParticleSystem&)>& action) {
  for (const Ref<ParticleSystem> system : GetComponentsInChildren<ParticleSystem>()) {
    if (system->Owner()->ActiveInHierarchy()) action(*system);
  }
}

void ParticleSystem::StartCycle() {
  random_ = RandomSource(Random::Source().Bits());
  // A delay of 2 starts the clock at -2, and nothing is emitted until it passes zero.
  clock_ = -std::max(startDelay, 0.0f);
  owed_ = 0;
  emitting_ = true;
}

void ParticleSystem::Advance(float seconds) {
  Move(seconds);
  // The lower bound keeps the loop below finite when the duration is zero.
  const float cycle = std::max(kShortestCycle, duration);
  // A step may run over the end of a cycle, and into the next.
  for (float left = std::min(seconds, 1.0f); emitting_ && left > 0;) {
    const float end = std::min(clock_ + left, cycle);
    EmitBetween(std::max(clock_, 0.0f), end);
    left = end < cycle ? 0 : left - (end - clock_);
    emitting_ = end < cycle || loop;
    clock_ = end < cycle ? end : 0;
  }
}

void ParticleSystem::Move(float seconds) {
  Vec3 pull = kGravity * gravityModifier;
  // Local velocities are in the object's axes, so gravity is turned into them to keep pulling down
  // in the world.
  if (simulationSpace == SimulationSpace::Local) pull = Inverse(GetTransform()->Rotation()) * pull;
  // Exponential decay makes the loss of speed independent of the step: two half steps keep as much
  // as a whole one.
  const float kept = std::exp(-drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = particle.velocity * kept + pull * seconds;
    particle.position += particle.velocity * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitBetween(float from, float to) {
  if (to <= from) return;
  for (const ParticleBurst& burst : bursts) {
    // The end is left out so that a burst on the border of two steps fires once, in the later one.
    if (burst.time >= from && burst.time < to) Emit(burst.count);
  }
  // At 10 a second, steps of 0.016 earn 0.16 each: the seventh reaches 1.12, emits one and carries
  // 0.12 over.
  owed_ += rateOverTime * (to - from);
  Emit(FloorToInt(owed_));
  owed_ -= std::floor(owed_);
}

Mat4 ParticleSystem::SimulationToWorld() const {
  return simulationSpace == SimulationSpace::Local ? GetTransform()->LocalToWorld() : Mat4();
}

float ParticleSystem::CurrentSize(const Particle& particle) const {
  return particle.size *
         (sizeOverLifetime.Keys().empty() ? 1 : sizeOverLifetime.Evaluate(particle.age / particle.lifetime));
}

Color ParticleSystem::CurrentColor(const Particle& particle) const {
  if (colorOverLifetime.empty()) return particle.color;
  const size_t last = colorOverLifetime.size() - 1;
  // With three colours, three quarters of a life gives 1.5, halfway between the second and the
  // third. At the very end the index is already the last, hence the std::min.
  const float at = Clamp01(particle.age / particle.lifetime) * last;
  const auto index = static_cast<size_t>(at);
  return particle.color * Lerp(colorOverLifetime[index], colorOverLifetime[std::min(index + 1, last)], at - index);
}

}  // namespace quorva
