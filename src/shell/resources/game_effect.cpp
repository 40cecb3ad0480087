#include "shell/resources/game_effect.h"

#include "shell/resources/game_pause.h"

namespace quorva::shell {

void Game_Effect::OnEnable() {
  if (IGamePause::Current) IGamePause::Current->onChangePaused.Connect(this, &Game_Effect::SetEffectPause);
  SetEffectPause();
  for (const Ref<ParticleSystem> system : GetComponentsInChildren<ParticleSystem>()) system->playOnAwake = false;
  if (maxPlayTime != 0) StartTask(LoadParticles());
}

void Game_Effect::OnDisable() {
  if (IGamePause::Current) IGamePause::Current->onChangePaused.DisconnectAll(this);
}

/// A system forgets its particles when it is disabled, so the effect is run again to where it was.
Task Game_Effect::LoadParticles() {
  const float reached = maxPlayTime;
  co_await NextFrame();  // The systems under this object are enabled after it.
  particleSystem->Simulate(reached);
  if (!IGamePause::IsGamePaused()) particleSystem->Play();
}

void Game_Effect::SetEffectPause() {
  if (!IGamePause::Current || !particleSystem) return;
  IGamePause::IsGamePaused() ? particleSystem->Pause() : particleSystem->Play();
}

void Game_Effect::Update() {
  if (!particleSystem) return;
  if (particleSystem->IsPlaying()) maxPlayTime = particleSystem->PlayTime();
  if (!autoDestroy || IGamePause::IsGamePaused()) return;
  timer += Time::Delta();
  if (timer > particleSystem->startLifetime.Max() + particleSystem->duration) Destroy(Owner());
}

}  // namespace quorva::shell
