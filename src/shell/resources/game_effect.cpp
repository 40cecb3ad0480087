/*
 * Pauses, resumes and times a group of particle systems as one effect. `OnDisable` records the
 * furthest time reached, and the next `OnEnable` simulates the systems up to it. Pausing and
 * simulating go through `OuterSystems`, so that a nested system is not driven twice.
 */
#include "shell/resources/game_effect.h"

#include <algorithm>

#include "shell/resources/game_pause.h"

namespace quorva::shell {

void Game_Effect::Awake() {
  particleSystem = GetComponentInChildren<ParticleSystem>();
  allParicleSystems = GetComponentsInChildren<ParticleSystem>(Inactive::Include);
}

void Game_Effect::OnEnable() {
  if (IGamePause::Current) IGamePause::Current->onChangePaused.Connect(this, &Game_Effect::SetEffectPause);
  SetEffectPause();
  InitParticles();
  // Zero at the first activation, when there is nothing to run again.
  if (maxPlayTime != 0) StartTask(LoadParticles());
}

void Game_Effect::OnDisable() {
  if (IGamePause::Current) IGamePause::Current->onChangePaused.DisconnectAll(this);
  SaveParticles();
}

void Game_Effect::InitParticles() {
  for (const Ref<ParticleSystem> system : GetComponentsInChildren<ParticleSystem>()) system->playOnAwake = false;
}

/// A system keeps its clock but forgets its particles when it is disabled.
void Game_Effect::SaveParticles() {
  // Cleared first, so that the result belongs to this deactivation alone. With systems at 1.2 s
  // and 3 s it becomes 3, and `LoadParticles` simulates to 3 s.
  maxPlayTime = 0;
  for (const Ref<ParticleSystem> system : allParicleSystems) {
    if (system) maxPlayTime = std::max(maxPlayTime, system->PlayTime());
  }
}

/// Runs every system again to where the effect had got, then lets them go on unless the game is paused.
Task Game_Effect::LoadParticles() {
  // Copied before the wait, because a deactivation in the meantime would write `maxPlayTime` anew.
  const float reached = maxPlayTime;
  co_await NextFrame();  // The systems under this object are enabled after it.
  for (const Ref<ParticleSystem> system : OuterSystems()) {
    system->Simulate(reached);
    if (!IGamePause::IsGamePaused()) system->Play();
  }
}

void Game_Effect::SetEffectPause() {
  if (!IGamePause::Current) return;
  // Looked for again, as `Awake` finds none if the systems were inactive then.
  if (!particleSystem) particleSystem = GetComponentInChildren<ParticleSystem>();
  if (!particleSystem) return;
  for (const Ref<ParticleSystem> system : OuterSystems()) IGamePause::IsGamePaused() ? system->Pause() : system->Play();
}

std::vector<Ref<ParticleSystem>> Game_Effect::OuterSystems() const {
  std::vector<Ref<ParticleSystem>> outer;
  for (const Ref<ParticleSystem> system : allParicleSystems) {
    if (!system || !system->Owner()->ActiveInHierarchy()) continue;
    const Ref<Transform> place = system->GetTransform();
    // Compares only with systems already kept, so it relies on the list having parents before
    // their children.
    const bool covered =
        std::ranges::any_of(outer, [&](Ref<ParticleSystem> o) { return place->IsChildOf(o->GetTransform()); });
    if (!covered) outer.push_back(system);
  }
  return outer;
}

void Game_Effect::Update() {
  if (!particleSystem || !autoDestroy || IGamePause::IsGamePaused()) return;
  timer += Time::Delta();
  // A particle born at the end of the duration still has its lifetime ahead: with 2 s of duration
  // and lifetimes up to 1.5 s, the object goes after 3.5 s. Paused time is not counted.
  if (timer > particleSystem->startLifetime.Max() + particleSystem->duration) Destroy(Owner());
}

}  // namespace quorva::shell
