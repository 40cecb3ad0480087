#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/physics/character_joint.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/scene.h"

namespace quorva::detail {

/// Lists a scene's enabled physics components. It takes no part in the frame until there is a body.
class PhysicsSystem final : public SceneSystem {
 public:
  static PhysicsSystem& Current() { return Scene::Current().System<PhysicsSystem>(); }

  PhysicsSystem();
  ~PhysicsSystem() override;

  void AddBody(Ref<Rigidbody> body);
  void Shutdown() override;

  std::vector<Ref<Collider>> colliders;
  std::vector<Ref<Rigidbody>> bodies;
  std::vector<Ref<CharacterJoint>> joints;
  Vec3 gravity{0, -9.81f, 0};

 private:
  using Overlap = std::pair<Ref<Collider>, Ref<Collider>>;

  void Step();
  std::vector<Overlap> FindOverlaps() const;
  void ReportOverlaps();

  std::unique_ptr<Dynamics> dynamics_;
  std::vector<Overlap> overlaps_;
};

}  // namespace quorva::detail
