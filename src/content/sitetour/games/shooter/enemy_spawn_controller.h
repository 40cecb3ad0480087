#pragma once

#include <vector>

#include "platform/assets/template.h"
#include "platform/scene/behaviour.h"

namespace quorva {
class TweenAnimation;
}

namespace quorva::games {

class Com_MoveController;

/// The waves of the shooter. Ordinary enemies come through a small portal in the sky ahead, a few tenths of a second
/// apart; every `bossWaveDivisor`-th wave brings the boss through the large one instead, unless it still lives.
/// A wave starts every `waveTerm` seconds, or at once when the last enemy is gone.
/// The enemies are children of the game parent; a retry destroys those that are left, and the rest go with the game.
class EnemySpawnController final : public Behaviour {
 public:
  void StartSpawn();
  void RetryContent();
  /// A point on the upper half of a sphere around the player, where wandering enemies go.
  Vec3 GetRandMovePos();
  /// Observes every enemy's end.
  void EnemyDestroy(Ref<SceneObject> obj);
  void SpawnMoveEnd(Ref<Com_MoveController> mover);
  /// Opens a portal to `scale`, or closes it; `onEnd` runs when the tween completes.
  void SetActivePortal(Ref<TweenAnimation> targetAnim, bool isActive, float scale, Action onEnd, float delay);
  /// Fisher–Yates, from the main generator.
  static void Shuffle(std::vector<int>& list);
  void NormalSpawn();
  void BossSpawn();
  void SetSpawnEnemies();
  Ref<Com_MoveController> EnemySpawn(const AssetRef<Template>& enemyPrefab, Vec3 spawnPos);
  Vec3 GetRandSpawnPos();

  Ref<Transform> normalPortalTrf;
  Ref<Transform> bossPortalTrf;
  Ref<Transform> bossSpawnTrf;
  Ref<Transform> bossIntroTrf;
  Ref<TweenAnimation> normalPortalAnim;
  Ref<TweenAnimation> bossPortalAnim;
  float normalPortalScale = 0.21f;
  float bossPortalScale = 5;
  AssetRef<Template> bossPrefab;
  std::vector<AssetRef<Template>> spawnbleEnemies;
  std::vector<float> probabilities;
  std::vector<int> monsterIndexList;
  int bossWaveDivisor = 3;
  int spawnNum = 4;
  float spawnCntFactor = 1.5f;
  float spawnTerm = 0.3f;
  float waveTerm = 30;
  float spawnAreaRadius = 1;
  Vec3 nSpawnPosOffset{0, 12, 50};
  Vec3 bSpawnPosOffset{0, 12, 50};
  float moveAreaRadius = 5;
  float introYOffset = 6;
  Vec3 moveMidPosOffset{};
  Ref<SceneObject> moveAreaObj;

  std::vector<Ref<SceneObject>> localEnemyList;
  Ref<SceneObject> bossEnemy;
  /// Closes the boss's portal once the boss is through it, and then lets go of the boss's move end.
  Callback<void(Ref<Com_MoveController>)> bossEntered_;
  bool isSpawnPossible = false;
  bool isSpawning = false;
  int curWaveNum = 0;
  int spawnCnt = 0;
  int moveEndCnt = 0;
  float waveTimer = 0;
  float spawnTimer = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  QUORVA_DESCRIBE(EnemySpawnController, Behaviour,
                  Fields(normalPortalTrf, bossPortalTrf, bossSpawnTrf, bossIntroTrf, normalPortalAnim, bossPortalAnim,
                         normalPortalScale, bossPortalScale, bossPrefab, spawnbleEnemies, probabilities,
                         bossWaveDivisor, spawnNum, spawnCntFactor, spawnTerm, waveTerm, spawnAreaRadius,
                         nSpawnPosOffset, bSpawnPosOffset, moveAreaRadius, introYOffset, moveMidPosOffset, moveAreaObj),
                  Methods(StartSpawn, RetryContent));
};

}  // namespace quorva::games
