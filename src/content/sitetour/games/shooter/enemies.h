#pragma once

#include <vector>

#include "content/sitetour/games/shooter/move_controllers.h"
#include "content/sitetour/trail/game/game_entity.h"
#include "platform/assets/template.h"

namespace quorva::shell {
class SoundEventController;
}
namespace quorva::trail {
class AnimationEventController;
}

namespace quorva::games {

class Com_ShootController;

QUORVA_ENUM(eState, Move, Attack);

/// What every enemy of the shooter shares: its reward, its state, and its end.
/// An enemy is a copy that the spawner makes under the game parent, or a carrier under itself; it destroys its own
/// object when it dies.
class Enemy_Entity : public trail::Game_Entity {
 public:
  /// `pos` is the point where the boss first flies.
  virtual void Init(Vec3 /*pos*/) {}
  int Reward() const override { return rewardProperty.reward; }

  trail::Com_RewardProperty rewardProperty;
  eState state = eState::Move;
  float attackCoolT = 6;

 protected:
  void Awake() override;
  void Start() override;
  Vec3 PlayerPosition() const;
  /// Destroys the enemy and lets the listeners of its mover hear one last end.
  void OnDead();

  Ref<shell::SoundEventController> sfxEventController;
  Ref<Game_Entity> playerEntity;
  bool isDead = false;

  QUORVA_DESCRIBE(Enemy_Entity, trail::Game_Entity, Fields(rewardProperty, state, attackCoolT));
};

/// Wanders round the player, and once it has been about long enough shoots at the end of each move.
class Enemy_UFO final : public Enemy_Entity {
 private:
  void Start() override;
  void Update() override;
  void OnMoveEnd(Ref<Com_MoveController> mover);
  void OnShootingEnd();

  Ref<Com_ShootController> shootController;
  Ref<Com_MoveController_01> moveController;
  float timer = 0;

  QUORVA_DESCRIBE(Enemy_UFO, Enemy_Entity);
};

/// Crosses to the far side of the player on every move, and shoots when it faces the player.
class Enemy_Interceptor final : public Enemy_Entity {
 public:
  float yOffset = 1;
  float radius = 8;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnNextMove(Ref<Com_MoveController> mover);

  Ref<Com_MoveController_02> moveContoller;
  Ref<Com_ShootController> shootContoller;
  float curAngle = 0;
  float timer = 0;
  Vec3 destPos{};

  QUORVA_DESCRIBE(Enemy_Interceptor, Enemy_Entity, Fields(yOffset, radius));
};

/// Dives at the player and bursts on contact.
class Enemy_Scourge final : public Enemy_Entity, public TriggerListener {
 public:
  trail::eEntityType targetEntityT = trail::eEntityType::Player;
  float damage = 10;

 private:
  void Start() override;
  void OnMoveEnd(Ref<Com_MoveController> mover);
  Vec3 GetNextMovePos() const;
  void OnMoveStateChange(EMoveControlState moveState, float value);
  void OnDestroyAnim();
  void OnTriggerEnter(Ref<Collider> other) override;
  void SetTrigger(const char* trigger);

  Ref<Com_MoveController_02> moveController;
  Ref<trail::AnimationEventController> animEventController;

  QUORVA_DESCRIBE(Enemy_Scourge, Enemy_Entity, Fields(targetEntityT, damage));
};

/// The boss: flies in, then circles the player, releasing its brood through its hatches and taking it back in turn.
/// Its brood are its children, and its move target hangs under the game parent until the carrier goes.
class Enemy_Carrier final : public Enemy_Entity {
 public:
  void Init(Vec3 pos) override;
  void UpdateStream();
  static float GetAngle(Vec3 vStart, Vec3 vEnd);

  AssetRef<Template> spawnTargetEnemy;
  std::vector<Ref<Transform>> spawnPosList;
  float injectionTerm = 0.5f;
  int maxEnemyNum = 5;
  float maxMoveSpeedFactor = 0.5f;
  float moveRadius = 10;
  float idleSpeed = 1;
  float idleMoveRange = 2;
  float moveIncreaseAngle = 50;

  int LiveBrood() const;

 private:
  /// A member of the brood, and how far it is in the current phase. A member that dies leaves the list, so a phase
  /// ends when every live one has finished, whoever went.
  struct Member {
    Ref<Com_MoveController> mover;
    bool started = false;
    bool finished = false;
  };

  void Update() override;
  void OnDestroy() override;
  void OnMoveEnd(Ref<Com_MoveController> mover);
  void StartInjection();
  void StopInjection();
  void ResetPhase();
  void InjectionEnemy();
  void RetriveEnemy();
  void OnEnemyInjectionEnd(Ref<Com_MoveController> mover);
  void OnEnemyRetriveEnd(Ref<Com_MoveController> mover);
  void StartCircleMove();
  Member* NextMember();
  Member* MemberOf(const Ref<Com_MoveController>& mover);
  Ref<Transform> RandomHatch() const;

  Ref<Com_MoveController> moveController;
  Ref<Transform> moveTarget;
  Vec3 idleStrPos{};
  bool isIntroEnd = false;
  bool isActionStart = false;
  int spawnCnt = 0;
  int actEndCnt = 0;
  int injectIdx = 0;
  float moveTimer = 0;
  float actT = 0;
  std::vector<Member> enemyMoveContollers;
  float curAngle = 0;

  QUORVA_DESCRIBE(Enemy_Carrier, Enemy_Entity,
                  Fields(spawnTargetEnemy, spawnPosList, injectionTerm, maxEnemyNum, maxMoveSpeedFactor, moveRadius,
                         idleSpeed, idleMoveRange, moveIncreaseAngle));
};

}  // namespace quorva::games
