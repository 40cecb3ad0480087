#include "content/sitetour/games/shooter/entity_components.h"

#include "ar/session/ar_camera_manager.h"
#include "content/sitetour/trail/game/game_system.h"
#include "core/util/bones.h"
#include "platform/device/camera_background.h"
#include "platform/math/random_point.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "shell/resources/content_effect_manager.h"
#include "shell/resources/event_controllers.h"

namespace quorva::games {

using trail::GameSystem;

bool IsGamePaused() {
  const Ref<GameSystem> game = GameSystem::Instance();
  return game && game->IsPaused();
}

void Com_LifeTimeCycle::Start() {
  entity = GetComponent<Game_Entity>();
  StartCycle();
}

void Com_LifeTimeCycle::Update() {
  if (IsGamePaused() || !isStarted || !entity) return;
  entity->AddDamage(Time::Delta());
}

void Com_DamageCollider::OnTriggerEnter(Ref<Collider> other) {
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
  const Ref<GameSystem> game = GameSystem::Instance();
  for (const Ref<Transform>& muzzle : shootPosList) {
    if (!muzzle || !bulletPrefab) continue;
    const Vec3 from = muzzle->Position();
    const Vec3 direction = Normalized(destPos - from);
    const Ref<SceneObject> bullet =
        Instantiate(bulletPrefab, Pose{from, muzzle->Rotation()}, game ? game->gameParent : Ref<Transform>());
    bullet->GetTransform()->LookAt(from + direction);
    if (const Ref<Rigidbody> body = bullet->GetComponent<Rigidbody>()) body->AddForce(direction * shootingPower);
  }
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
  if (const Ref<Camera> camera = ar::ARCameraManager::ARCamera()) rayStartPose = camera->GetTransform();
}

void Com_CheckRaytarget::LateUpdate() {
  if (IsGamePaused() || !rayStartPose) return;
  const std::optional<RaycastHit> hit = Physics::Raycast(Ray{rayStartPose->Position(), rayStartPose->Forward()},
                                                         Physics::kUnlimited, LayerMask::Of(kEnemyLayer));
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

void Com_CameraShakingForEntity::Awake() {
  const Ref<Camera> camera = ar::ARCameraManager::ARCamera();
  const Ref<CameraBackground> background = camera ? camera->GetComponent<CameraBackground>() : nullptr;
  if (background) camMat = background->backgroundMaterial;
}

void Com_CameraShakingForEntity::OnTriggerEnter(Ref<Collider> other) {
  const Ref<Com_DamageCollider> damage = other->GetComponent<Com_DamageCollider>();
  if (damage && damage->targetEntityType == targetEntityType) ShakingCamera();
}

void Com_CameraShakingForEntity::SetOffset(Vec2 offset) {
  if (camMat) camMat->SetTextureOffset("_MainTex", offset);
}

void Com_CameraShakingForEntity::Update() {
  if (timer > 0) {
    SetOffset(RandomInsideUnitCircle() * shakeAmount);
    timer -= Time::Delta();
  } else if (timer != 0) {
    timer = 0;
    SetOffset({});
  }
}

void Com_CameraShakingForEntity::OnDestroy() { SetOffset({}); }

void Com_ClipPosRender::Awake() {
  renderers = GetComponentsInChildren<Renderer>();
  Apply(Vec3(0, -1000, 0), Vec3(0, -1, 0));
}

void Com_ClipPosRender::Apply(Vec3 position, Vec3 forward) {
  mpb.SetVector("_ClipObjPos", Vec4(position, 0));
  mpb.SetVector("_ClipFowardDir", Vec4(forward, 0));
  for (const Ref<Renderer>& renderer : renderers) {
    if (renderer) renderer->SetPropertyBlock(mpb);
  }
}

void Com_ClipPosRender::Update() {
  if (target) Apply(target->Position(), -target->Forward());
}

void Com_ClipPosRender::OnDestroy() { Apply(Vec3(0, 5000, 0), Vec3(0, -1, 0)); }

void TargetFindMove::MoveStart() {
  const Ref<Transform> node = core::UtilFunctions::RecursiveFindBoneEqual(GetTransform(), targetName);
  if (!node) return;
  LogError("MoveStart!");
  StartTask(Slide(node));
}

Task TargetFindMove::Slide(Ref<Transform> node) {
  const Vec3 startPos = node->LocalPosition();
  const Vec3 destLocalPos = startPos + moveDistance;
  float t = 0;
  while (node && Distance(node->LocalPosition(), destLocalPos) > 0.001f) {
    if (!IsGamePaused()) {
      t += Time::Delta();
      node->SetLocalPosition(Lerp(startPos, destLocalPos, duration > 0 ? t / duration : 1));
    }
    co_await NextFrame();
  }
}

}  // namespace quorva::games
