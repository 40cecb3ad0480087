#pragma once

#include "platform/base/enum.h"
#include "platform/base/signal.h"
#include "platform/physics/collider.h"
#include "platform/scene/behaviour.h"

/// The parts of a game's entities. The records are plain values inside their components; each component sits on
/// its entity's object, which the scene owns.
namespace quorva::trail {

QUORVA_ENUM(eEntityType, None, Enemy, Player, Bullet, Item);

struct Com_HealthProperty {
  float curHealth = 100;
  float maxHealth = 100;

  void SetMaxHeath(float val) { maxHealth = val; }

  QUORVA_DESCRIBE(Com_HealthProperty, void, Fields(curHealth, maxHealth));
};

/// The score value of an enemy.
struct Com_RewardProperty {
  int reward = 1;

  QUORVA_DESCRIBE(Com_RewardProperty, void, Fields(reward));
};

/// The score that a player has made.
class Com_ScoreProperty final : public Behaviour {
 public:
  void AddScore(int value);

  int curScore = 0;
  Signal<int> onScoreChange;

 private:
  QUORVA_DESCRIBE(Com_ScoreProperty, Behaviour, Fields(curScore), Methods(AddScore));
};

/// Anything of a game that has health. After each frame's updates, paused or not, an entity without health reports
/// its death to the game system and then raises `onDeadEntity`; it goes on doing so, frame after frame, until its
/// own handler takes it away or its health comes back.
class Game_Entity : public Behaviour {
 public:
  /// Clamped to 0 … `maxHealth`; each change is raised, even one that changes nothing.
  void AddHealth(float val);
  void AddDamage(float val);

  /// What the player scores for this one's death.
  virtual int Reward() const { return 0; }

  eEntityType entityType = eEntityType::None;
  Com_HealthProperty healthProperty;
  Signal<float> onChangeHeath;
  Signal<> onDeadEntity;

 protected:
  void LateUpdate() override;

 private:
  QUORVA_DESCRIBE(Game_Entity, Behaviour, Fields(entityType, healthProperty), Methods(AddHealth, AddDamage));
};

/// A pick-up: an entity of `targetEntity` that enters its trigger takes it, and it is gone.
class Item_Entity : public Game_Entity, public TriggerListener {
 public:
  eEntityType targetEntity = eEntityType::Player;

 protected:
  virtual void OnApplyItem() = 0;

 private:
  void OnTriggerEnter(Ref<Collider> other) override;

  QUORVA_DESCRIBE(Item_Entity, Game_Entity, Fields(targetEntity));
};

}  // namespace quorva::trail
