/*
 * Carries out the small components through engine callbacks: each frame, trigger or destruction is
 * passed on to an entity's health, an effect or a list of observers.
 */
#include "content/sitetour/games/shooter/entity_components.h"

#include "content/sitetour/trail/game/game_system.h"
#include "shell/resources/content_effect_manager.h"

namespace quorva::games {

using trail::GameSystem;

Ref<Transform> GameParent() {
  const Ref<GameSystem> game = GameSystem::Instance();
  return game ? game->gameParent : Ref<Transform>();
}

void Com_LifeTimeCycle::Start() {
  entity = GetComponent<Game_Entity>();
  StartCycle();
}

void Com_LifeTimeCycle::Update() {
  if (IsGamePaused() || !isStarted || !entity) return;
  // Life span is spent as health, so other damage shortens it: 30 health lasts about 30 seconds if
  // nothing else touches it.
  entity->AddDamage(Time::Delta());
}

void Com_DamageCollider::OnTriggerEnter(Ref<Collider> other) {
  // Looks on the collider's own object only, so a collider on a child of the entity is ignored.
  const Ref<Game_Entity> entity = other->GetComponent<Game_Entity>();
  if (entity && entity->entityType == targetEntityType) entity->AddDamage(damage);
}

void Com_Item_HealthUP::OnApplyItem() {
  const Ref<GameSystem> game = GameSystem::Instance();
  if (game && game->curPlayer()) game->curPlayer()->AddHealth(upHealthValue);
}

void Com_DestroyEffect::OnDestroy() {
  if (shell::ContentEffectManager::Instance) {
    shell::ContentEffectManager::Instance->PlayVFX(effectId, GetTransform()->Position(), true, {}, true);
  }
}

void Com_NotifyDestroy::OnDestroy() {
  const Ref<SceneObject> object = Owner();
  for (const auto& observer : std::vector(observers)) observer(object);
}

}  // namespace quorva::games
