/*
 * Aims, spins and fires the guns, with the lasting work done in per-frame updates. StartRotate and
 * StopRotate only set up a speed ramp, which Update advances and applies to the barrel;
 * ShootBullet fires at once and starts a timer, whose end raises onShootingEnd. The aim check
 * casts its ray in LateUpdate and emits only when its state flips. While the game is paused these
 * updates return early, so ramps and timers resume where they stood.
 */
#include "content/sitetour/games/shooter/weapons.h"

#include "ar/session/ar_camera_manager.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "shell/resources/event_controllers.h"

namespace quorva::games {

void Com_LookAtToCenter::Start() {
  const Ref<Camera> camera = ar::ARCameraManager::ARCamera();
  if (IsGamePaused() || !camera) return;
  GetTransform()->LookAt(camera->ViewportToWorldPoint(Vec3(pivot, distance)));
}

void Com_AccelRotate::Awake() { sfxEventController = GetComponent<shell::SoundEventController>(); }

void Com_AccelRotate::Update() {
  if (IsGamePaused()) return;
  if (t < accelTime) t = Clamp(t + Time::Delta(), 0.0f, accelTime);
  // The ramp ends exactly on its goal: v0 + a × accelTime may miss it by a rounding, and a barrel that never
  // reaches full speed never fires.
  speed = t >= accelTime ? v1 : v0 + a * t;
  if (target) target->SetLocalRotation(target->LocalRotation() * AngleAxis(speed * Time::Delta(), rotateAngle));
}

// The ramp starts from the present speed, so a reversal midway causes no jump: stopping at 540
// with an accelTime of 0.5 gives a = -1080, and 0.25 seconds later the speed is 540 - 270 = 270.
// An accelTime of zero skips the ramp.
void Com_AccelRotate::PreCalulate(bool isAccel) {
  v0 = speed;
  v1 = isAccel ? maxSpeed : 0;
  a = accelTime > 0 ? (v1 - speed) / accelTime : 0;
  t = 0;
  if (accelTime <= 0) speed = v1;
}

void Com_AccelRotate::StartRotate() {
  PreCalulate(true);
  if (sfxEventController) sfxEventController->SpawnSound("Minigun_Start");
}

void Com_AccelRotate::StopRotate() {
  PreCalulate(false);
  if (sfxEventController) sfxEventController->SpawnSound("Minigun_End");
}

void Com_ShootController::Awake() {
  sfxEventController = GetComponent<shell::SoundEventController>();
  vfxEventController = GetComponent<shell::VFXEventController>();
}

void Com_ShootController::ShootBullet(Vec3 destPos) {
  for (const Ref<Transform>& muzzle : shootPosList) {
    if (!muzzle || !bulletPrefab) continue;
    const Vec3 from = muzzle->Position();
    // Each muzzle takes its own direction, so shots from muzzles set apart converge on destPos.
    const Vec3 direction = Normalized(destPos - from);
    const Ref<SceneObject> bullet = Instantiate(bulletPrefab, Pose{from, muzzle->Rotation()}, GameParent());
    bullet->GetTransform()->LookAt(from + direction);
    if (const Ref<Rigidbody> body = bullet->GetComponent<Rigidbody>()) body->AddForce(direction * shootingPower);
  }
  // A shot fired during the wait restarts it, so a quick burst raises onShootingEnd once, after
  // its last shot.
  timer = 0;
  isShootStart = true;
  if (sfxEventController) sfxEventController->SpawnSound("Fire");
  if (vfxEventController) vfxEventController->SpawnEffect("Fire");
}

void Com_ShootController::Update() {
  if (IsGamePaused() || !isShootStart) return;
  timer += Time::Delta();
  if (timer <= endWaitTime) return;
  isShootStart = false;
  onShootingEnd.Emit();
}

void Com_CheckRaytarget::Start() {
  enemies = LayerMask::Of(kEnemyLayer);
  if (const Ref<Camera> camera = ar::ARCameraManager::ARCamera()) rayStartPose = camera->GetTransform();
}

void Com_CheckRaytarget::LateUpdate() {
  if (IsGamePaused() || !rayStartPose) return;
  const std::optional<RaycastHit> hit =
      Physics::Raycast(Ray{rayStartPose->Position(), rayStartPose->Forward()}, Physics::kUnlimited, enemies);
  if (hit) {
    const Ref<Game_Entity> entity = hit->collider->GetComponent<Game_Entity>();
    if (!entity || entity->entityType != targetEntityType || isHit) return;
    isHit = true;
    onRaycastHitState.Emit(true);
  } else if (isHit) {
    isHit = false;
    onRaycastHitState.Emit(false);
  }
}

}  // namespace quorva::games
