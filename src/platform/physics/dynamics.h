#pragma once

#include <map>
#include <memory>

#include "platform/physics/physics_system.h"
#include "platform/physics/solid.h"

namespace quorva::detail {

/// The Bullet world. The components hold all the state: each step first brings the world in line with them, so that
/// they need no setters and it never points at one.
class Dynamics final {
 public:
  Dynamics();
  ~Dynamics();

  void Step(const PhysicsSystem& scene, float seconds);
  bool Touch(Collider& a, Collider& b);

 private:
  class Body;
  class Link;
  class Holders;

  void SyncBodies(const PhysicsSystem& scene, float seconds);
  void SyncJoints(const PhysicsSystem& scene, float seconds);
  void WriteBack(const PhysicsSystem& scene);

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};

  std::map<ObjectId, std::shared_ptr<Body>> bodies_;  ///< By rigid body, or by the collider that has none.
  std::map<ObjectId, std::unique_ptr<Link>> links_;   ///< By joint.
  std::unique_ptr<Holders> holders_;                  ///< What the last step wanted, kept for its memory.
};

}  // namespace quorva::detail
