/*
 * Steers the shooter's enemies through their movers' onMoveEnd: an arrival leads to the next move,
 * a dive, a shot or a boss phase, while Update mostly runs timers. Ordinary enemies wait for a
 * first move begun from outside, by the spawner or a carrier; the boss sets off in Init. It then
 * alternates two phases, releasing its brood and, after a move round the player, taking it back.
 * Death emits onMoveEnd as well, so an enemy's own move handler checks isDead first.
 */
#include "content/sitetour/games/shooter/enemies.h"

#include "content/sitetour/games/shooter/enemy_spawn_controller.h"
#include "content/sitetour/games/shooter/entity_components.h"
#include "content/sitetour/games/shooter/weapons.h"
#include "content/sitetour/trail/animation/animation_event_controller.h"
#include "content/sitetour/trail/game/game_system.h"
#include "platform/base/random.h"
#include "platform/physics/physics.h"
#include "shell/resources/event_controllers.h"

namespace quorva::games {

using trail::GameSystem;

namespace {

Ref<Game_Entity> CurrentPlayer() {
  const Ref<GameSystem> game = GameSystem::Instance();
  return game ? game->curPlayer() : nullptr;
}

// Measures the angle from +z towards +x: 0 degrees gives (0, height, radius), 90 gives (radius,
// height, 0). The result is an offset, to which callers add the player's position.
Vec3 OnCircle(float degrees, float radius, float height) {
  const float radians = degrees * kDegToRad;
  return {std::sin(radians) * radius, height, std::cos(radians) * radius};
}

}  // namespace

void Enemy_Entity::Awake() { sfxEventController = GetComponent<shell::SoundEventController>(); }

void Enemy_Entity::Start() {
  playerEntity = CurrentPlayer();
  onDeadEntity.Connect(this, &Enemy_Entity::OnDead);
}

Vec3 Enemy_Entity::PlayerPosition() const {
  // Falls back to the game's current player while playerEntity is unset, as it is when Init runs
  // ahead of Start. With no player the result is the origin.
  const Ref<Game_Entity> player = playerEntity ? playerEntity : CurrentPlayer();
  return player ? player->GetTransform()->Position() : Vec3{};
}

void Enemy_Entity::OnDead() {
  if (isDead) return;
  // Set before the emit below, so that this enemy's own move handler starts nothing new.
  isDead = true;
  Destroy(Owner());
  const Ref<Com_MoveController> mover = GetComponent<Com_MoveController>();
  // Whoever waits for this arrival still gets one: an enemy shot on its way out of the portal is
  // counted by SpawnMoveEnd like one that came through.
  if (mover && !mover->onMoveEnd.IsEmpty()) mover->onMoveEnd.Emit(mover);
  if (sfxEventController) sfxEventController->SpawnSound("Destroy");
}

void Enemy_UFO::Start() {
  Enemy_Entity::Start();
  moveController = GetComponent<Com_MoveController_01>();
  shootController = GetComponent<Com_ShootController>();
  if (moveController) moveController->onMoveEnd.Connect(this, &Enemy_UFO::OnMoveEnd);
  if (shootController) shootController->onShootingEnd.Connect(this, &Enemy_UFO::OnShootingEnd);
}

void Enemy_UFO::Update() {
  if (IsGamePaused() || state != eState::Move) return;
  // Time only picks the state; the shot waits for the move to end. The timer is not set back after
  // an attack, so once it has passed attackCoolT, each return to Move becomes Attack at the next
  // unpaused Update.
  timer += Time::Delta();
  if (timer > attackCoolT) state = eState::Attack;
}

void Enemy_UFO::OnMoveEnd(Ref<Com_MoveController>) {
  if (isDead) return;
  if (state == eState::Attack) {
    if (shootController) shootController->ShootBullet(PlayerPosition());
  } else if (moveController) {
    moveController->StartRandomMove();
  }
}

void Enemy_UFO::OnShootingEnd() {
  if (isDead || state != eState::Attack) return;
  state = eState::Move;
  if (moveController) moveController->StartRandomMove();
}

void Enemy_Interceptor::Awake() {
  Enemy_Entity::Awake();
  moveContoller = GetComponent<Com_MoveController_02>();
  shootContoller = GetComponent<Com_ShootController>();
}

void Enemy_Interceptor::OnEnable() {
  timer = 0;
  if (moveContoller) moveContoller->onMoveEnd.Connect(this, &Enemy_Interceptor::OnNextMove);
}

void Enemy_Interceptor::OnDisable() {
  if (moveContoller) moveContoller->onMoveEnd.Disconnect(this, &Enemy_Interceptor::OnNextMove);
}

void Enemy_Interceptor::OnNextMove(Ref<Com_MoveController>) {
  if (isDead || !moveContoller) return;
  // Half a turn puts the next point across the player, and the random part varies the path. The
  // integer range leaves out its upper bound, as RandomHatch relies on, so from 0 the new angle
  // lies between 110 and 249 degrees.
  curAngle += 180;
  curAngle += static_cast<float>(Random::Range(-70, 70));
  destPos = PlayerPosition() + OnCircle(curAngle, radius, 0) + Vec3(0, yOffset, 0);
  moveContoller->StartMove(destPos);
}

void Enemy_Interceptor::Update() {
  if (IsGamePaused() || !(playerEntity ? playerEntity : CurrentPlayer()) || !moveContoller) return;
  timer += Time::Delta();
  if (timer <= attackCoolT) return;
  const Vec3 toPlayer = Normalized(PlayerPosition() - GetTransform()->Position());
  // The dot of two unit vectors is the cosine of the angle between them, so a shot needs the
  // player within about 35 degrees of straight ahead. Returning here keeps the timer past its
  // limit, so the shot comes in the first frame that fits.
  if (Dot(moveContoller->GetTransform()->Forward(), toPlayer) <= 0.81915206f) return;
  if (shootContoller) shootContoller->ShootBullet(PlayerPosition());
  timer = 0;
}

void Enemy_Scourge::Start() {
  Enemy_Entity::Start();
  moveController = GetComponent<Com_MoveController_02>();
  if (moveController) moveController->onMoveEnd.Connect(this, &Enemy_Scourge::OnMoveEnd);
  animEventController = GetComponentInChildren<trail::AnimationEventController>();
}

void Enemy_Scourge::SetTrigger(const char* trigger) {
  const Ref<Animator> animator = animEventController ? animEventController->GetAnimator() : nullptr;
  if (animator) animator->SetTrigger(trigger);
}

void Enemy_Scourge::OnMoveEnd(Ref<Com_MoveController>) {
  if (isDead || state != eState::Move || !moveController) return;
  moveController->onCloseToDest = Action(this, &Enemy_Scourge::OnDestroyAnim);
  moveController->StartMove(GetNextMovePos());
  // Each dive passes here again; without the clearing, the speed handler would be connected once
  // more every time.
  moveController->onMoveStateChanged.Clear();
  moveController->onMoveStateChanged.Connect(this, &Enemy_Scourge::OnMoveStateChange);
  SetTrigger("MoveStart");
}

// Aims where a ray towards the player meets its collider, so the dive ends at the surface and not
// at the centre. A miss, or a hit on another type of entity, gives the player's position.
Vec3 Enemy_Scourge::GetNextMovePos() const {
  const Vec3 player = PlayerPosition();
  const Vec3 own = GetTransform()->Position();
  const std::optional<RaycastHit> hit =
      Physics::Raycast(Ray{own, player - own}, Physics::kUnlimited, LayerMask::Of("Bugaksan_Player"));
  if (!hit) return player;
  const Ref<Game_Entity> entity = hit->collider->GetComponentInParent<Game_Entity>();
  return entity && entity->entityType == targetEntityT ? hit->point : player;
}

void Enemy_Scourge::OnMoveStateChange(EMoveControlState, float value) {
  const Ref<Animator> animator = animEventController ? animEventController->GetAnimator() : nullptr;
  if (animator) animator->SetFloat("MoveSpeed", value);
}

void Enemy_Scourge::OnDestroyAnim() { SetTrigger("Destroy"); }

void Enemy_Scourge::OnTriggerEnter(Ref<Collider> other) {
  const Ref<Game_Entity> entity = other->GetComponentInParent<Game_Entity>();
  if (!entity || entity->entityType != targetEntityT || isDead) return;
  if (moveController) moveController->SetEnabled(false);
  entity->AddDamage(damage);
  // Takes its full health as damage, so that a burst ends the enemy through its health, like being
  // shot down.
  AddDamage(healthProperty.maxHealth);
}

// The boss.

void Enemy_Carrier::Init(Vec3 pos) {
  moveController = GetComponent<Com_MoveController>();
  enemyMoveContollers.clear();
  const Ref<Transform> own = GetTransform();
  if (own->ChildCount() > 0) idleStrPos = own->Child(0)->LocalPosition();
  moveTarget = SceneObject::Create("MoveTarget", GameParent())->GetTransform();
  const Vec3 player = PlayerPosition();
  // The direction OnCircle gives at 0 degrees, at the boss's height above the player, so curAngle
  // is measured from the axis the circling uses. The boss must already stand at its spawn point,
  // which EnemySpawn sees to before Init.
  const Vec3 reference = Normalized(Vec3(0, own->Position().y - player.y, moveRadius));
  curAngle = Angle(Normalized(pos - player), reference);
  moveTarget->SetPosition(pos);
  own->LookAt(pos);
  if (!moveController) return;
  moveController->StartMove(moveTarget);
  moveController->onMoveEnd.Connect(this, &Enemy_Carrier::OnMoveEnd);
}

void Enemy_Carrier::OnDestroy() {
  if (moveTarget) Destroy(moveTarget->Owner());
}

float Enemy_Carrier::GetAngle(Vec3 vStart, Vec3 vEnd) {
  const Vec3 d = vEnd - vStart;
  return std::atan2(d.y, d.x) * kRadToDeg;
}

int Enemy_Carrier::LiveBrood() const {
  return static_cast<int>(
      std::ranges::count_if(enemyMoveContollers, [](const Member& m) { return static_cast<bool>(m.mover); }));
}

void Enemy_Carrier::Update() {
  if (IsGamePaused()) return;
  moveTimer += Time::Delta();
  const Ref<Transform> own = GetTransform();
  if (own->ChildCount() > 0) {
    own->Child(0)->SetLocalPosition(idleStrPos + Vec3(0, std::sin(moveTimer * idleSpeed) * idleMoveRange, 0));
  }
  if (isIntroEnd) UpdateStream();
}

// Runs one phase: every injectionTerm seconds one more member is sent out or called back, until
// all live ones have finished. Releasing then leads to StartCircleMove, taking back to
// StartInjection. Five members at 0.5 seconds are all under way after about 2.5 seconds; with none
// left the phase ends at once and the boss keeps circling.
void Enemy_Carrier::UpdateStream() {
  if (!isActionStart) return;
  actT += Time::Delta();
  if (actT > injectionTerm) {
    actT = 0;
    state == eState::Attack ? InjectionEnemy() : RetriveEnemy();
  }
  // The dead go before the count, so that a member that finished and then died is not weighed
  // against the living. Erasing shifts entries, so no Member pointer may be kept across frames.
  std::erase_if(enemyMoveContollers, [](const Member& m) { return !m.mover; });
  actEndCnt = static_cast<int>(std::ranges::count_if(enemyMoveContollers, [](const Member& m) { return m.finished; }));
  if (actEndCnt < LiveBrood()) return;
  isActionStart = false;
  state == eState::Move ? StartInjection() : StartCircleMove();
}

void Enemy_Carrier::OnMoveEnd(Ref<Com_MoveController>) {
  if (isDead) return;
  if (!isIntroEnd) {
    isIntroEnd = true;
    if (moveController) moveController->maxMoveSpeed *= maxMoveSpeedFactor;
    StartInjection();
  } else {
    // Arrival on the circle: the state is still Move, so the phase this starts calls the brood
    // back.
    StopInjection();
  }
}

void Enemy_Carrier::ResetPhase() {
  actEndCnt = injectIdx = 0;
  actT = 0;
  isActionStart = true;
  for (Member& member : enemyMoveContollers) member.started = member.finished = false;
}

void Enemy_Carrier::StartInjection() {
  state = eState::Attack;
  ResetPhase();
  // The brood is made once, at the first release; later phases send out the survivors and do not
  // replace the dead.
  if (spawnCnt != 0 || !spawnTargetEnemy) return;
  for (int i = 0; i < maxEnemyNum; ++i) {
    const Ref<SceneObject> brood = Instantiate(spawnTargetEnemy, GetTransform());
    const Ref<Com_MoveController> mover = brood->GetComponent<Com_MoveController>();
    if (const Ref<Game_Entity> entity = brood->GetComponent<Game_Entity>()) {
      entity->onDeadEntity.Connect(this, [this, mover] {
        // Found by its mover, since sorting and erasing move entries. The entry is only emptied
        // here; UpdateStream removes it.
        if (Member* member = MemberOf(mover)) member->mover = nullptr;
      });
    }
    if (mover) enemyMoveContollers.push_back({mover});
    brood->SetActive(false);
    ++spawnCnt;
  }
}

void Enemy_Carrier::StopInjection() {
  ResetPhase();
  const Vec3 own = GetTransform()->Position();
  // NextMember takes the first entry not yet started, so this order calls the nearest back first.
  std::ranges::stable_sort(enemyMoveContollers, {}, [&](const Member& m) {
    return m.mover ? Distance(m.mover->GetTransform()->Position(), own) : 0.0f;
  });
}

Enemy_Carrier::Member* Enemy_Carrier::NextMember() {
  const auto next = std::ranges::find_if(enemyMoveContollers, [](const Member& m) { return m.mover && !m.started; });
  return next == enemyMoveContollers.end() ? nullptr : &*next;
}

Enemy_Carrier::Member* Enemy_Carrier::MemberOf(const Ref<Com_MoveController>& mover) {
  const auto found = std::ranges::find_if(enemyMoveContollers, [&](const Member& m) { return m.mover == mover; });
  return found == enemyMoveContollers.end() ? nullptr : &*found;
}

Ref<Transform> Enemy_Carrier::RandomHatch() const {
  if (spawnPosList.empty()) return GetTransform();
  return spawnPosList[Random::Range(0, static_cast<int>(spawnPosList.size()))];
}

namespace {

/// The point in front of a hatch.
Vec3 Outside(const Ref<Transform>& hatch) {
  return hatch->ChildCount() > 0 ? hatch->Child(0)->Position() : hatch->Position();
}

}  // namespace

void Enemy_Carrier::InjectionEnemy() {
  Member* member = NextMember();
  if (!member) return;
  const Ref<Transform> hatch = RandomHatch();
  const Ref<Com_MoveController> mover = member->mover;
  mover->GetTransform()->SetWorldPose(hatch->WorldPose());
  mover->Owner()->SetActive(true);
  mover->StartMove(Outside(hatch));
  mover->onMoveEnd.Connect(this, &Enemy_Carrier::OnEnemyInjectionEnd);
  member->started = true;
  ++injectIdx;
}

void Enemy_Carrier::OnEnemyInjectionEnd(Ref<Com_MoveController> mover) {
  if (!mover) return;
  // Until now a child of the carrier, the member would keep moving along with the boss if it
  // stayed one.
  mover->GetTransform()->SetParent(GameParent(), Keep::WorldPose);
  mover->onMoveEnd.Disconnect(this, &Enemy_Carrier::OnEnemyInjectionEnd);
  if (Member* member = MemberOf(mover)) member->finished = true;
}

void Enemy_Carrier::RetriveEnemy() {
  Member* member = NextMember();
  if (!member) return;
  const Ref<Com_MoveController> mover = member->mover;
  // This also drops the member's own handler, such as the interceptor's OnNextMove, which would
  // send it off again on reaching the hatch.
  mover->onMoveEnd.Clear();
  mover->onMoveEnd.Connect(this, &Enemy_Carrier::OnEnemyRetriveEnd);
  mover->StartMove(Outside(RandomHatch()));
  member->started = true;
  ++injectIdx;
}

// Begins the second leg of the return, from in front of a hatch to the inside of one. Only the end
// of that leg hides the member and counts it as finished.
void Enemy_Carrier::OnEnemyRetriveEnd(Ref<Com_MoveController> mover) {
  if (!mover) return;
  const Ref<Transform> hatch = RandomHatch();
  mover->onMoveEnd.Clear();
  mover->onMoveEnd.Connect(this, [this](Ref<Com_MoveController> inside) {
    if (!inside) return;
    inside->onMoveEnd.Clear();
    inside->Owner()->SetActive(false);
    if (Member* member = MemberOf(inside)) member->finished = true;
  });
  mover->StartMove(hatch->Position());
}

void Enemy_Carrier::StartCircleMove() {
  state = eState::Move;
  curAngle += moveIncreaseAngle;
  if (!moveController || !moveTarget) return;
  curAngle += moveController->maxMoveSpeed * Time::Delta();
  const Vec3 player = PlayerPosition();
  // Keeps the boss at its altitude: at height 9 over a player at 1 the offset is 8, and adding the
  // player's position gives 9 again.
  moveTarget->SetPosition(player + OnCircle(curAngle, moveRadius, GetTransform()->Position().y - player.y));
  moveController->StartMove(moveTarget);
}

}  // namespace quorva::games
