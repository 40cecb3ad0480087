/*
 * Changes an entity's health and a player's score, raising a signal with the new value, and
 * handles deaths and pick-ups.
 */
#include "content/sitetour/trail/game/game_entity.h"

#include <algorithm>

#include "content/sitetour/trail/game/game_system.h"

namespace quorva::trail {

void Com_ScoreProperty::AddScore(int value) {
  curScore += value;
  onScoreChange.Emit(curScore);
}

void Game_Entity::AddHealth(float val) {
  // With 90 of 100, adding 20 gives 100; damage of 120 then gives 0, which `LateUpdate` takes as
  // death.
  healthProperty.curHealth = std::clamp(healthProperty.curHealth + val, 0.0f, healthProperty.maxHealth);
  onChangeHeath.Emit(healthProperty.curHealth);
}

void Game_Entity::AddDamage(float val) { AddHealth(-val); }

void Game_Entity::LateUpdate() {
  if (healthProperty.curHealth > 0) return;
  if (const Ref<GameSystem> game = GameSystem::Instance()) game->GameEntityDead(this);
  onDeadEntity.Emit();
}

void Item_Entity::OnTriggerEnter(Ref<Collider> other) {
  const Ref<Game_Entity> taker = other->GetComponent<Game_Entity>();
  if (!taker || taker->entityType != targetEntity) return;
  // Comes before the destruction, so the effect can still use the item.
  OnApplyItem();
  Destroy(Owner());
}

}  // namespace quorva::trail
