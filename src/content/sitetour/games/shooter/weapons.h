#pragma once

#include <vector>

#include "content/sitetour/games/shooter/entity_components.h"
#include "platform/assets/template.h"
#include "platform/scene/layer.h"

namespace quorva::shell {
class SoundEventController;
class VFXEventController;
}  // namespace quorva::shell

/// How the shooter's guns aim and fire. Each is a component of its gun's object, which owns it.
namespace quorva::games {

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
  LayerMask enemies = LayerMask::None();  ///< Of `kEnemyLayer`, looked up once.

  QUORVA_DESCRIBE(Com_CheckRaytarget, Behaviour, Fields(targetEntityType));
};

}  // namespace quorva::games
