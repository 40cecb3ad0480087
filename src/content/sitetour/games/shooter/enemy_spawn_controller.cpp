/*
 * Runs the waves as a small state machine in Update. An ordinary wave fills monsterIndexList with
 * template indices, opens the portal, and releases one enemy per spawnTerm once the opening tween
 * has completed; SpawnMoveEnd counts them through and closes the portal. A boss wave skips that
 * queue and spawns directly. EnemyDestroy watches the enemies' ends and cuts the wait for the next
 * wave short when none is left. StartSpawn resets the counters and lets the first wave begin at
 * the next unpaused Update.
 */
#include "content/sitetour/games/shooter/enemy_spawn_controller.h"

#include "ar/tracking/indicator_target.h"
#include "content/sitetour/games/shooter/enemies.h"
#include "content/sitetour/games/shooter/entity_components.h"
#include "content/sitetour/games/shooter/stage_effects.h"
#include "content/sitetour/trail/bridge/bugaksan_manager.h"
#include "content/sitetour/trail/game/game_system.h"
#include "core/bus/message_customer.h"
#include "platform/base/random.h"
#include "platform/math/random_point.h"
#include "platform/tween/tween_animation.h"

namespace quorva::games {

using trail::GameSystem;

namespace {

Vec3 PlayerPosition() {
  const Ref<GameSystem> game = GameSystem::Instance();
  return game && game->curPlayer() ? game->curPlayer()->GetTransform()->Position() : Vec3{};
}

}  // namespace

void EnemySpawnController::OnEnable() {
  trail::BugaksanManager::Instance()->OnRetryContentAction.Connect(this, &EnemySpawnController::RetryContent);
}

void EnemySpawnController::OnDisable() {
  trail::BugaksanManager::Instance()->OnRetryContentAction.Disconnect(this, &EnemySpawnController::RetryContent);
}

void EnemySpawnController::StartSpawn() {
  const Ref<Transform> own = GetTransform();
  own->SetLocalPosition({});
  // The offsets are taken through the parent's inverse, as the game's layout was tuned with them.
  const Ref<Transform> parent = own->Parent();
  const auto placed = [&](Vec3 offset) { return parent ? parent->InverseTransformPoint(offset) : offset; };
  if (normalPortalTrf) normalPortalTrf->SetPosition(placed(nSpawnPosOffset));
  if (bossPortalTrf) bossPortalTrf->SetPosition(placed(bSpawnPosOffset));
  localEnemyList.clear();
  curWaveNum = 0;
  isSpawnPossible = true;
  isSpawning = false;
  waveTimer = 0;
}

void EnemySpawnController::RetryContent() {
  // Walks a copy, because EnemyDestroy erases from localEnemyList when an enemy's end is reported.
  for (const Ref<SceneObject>& enemy : std::vector(localEnemyList)) {
    if (enemy) Destroy(enemy);
  }
  StartSpawn();
}

void EnemySpawnController::Update() {
  if (IsGamePaused()) return;
  if (isSpawnPossible) {
    ++curWaveNum;
    // With a divisor of 3, waves 3, 6 and 9 are boss waves. If the last boss is still there, the
    // wave is an ordinary but larger one.
    if (!bossEnemy && curWaveNum > 0 && curWaveNum % bossWaveDivisor == 0) {
      BossSpawn();
    } else {
      SetSpawnEnemies();
    }
    waveTimer = 0;
    isSpawnPossible = false;
  } else {
    waveTimer += Time::Delta();
    if (waveTimer > waveTerm) isSpawnPossible = true;
  }
  if (!isSpawning) return;
  spawnTimer += Time::Delta();
  if (spawnTimer <= spawnTerm) return;
  // Only as many as the wave holds: a portal that opens late, or a wave of none, releases nothing more.
  if (spawnCnt < static_cast<int>(monsterIndexList.size())) {
    // Must come before the count goes up, since NormalSpawn uses spawnCnt as its index into the
    // list.
    NormalSpawn();
    spawnTimer = 0;
    ++spawnCnt;
  }
  if (spawnCnt >= static_cast<int>(monsterIndexList.size())) isSpawning = false;
}

void EnemySpawnController::SetSpawnEnemies() {
  monsterIndexList.clear();
  // Update sends a boss wave here only while the last boss lives. The growth stays for later
  // waves: 4 becomes 6, then 9.
  if (curWaveNum % bossWaveDivisor == 0) spawnNum = RoundToInt(spawnCntFactor * static_cast<float>(spawnNum));
  for (int kind = 0; kind < static_cast<int>(probabilities.size()); ++kind) {
    // A share is rounded up and earlier kinds are served first, until the wave is full. With 4
    // enemies and shares of 0.5, 0.3 and 0.2, the quotas are 2, 1.2 and 0.8: the first two kinds
    // get 2 each and the third gets none.
    const float quota = probabilities[kind] * static_cast<float>(spawnNum);
    if (quota <= 0 || static_cast<int>(monsterIndexList.size()) >= spawnNum) continue;
    int added = 0;
    do {
      monsterIndexList.push_back(kind);
      ++added;
    } while (static_cast<float>(added) < quota && static_cast<int>(monsterIndexList.size()) < spawnNum);
  }
  Shuffle(monsterIndexList);
  spawnCnt = moveEndCnt = 0;
  waveTimer = spawnTimer = 0;
  if (monsterIndexList.empty()) return;
  // Release starts only when the portal has finished opening, and the first enemy follows one
  // spawnTerm later.
  SetActivePortal(normalPortalAnim, true, normalPortalScale, Action(this, [this] { isSpawning = true; }), 0);
}

void EnemySpawnController::Shuffle(std::vector<int>& list) {
  for (int n = static_cast<int>(list.size()); n >= 2; --n) {
    // The upper bound is left out, so k runs from 0 to n - 1 and an entry may stay where it is.
    // Lists of none or one are left alone.
    const int k = Random::Range(0, n);
    std::swap(list[k], list[n - 1]);
  }
}

Vec3 EnemySpawnController::GetRandSpawnPos() {
  const Vec3 portal = normalPortalTrf ? normalPortalTrf->Position() : GetTransform()->Position();
  Vec3 position = portal + RandomInsideUnitSphere() * spawnAreaRadius;
  // Lifts low points by half the radius: with radius 1, a point 0.8 below the portal ends 0.3
  // below it, and one 0.3 below ends 0.2 above.
  if (position.y < portal.y) position.y += spawnAreaRadius * 0.5f;
  return position;
}

void EnemySpawnController::NormalSpawn() {
  const int kind = monsterIndexList[spawnCnt];
  if (kind < 0 || kind >= static_cast<int>(spawnbleEnemies.size())) return;
  const Ref<Com_MoveController> mover = EnemySpawn(spawnbleEnemies[kind], GetRandSpawnPos());
  if (!mover) return;
  if (const Ref<Com_ClipPosRender> clip = mover->GetComponent<Com_ClipPosRender>()) {
    clip->SetClipPosTarget(normalPortalTrf);
  }
  mover->StartMove(mover->GetTransform()->Position() - GetTransform()->Up() * introYOffset);
  mover->onMoveEnd.Connect(this, &EnemySpawnController::SpawnMoveEnd);
}

// Counts an arrival even without a mover, and closes the portal once all enemies released so far
// have arrived. The handler then disconnects, because onMoveEnd fires for later moves too and
// would count the same enemy again.
void EnemySpawnController::SpawnMoveEnd(Ref<Com_MoveController> mover) {
  ++moveEndCnt;
  if (moveEndCnt >= spawnCnt) SetActivePortal(normalPortalAnim, false, 0, nullptr, 0);
  if (!mover) return;
  mover->onMoveEnd.Disconnect(this, &EnemySpawnController::SpawnMoveEnd);
  if (const Ref<Com_ClipPosRender> clip = mover->GetComponent<Com_ClipPosRender>()) Destroy(clip);
}

Ref<Com_MoveController> EnemySpawnController::EnemySpawn(const AssetRef<Template>& enemyPrefab, Vec3 spawnPos) {
  if (!enemyPrefab) return nullptr;
  const Ref<SceneObject> enemy = Instantiate(enemyPrefab, GameParent());
  enemy->SetName(enemyPrefab->Root()->Name() + std::to_string(spawnCnt));
  const Ref<Com_MoveController> mover = enemy->GetComponent<Com_MoveController>();
  if (mover) {
    // Position and Initialize come before Init, as the carrier's Init reads its own height and
    // starts its first move.
    mover->GetTransform()->SetPosition(spawnPos);
    mover->Initialize(this);
  } else {
    enemy->GetTransform()->SetPosition(spawnPos);
  }
  if (const Ref<Enemy_Entity> entity = enemy->GetComponent<Enemy_Entity>()) {
    entity->Init(bossIntroTrf ? bossIntroTrf->Position() : spawnPos);
  }
  if (const Ref<Com_NotifyDestroy> notify = enemy->GetComponent<Com_NotifyDestroy>()) {
    notify->AddObserver(Callback<void(Ref<SceneObject>)>(this, &EnemySpawnController::EnemyDestroy));
  }
  // Enemies that a carrier makes do not pass through here, so they neither hold up the next wave
  // nor bring it on.
  localEnemyList.push_back(enemy);
  return mover;
}

void EnemySpawnController::BossSpawn() {
  SetActivePortal(bossPortalAnim, true, bossPortalScale, nullptr, 0);
  const Ref<Com_MoveController> mover =
      EnemySpawn(bossPrefab, bossSpawnTrf ? bossSpawnTrf->Position() : GetTransform()->Position());
  if (!mover) return;
  // Nothing here clears this again: the next boss wave depends on the reference testing false once
  // the boss is destroyed.
  bossEnemy = mover->Owner();
  if (const Ref<Com_ClipPosRender> clip = mover->GetComponent<Com_ClipPosRender>()) {
    clip->SetClipPosTarget(bossPortalTrf);
  }
  // Held here, not by itself: a handler that held itself would outlive a game that ends before the boss is through.
  bossEntered_ = Callback<void(Ref<Com_MoveController>)>(this, [this](Ref<Com_MoveController> boss) {
    SetActivePortal(bossPortalAnim, false, 0, nullptr, 0);
    if (!boss) return;
    const Callback<void(Ref<Com_MoveController>)> self = bossEntered_;  // The slot goes with the disconnection.
    if (const Ref<Com_ClipPosRender> clip = boss->GetComponent<Com_ClipPosRender>()) Destroy(clip);
    boss->onMoveEnd.Disconnect(self);
  });
  mover->onMoveEnd.Connect(bossEntered_);
}

// Earlier completion handlers are dropped first; otherwise closing the portal would run the
// opening's handler and set isSpawning again. The tween then restarts from its beginning with the
// new end value. Without a tween onEnd does not run, so an ordinary wave needs normalPortalAnim to
// release its enemies.
void EnemySpawnController::SetActivePortal(Ref<TweenAnimation> targetAnim, bool isActive, float scale, Action onEnd,
                                           float delay) {
  if (!targetAnim) return;
  targetAnim->onComplete.calls.clear();
  targetAnim->onComplete.Clear();
  if (onEnd) targetAnim->onComplete.Connect(onEnd);
  targetAnim->delay = delay;
  targetAnim->endValue = Vec3(isActive ? scale : 0);
  targetAnim->Kill();
  targetAnim->Rewind();
  targetAnim->Play();
}

void EnemySpawnController::EnemyDestroy(Ref<SceneObject> obj) {
  const auto found = std::ranges::find(localEnemyList, obj);
  // Enemies of a game before a retry end after the list was emptied: they are no longer this wave's.
  if (found == localEnemyList.end()) return;
  localEnemyList.erase(found);
  if (localEnemyList.empty()) {
    // Just past the limit, so the next unpaused Update that checks the timer allows a new wave.
    waveTimer = waveTerm + 1;
    return;
  }
  if (localEnemyList.size() > 3) return;
  for (const Ref<SceneObject>& enemy : std::vector(localEnemyList)) {
    if (enemy && !enemy->GetComponent<ar::IndicatorTarget>()) {
      core::MessageCustomer_Base::ImmediateSendEventMessage(core::C_ARPlaneSpawn::Req_ARIndicatorSetTarget,
                                                            localEnemyList.front());
    }
  }
}

Vec3 EnemySpawnController::GetRandMovePos() {
  const Vec3 centre = PlayerPosition() + moveMidPosOffset;
  if (moveAreaObj) {
    moveAreaObj->GetTransform()->SetPosition(centre);
    // The scale is a diameter: a radius of 5 gives 10.
    moveAreaObj->GetTransform()->SetLocalScale(Vec3(2 * moveAreaRadius));
  }
  Vec3 point = RandomOnUnitSphere() * moveAreaRadius;
  // Mirrors the lower half upwards, which keeps the point on the sphere and never below its
  // centre.
  point.y = std::abs(point.y);
  return centre + point;
}

}  // namespace quorva::games
