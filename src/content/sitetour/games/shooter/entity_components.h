#pragma once

#include <string>
#include <vector>

#include "content/sitetour/trail/game/game_entity.h"
#include "platform/assets/template.h"
#include "platform/render/shader_values.h"

namespace quorva {
class Material;
class Renderer;
namespace shell {
class SoundEventController;
class VFXEventController;
}  // namespace shell
}  // namespace quorva

namespace quorva::games {

using trail::eEntityType;
using trail::Game_Entity;

/// Whether the trail's game is paused; without a game nothing is.
bool IsGamePaused();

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

/// On its first frame, turns its object towards a point of the AR camera's view.
class Com_LookAtToCenter final : public Behaviour {
 public:
  float distance = 10;
  Vec2 pivot{0.5f, 0.6f};

 private:
  void Start() override;

  QUORVA_DESCRIBE(Com_LookAtToCenter, Behaviour, Fields(distance, pivot));
};

/// Spins a barrel, ramping its speed linearly up to `maxSpeed` or down to rest over `accelTime`.
class Com_AccelRotate final : public Behaviour {
 public:
  void StartRotate();
  void StopRotate();
  void PreCalulate(bool isAccel);
  bool IsMaxSpeed() const { return speed == maxSpeed; }

  Ref<Transform> target;
  Vec3 rotateAngle = kForward;
  float accelTime = 0.5f;
  float maxSpeed = 1080;  ///< Degrees a second.
  float speed = 0;
  float v0 = 0;
  float v1 = 0;
  float a = 0;
  float t = 100;

 private:
  void Awake() override;
  void Start() override { t = accelTime; }
  void Update() override;

  Ref<shell::SoundEventController> sfxEventController;

  QUORVA_DESCRIBE(Com_AccelRotate, Behaviour, Fields(target, rotateAngle, accelTime, maxSpeed),
                  Methods(StartRotate, StopRotate));
};

/// An enemy's gun: fires one physical bullet from each muzzle at a point.
class Com_ShootController final : public Behaviour {
 public:
  void ShootBullet(Vec3 destPos);

  float shootingPower = 1000;
  float endWaitTime = 0.5f;
  std::vector<Ref<Transform>> shootPosList;
  AssetRef<Template> bulletPrefab;
  Signal<> onShootingEnd;

 private:
  void Awake() override;
  void Update() override;

  Ref<shell::SoundEventController> sfxEventController;
  Ref<shell::VFXEventController> vfxEventController;
  bool isShootStart = false;
  float timer = 0;

  QUORVA_DESCRIBE(Com_ShootController, Behaviour, Fields(shootingPower, endWaitTime, shootPosList, bulletPrefab));
};

/// Whether the AR camera's centre ray meets an entity of `targetEntityType` on the enemies' layer; raises each change.
class Com_CheckRaytarget final : public Behaviour {
 public:
  static constexpr const char* kEnemyLayer = "Bugaksan_Enemy";

  eEntityType targetEntityType = eEntityType::Enemy;
  Signal<bool> onRaycastHitState;
  bool isHit = false;

 private:
  void Start() override;
  void LateUpdate() override;

  Ref<Transform> rayStartPose;

  QUORVA_DESCRIBE(Com_CheckRaytarget, Behaviour, Fields(targetEntityType));
};

/// Shakes the camera picture for a while when something that hurts this entity's kind touches it.
class Com_CameraShakingForEntity final : public Behaviour, public TriggerListener {
 public:
  void ShakingCamera() { timer = shakeTime; }

  eEntityType targetEntityType = eEntityType::Player;
  float shakeAmount = 0.05f;
  float shakeTime = 1;

 private:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnTriggerEnter(Ref<Collider> other) override;
  void SetOffset(Vec2 offset);

  AssetRef<Material> camMat;
  float timer = 0;

  QUORVA_DESCRIBE(Com_CameraShakingForEntity, Behaviour, Fields(targetEntityType, shakeAmount, shakeTime),
                  Methods(ShakingCamera));
};

/// Hides what of its object lies beyond the face of a portal, so that an enemy appears to come through it. The
/// object's materials draw with the clip shader, which reads "_ClipObjPos" and "_ClipFowardDir".
class Com_ClipPosRender final : public Behaviour {
 public:
  void SetClipPosTarget(Ref<Transform> clipTarget) { target = clipTarget; }

  Ref<Transform> target;

 private:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void Apply(Vec3 position, Vec3 forward);

  std::vector<Ref<Renderer>> renderers;
  ShaderValues mpb;

  QUORVA_DESCRIBE(Com_ClipPosRender, Behaviour, Fields(target));
};

/// Slides the node named `targetName` (its own or a descendant) by `moveDistance`, holding while the game is paused.
class TargetFindMove final : public Behaviour {
 public:
  void MoveStart();

  float duration = 0.05f;
  Vec3 moveDistance{};
  std::string targetName;

 private:
  Task Slide(Ref<Transform> node);

  QUORVA_DESCRIBE(TargetFindMove, Behaviour, Fields(duration, moveDistance, targetName), Methods(MoveStart));
};

}  // namespace quorva::games
