#pragma once

#include <string>
#include <vector>

#include "content/sitetour/trail/game/game_entity.h"
#include "content/sitetour/trail/game/game_system.h"

/// How the shooter's entities live and die: their life span, their damage, a pick-up, and what they do when they are
/// destroyed. Each is a component of its entity's object, which owns it.
namespace quorva::games {

using trail::eEntityType;
using trail::Game_Entity;

using trail::IsGamePaused;
/// The node under which the game makes its objects; none without a game.
Ref<Transform> GameParent();

/// A life span, as data.
struct Com_LifeTimeProperty {
  float curLifeTime = 0;
  float strLifeTime = 30;

  void SetStrLifeTime(float value) { strLifeTime = value; }

  QUORVA_DESCRIBE(Com_LifeTimeProperty, void, Fields(curLifeTime, strLifeTime));
};

/// Drains its entity's health by one a second of unpaused play, from its first frame on.
class Com_LifeTimeCycle final : public Behaviour {
 public:
  void StartCycle() { isStarted = true; }

 private:
  void Start() override;
  void Update() override;

  Ref<Game_Entity> entity;
  bool isStarted = false;

  QUORVA_DESCRIBE(Com_LifeTimeCycle, Behaviour, Methods(StartCycle));
};

/// Hurts an entity of `targetEntityType` whose collider enters its trigger.
class Com_DamageCollider final : public Behaviour, public TriggerListener {
 public:
  eEntityType targetEntityType = eEntityType::None;
  float damage = 1;

 private:
  void OnTriggerEnter(Ref<Collider> other) override;

  QUORVA_DESCRIBE(Com_DamageCollider, Behaviour, Fields(targetEntityType, damage));
};

/// A pick-up that heals the player.
class Com_Item_HealthUP final : public trail::Item_Entity {
 public:
  float upHealthValue = 2;

 private:
  void OnApplyItem() override;

  QUORVA_DESCRIBE(Com_Item_HealthUP, trail::Item_Entity, Fields(upHealthValue));
};

/// Plays an effect where its object was destroyed.
class Com_DestroyEffect final : public Behaviour {
 public:
  std::string effectId;

 private:
  void OnDestroy() override;

  QUORVA_DESCRIBE(Com_DestroyEffect, Behaviour, Fields(effectId));
};

/// Tells its observers, in the order they came, that its object is being destroyed.
class Com_NotifyDestroy final : public Behaviour {
 public:
  void AddObserver(Callback<void(Ref<SceneObject>)> observer) { observers.push_back(std::move(observer)); }

 private:
  void OnDestroy() override;

  std::vector<Callback<void(Ref<SceneObject>)>> observers;

  QUORVA_DESCRIBE(Com_NotifyDestroy, Behaviour);
};

}  // namespace quorva::games
