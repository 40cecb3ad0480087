#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/sitetour/trail/game/game_entity.h"
#include "platform/assets/template.h"

namespace quorva {
class Rigidbody;
namespace shell {
class SoundEventController;
class VFXEventController;
}  // namespace shell
}  // namespace quorva

namespace quorva::games {

class Com_AccelRotate;
class Bullet_Player;

/// The gun: a shot is decided at once by a ray through the middle of the view, with a little spread; what the
/// player sees is a pooled tracer that leaves the muzzle and bends onto that ray.
/// The tracers of its pool are made once, under the game parent, and go with it.
class PlayerShootController final : public Behaviour {
 public:
  void ShootBullet();
  /// Hurts an entity of `targetEntityType` on the enemies' layer that the ray meets, and sparks where it hit.
  bool IsTargetHit(Vec3 startPos, Vec3 dir);
  /// The AR camera's view point at depth `correctionDist`.
  Vec3 GetViewPointToWorldPos(Vec2 viewPoint) const;
  /// Where two lines meet, within a small tolerance; the zero point if they pass each other.
  static bool LineLineIntersection(Vec3& intersection, Vec3 linePoint1, Vec3 lineVec1, Vec3 linePoint2, Vec3 lineVec2);
  void CreateBulletPool();

  float shootingPower = 1000;
  float damage = 1;
  trail::eEntityType targetEntityType = trail::eEntityType::Enemy;
  Ref<Transform> shootCenterPos;
  Ref<Transform> shootPos;
  AssetRef<Template> bulletPrefab;
  std::string hitEffectId = "Bullet_Hit";
  float offsetFactor = 0.01f;
  float correctionDist = 1;
  Vec3 correctionPos{};
  Vec3 correctionDir{};
  std::vector<Ref<Bullet_Player>> bulletPool;
  int poolCnt = 0;

 private:
  void Start() override;

  QUORVA_DESCRIBE(PlayerShootController, Behaviour,
                  Fields(shootingPower, damage, targetEntityType, shootCenterPos, shootPos, bulletPrefab, hitEffectId,
                         offsetFactor));
};

/// The player: a minigun on the AR camera. It fires, one shot in `attackCoolt` seconds, while the barrel turns at
/// full speed.
/// It sits on the player's object, a copy that the game's load manager makes under the content's AR camera, with
/// which it goes; its gun and barrel are children, found when it wakes.
class PlayerController final : public trail::Game_Entity {
 public:
  void FireStateChange(bool isFire);
  void ShotBullet();
  /// A retried game starts with full health and no score, and the HUD hears of both.
  void ResetProprties();

  float attackCoolt = 0.03f;
  bool isFireStart = false;
  bool isPossibleShot = true;

  Ref<Com_AccelRotate> accelRotate;
  Ref<PlayerShootController> shootController;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  Ref<shell::SoundEventController> sfxEventController;
  Ref<shell::VFXEventController> effEventController;
  float t = 0;

  QUORVA_DESCRIBE(PlayerController, trail::Game_Entity, Fields(attackCoolt), Methods(ResetProprties));
};

/// A bullet: it ends on touching an entity of `targetEntity`, or when it has fallen a unit below the player. It
/// keeps its motion through a pause of the game.
/// Its object is a copy that a gun makes under the game parent.
class Bullet : public trail::Game_Entity, public TriggerListener {
 public:
  virtual void OnTriggerCollider();
  void SetRigidBodyPause();

  trail::eEntityType targetEntity = trail::eEntityType::Player;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnTriggerEnter(Ref<Collider> other) override { Touch(other); }
  void OnTriggerStay(Ref<Collider> other) override { Touch(other); }
  void Touch(const Ref<Collider>& other);
  void OnDead() { Destroy(Owner()); }

  Ref<Rigidbody> rigidbody;
  Vec3 savedVelocity{};
  Vec3 savedAngularVelocity{};
  /// The pause that the body follows now, so that a pause or a resume is applied once however often it is heard.
  std::optional<bool> appliedPause;

  QUORVA_DESCRIBE(Bullet, trail::Game_Entity, Fields(targetEntity));
};

/// The player's tracer: from the muzzle it bends onto the shot's ray, then flies on along it; it goes back to its
/// gun's pool instead of being destroyed.
class Bullet_Player final : public Bullet {
 public:
  void Initialize(Vec3 correctionPos, Vec3 toDir, float speed);
  void OnTriggerCollider() override { Owner()->SetActive(false); }

  float destructionDist = 30;
  float changingDur = 0.5f;
  float moveSpeed = 1;
  bool isInit = false;

 private:
  void Update() override;

  Ref<Transform> playerTrf;
  Vec3 strPos{};
  Vec3 destPos{};
  Quat strQuat{};
  Quat toQuat{};
  float timer = 0;
  float p = 0;

  QUORVA_DESCRIBE(Bullet_Player, Bullet, Fields(destructionDist));
};

}  // namespace quorva::games
