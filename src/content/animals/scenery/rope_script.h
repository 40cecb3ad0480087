#pragma once

#include <vector>

#include "platform/physics/character_joint.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace quorva::animals {

/// Makes a chain of objects dangle from a root; the last of several stays where it is, as a strap's other end.
/// While any rope exists, physics takes finer steps, and gravity follows the phone's roll.
/// The colliders, bodies and joints that it adds stay on the links of `ropeTransformList`, the authored chain, and go
/// with them.
class RopeScript final : public Behaviour {
  void Start() override;
  void Update() override;
  void OnEnable() override { Hang(); }
  void OnDisable() override;
  void OnDestroy() override;

  void AddCollider(std::size_t index) const;
  Ref<CharacterJoint> AddJoint(SceneThing& link) const;
  /// From the links' first poses.
  void Hang();

  Ref<SceneObject> rootObject;
  std::vector<Ref<Transform>> ropeTransformList;  ///< From the root outward.
  Ref<CapsuleCollider> strEndCollider;            ///< If set, copied to the end links.
  Ref<CapsuleCollider> strapCollider;             ///< Likewise to the others.
  Ref<Transform> transformForWorldRotate;         ///< If set, it is turned with gravity.
  float drag = -1;                                ///< At -1 the bodies keep theirs.
  float jointLimit = 45;                          ///< Degrees of twist.
  float swingJointLimit = 140;
  float jointSpring = 1;
  float springDamper = 1;

  struct Link {
    Ref<Rigidbody> body;
    Ref<CharacterJoint> joint;
    Pose origin;
  };
  std::vector<Link> links_;
  Ref<Rigidbody> rootRigidBody;
  bool started_ = false;

  QUORVA_DESCRIBE(RopeScript, Behaviour,
                  Fields(rootObject, ropeTransformList, strEndCollider, strapCollider, transformForWorldRotate, drag,
                         jointLimit, swingJointLimit, jointSpring, springDamper));
};

}  // namespace quorva::animals
