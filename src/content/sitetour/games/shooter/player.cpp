/*
 * While the barrel turns at full speed, PlayerController::Update counts the time between shots and
 * asks the gun for each one. ShootBullet picks a direction from the camera, sends a pooled tracer
 * towards it for show, and lets IsTargetHit deal the damage by a raycast in the same call. The
 * bullets share a base that freezes and restores their physics around a pause and ends them on
 * touch or after a fall. A plain bullet ends through damage to itself, while a tracer is only
 * switched off, ready for its next turn.
 */
#include "content/sitetour/games/shooter/player.h"

#include "ar/session/ar_camera_manager.h"
#include "content/sitetour/games/shooter/entity_components.h"
#include "content/sitetour/games/shooter/weapons.h"
#include "content/sitetour/trail/bridge/bugaksan_manager.h"
#include "content/sitetour/trail/game/game_system.h"
#include "platform/math/random_point.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "shell/resources/content_effect_manager.h"
#include "shell/resources/event_controllers.h"

namespace quorva::games {

using trail::GameSystem;

namespace {

constexpr int kPoolSize = 100;

Ref<Transform> CameraNode() {
  const Ref<Camera> camera = ar::ARCameraManager::ARCamera();
  return camera ? camera->GetTransform() : Ref<Transform>();
}

}  // namespace

// The gun.

Vec3 PlayerShootController::GetViewPointToWorldPos(Vec2 viewPoint) const {
  const Ref<Camera> camera = ar::ARCameraManager::ARCamera();
  // The depth is correctionDist, so the point moves with that field. Start calls this before it
  // has worked the distance out, which is fine there because it uses only the direction.
  return camera ? camera->ViewportToWorldPoint(Vec3(viewPoint, correctionDist)) : Vec3{};
}

bool PlayerShootController::LineLineIntersection(Vec3& intersection, Vec3 linePoint1, Vec3 lineVec1, Vec3 linePoint2,
                                                 Vec3 lineVec2) {
  const Vec3 w = linePoint2 - linePoint1;
  const Vec3 c12 = Cross(lineVec1, lineVec2);
  const Vec3 c32 = Cross(w, lineVec2);
  const float planar = Dot(w, c12);
  // The first test asks whether the lines share a plane, the second rules out parallel ones, for
  // which the division below would have a divisor near zero. For a line from the origin along x
  // and one through (2, -1, 0) along y, the factor is 2 / 1 and the point is (2, 0, 0).
  if (std::abs(planar) < 0.01f && SqrLength(c12) > 0.0001f) {
    intersection = linePoint1 + lineVec1 * (Dot(c32, c12) / SqrLength(c12));
    return true;
  }
  intersection = Vec3{};
  return false;
}

void PlayerShootController::Start() {
  const Ref<Transform> camera = CameraNode();
  if (camera) {
    correctionDir = Normalized(GetViewPointToWorldPos({0.5f, 0.5f}) - camera->Position());
    Vec3 intersection{};
    if (shootCenterPos) {
      LineLineIntersection(intersection, shootCenterPos->Position(), shootCenterPos->Forward(), camera->Position(),
                           correctionDir);
    }
    // The distance at which the gun's own axis crosses the middle of the view. ShootBullet uses it
    // as the depth where a tracer joins the shot's ray.
    correctionDist = Distance(intersection, camera->Position());
  }
  CreateBulletPool();
}

void PlayerShootController::CreateBulletPool() {
  // Without a template the pool stays empty; ShootBullet then shows no tracer but still decides
  // the hit.
  if (!bulletPrefab) return;
  for (int i = 0; i < kPoolSize; ++i) {
    const Ref<SceneObject> bullet = Instantiate(bulletPrefab, GameParent());
    bullet->SetActive(false);
    bulletPool.push_back(bullet->GetComponent<Bullet_Player>());
  }
}

void PlayerShootController::ShootBullet() {
  const Ref<Transform> camera = CameraNode();
  if (!camera) return;
  // The spread is added at depth correctionDist, so the same offsetFactor gives a smaller angle at
  // a greater depth: 0.01 at a depth of 1 is at most about 0.6 degrees.
  const Vec3 aim = GetViewPointToWorldPos({0.5f, 0.5f}) + RandomInsideUnitSphere() * offsetFactor;
  const Vec3 dir = Normalized(aim - camera->Position());
  correctionPos = camera->Position() + dir * correctionDist;
  if (!bulletPool.empty()) {
    // The pool is used as a ring, whether or not the next tracer is still flying. With 100 tracers
    // and 0.03 seconds between shots, each has at least 3 seconds before it is taken again.
    if (++poolCnt >= static_cast<int>(bulletPool.size())) poolCnt = 0;
    if (const Ref<Bullet_Player> bullet = bulletPool[poolCnt]; bullet && shootPos) {
      const Ref<Transform> body = bullet->GetTransform();
      // The pose must be set before Initialize, which reads it as the start of the tracer's path
      // and turn.
      body->SetPosition(shootPos->Position());
      body->LookAt(shootPos->Position() + shootPos->Forward());
      bullet->Owner()->SetActive(true);
      bullet->Initialize(correctionPos, dir, shootingPower);
    }
  }
  IsTargetHit(camera->Position(), dir);
}

bool PlayerShootController::IsTargetHit(Vec3 startPos, Vec3 dir) {
  // Only the first collider on the layer counts: if it belongs to no entity of the wanted type,
  // the shot ends there and reaches nothing behind it.
  const std::optional<RaycastHit> hit =
      Physics::Raycast(Ray{startPos, dir}, Physics::kUnlimited, LayerMask::Of(Com_CheckRaytarget::kEnemyLayer));
  if (!hit) return false;
  const Ref<Game_Entity> entity = hit->collider->GetComponent<Game_Entity>();
  if (!entity || entity->entityType != targetEntityType) return false;
  entity->AddDamage(damage);
  if (shell::ContentEffectManager::Instance) {
    shell::ContentEffectManager::Instance->PlayVFX(hitEffectId, hit->point, true, GameParent(), true);
  }
  return true;
}

// The player.

void PlayerController::Awake() {
  sfxEventController = GetComponent<shell::SoundEventController>();
  effEventController = GetComponent<shell::VFXEventController>();
  shootController = GetComponentInChildren<PlayerShootController>(Inactive::Include);
  accelRotate = GetComponentInChildren<Com_AccelRotate>(Inactive::Include);
}

void PlayerController::OnEnable() {
  trail::BugaksanManager::Instance()->OnRetryContentAction.Connect(this, &PlayerController::ResetProprties);
}

void PlayerController::OnDisable() {
  trail::BugaksanManager::Instance()->OnRetryContentAction.Disconnect(this, &PlayerController::ResetProprties);
}

void PlayerController::Update() {
  if (accelRotate && accelRotate->IsMaxSpeed()) {
    FireStateChange(true);
    isPossibleShot = true;
    t += Time::Delta();
    // At most one shot a frame, and the time left over is dropped: at 60 frames a second the
    // second frame reaches 0.033, so every other frame fires.
    if (t >= attackCoolt) {
      t = 0;
      ShotBullet();
    }
  } else {
    FireStateChange(false);
    isPossibleShot = false;
  }
}

void PlayerController::FireStateChange(bool isFire) {
  // Update calls this each frame; only a change may pass, or the sound and the effects would be
  // spawned again each time.
  if (isFire == isFireStart) return;
  isFireStart = isFire;
  if (isFire) {
    if (sfxEventController) sfxEventController->SpawnSound("Minigun_Fire");
    if (effEventController) {
      effEventController->SpawnEffect("Muzzle_Flash");
      effEventController->SpawnEffect("Dropping");
    }
  } else {
    if (sfxEventController) sfxEventController->DesroySound("Minigun_Fire");
    if (effEventController) {
      effEventController->DestroyEffect("Muzzle_Flash");
      effEventController->DestroyEffect("Dropping");
    }
  }
}

void PlayerController::ShotBullet() {
  if (isPossibleShot && shootController) shootController->ShootBullet();
}

void PlayerController::ResetProprties() {
  // The values are set before the signals go out, so a listener that reads the fields finds the
  // new ones.
  healthProperty.curHealth = healthProperty.maxHealth;
  onChangeHeath.Emit(healthProperty.curHealth);
  if (const Ref<trail::Com_ScoreProperty> score = GetComponent<trail::Com_ScoreProperty>()) {
    score->curScore = 0;
    score->onScoreChange.Emit(0);
  }
}

// Bullets.

void Bullet::Awake() {
  onDeadEntity.Connect(this, &Bullet::OnDead);
  rigidbody = GetComponent<Rigidbody>();
  SetRigidBodyPause();
}

void Bullet::OnEnable() {
  if (const Ref<GameSystem> game = GameSystem::Instance()) {
    game->onChangePaused.Connect(this, &Bullet::SetRigidBodyPause);
  }
  // A pause or a resume may have come while the bullet was switched off.
  SetRigidBodyPause();
}

void Bullet::OnDisable() {
  if (const Ref<GameSystem> game = GameSystem::Instance()) {
    game->onChangePaused.Disconnect(this, &Bullet::SetRigidBodyPause);
  }
}

void Bullet::SetRigidBodyPause() {
  const Ref<GameSystem> game = GameSystem::Instance();
  if (!rigidbody || !game) return;
  const bool paused = game->IsPaused();
  // appliedPause is empty at first, so the first call gets through in either state. If the game is
  // running then, the call only notes that and leaves the body alone.
  if (appliedPause == paused) return;
  const bool wasPaused = appliedPause.value_or(false);
  appliedPause = paused;
  if (paused) {
    // The velocities are saved before they are zeroed; this is the only record from which a resume
    // can restore the motion.
    savedVelocity = rigidbody->velocity;
    savedAngularVelocity = rigidbody->angularVelocity;
    rigidbody->isKinematic = true;
    rigidbody->velocity = rigidbody->angularVelocity = Vec3{};
    return;
  }
  if (!wasPaused || SqrLength(savedVelocity) == 0) return;
  // The body must stop being kinematic before the push, since forces do not drive a kinematic
  // body. VelocityChange leaves mass out, so the saved velocity comes back as it was.
  rigidbody->isKinematic = false;
  rigidbody->AddForce(savedVelocity, ForceMode::VelocityChange);
  rigidbody->angularVelocity += savedAngularVelocity;
  savedVelocity = savedAngularVelocity = Vec3{};
}

void Bullet::Update() {
  const Ref<GameSystem> game = GameSystem::Instance();
  if (!game || game->IsPaused() || !game->curPlayer()) return;
  if (GetTransform()->Position().y < game->curPlayer()->GetTransform()->Position().y - 1) OnTriggerCollider();
}

void Bullet::Touch(const Ref<Collider>& other) {
  const Ref<Game_Entity> entity = other->GetComponent<Game_Entity>();
  if (entity && entity->entityType == targetEntity) OnTriggerCollider();
}

// Damage equal to its full health sends a bullet through the same death as other entities, which
// reaches OnDead by onDeadEntity.
void Bullet::OnTriggerCollider() { AddDamage(healthProperty.maxHealth); }

void Bullet_Player::Initialize(Vec3 correctionPos, Vec3 toDir, float speed) {
  const Ref<GameSystem> game = GameSystem::Instance();
  playerTrf = game && game->curPlayer() ? game->curPlayer()->GetTransform() : Ref<Transform>();
  moveSpeed = speed;
  const Ref<Transform> own = GetTransform();
  strPos = own->Position();
  destPos = correctionPos;
  // The time to reach the ray: 10 units at speed 20 take 0.5 seconds. A speed of zero gives 0,
  // which Update treats as already there.
  changingDur = moveSpeed > 0 ? Distance(correctionPos, strPos) / moveSpeed : 0;
  toQuat = LookRotation(toDir, kUp);
  strQuat = own->Rotation();
  timer = p = 0;
  isInit = true;
}

void Bullet_Player::Update() {
  Bullet::Update();
  // The base update may just have switched the tracer off for falling too low, hence the test of
  // ActiveSelf.
  if (!isInit || IsGamePaused() || !Owner()->ActiveSelf()) return;
  const Ref<Transform> own = GetTransform();
  if (playerTrf && Distance(own->Position(), playerTrf->Position()) > destructionDist) {
    Owner()->SetActive(false);
    return;
  }
  const float dt = Time::Delta();
  timer += dt;
  p = changingDur > 0 ? timer / changingDur : 1;
  own->SetRotation(Slerp(strQuat, toQuat, p));
  // Until p reaches 1 the tracer heads straight for the point on the ray while its body turns. By
  // then the rotation is that of the ray, so flying forward keeps it on the shot's line.
  if (p < 1) {
    own->SetPosition(MoveTowards(own->Position(), destPos, moveSpeed * dt));
  } else {
    own->SetPosition(own->Position() + own->Forward() * (moveSpeed * dt));
  }
}

}  // namespace quorva::games
