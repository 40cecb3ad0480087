#include "platform/physics/dynamics.h"

namespace quorva::detail {
namespace {

/// A collider's solid, in the space of its body.
struct Piece {
  std::shared_ptr<Solid> solid;
  Pose pose;

  /// The poses are worked out from world poses, so they carry rounding noise.
  bool operator==(const Piece& other) const {
    return solid == other.solid && Distance(pose.position, other.pose.position) < 1e-4f &&
           Distance(ToXYZW(pose.rotation), ToXYZW(other.pose.rotation)) < 1e-4f;
  }
};

Vec3 Slowed(Vec3 velocity, float drag, float seconds) {
  return IsFinite(velocity) ? velocity * Clamp01(1 - drag * seconds) : Vec3();
}

int DepthOf(Ref<Transform> transform) { return transform ? 1 + DepthOf(transform->Parent()) : 0; }

}  // namespace

/// In the world for as long as it lives.
class Dynamics::Body final {
 public:
  Body(btDynamicsWorld& world, Ref<Transform> transform) : world_(world), transform_(transform) {
    rigid_.setActivationState(DISABLE_DEACTIVATION);
    rigid_.setCenterOfMassTransform(ToBullet(transform->WorldPose()));
  }
  ~Body() { world_.removeRigidBody(&rigid_); }

  btRigidBody& Rigid() { return rigid_; }
  bool IsDynamic() const { return mass_ > 0; }

  /// A mass of zero makes it follow its transform.
  void Sync(const std::vector<Piece>& pieces, float mass) {
    if (!shape_ || mass != mass_ || pieces != pieces_) Rebuild(pieces, mass);
    const Pose pose = transform_->WorldPose();
    if (!IsDynamic()) {
      rigid_.setWorldTransform(ToBullet(pose));
    } else if (pose != poseLeft_) {
      rigid_.setCenterOfMassTransform(ToBullet(pose));
    }
  }

  void NotePose() { poseLeft_ = transform_->WorldPose(); }

 private:
  void Rebuild(const std::vector<Piece>& pieces, float mass) {
    if (shape_) world_.removeRigidBody(&rigid_);
    shape_ = std::make_unique<btCompoundShape>(false);
    pieces_ = pieces;
    mass_ = mass;
    for (const Piece& piece : pieces_) shape_->addChildShape(ToBullet(piece.pose), &piece.solid->Shape());

    btVector3 inertia(mass, mass, mass);
    if (!pieces_.empty()) shape_->calculateLocalInertia(mass, inertia);
    rigid_.setCollisionShape(shape_.get());
    rigid_.setMassProps(mass, inertia);
    rigid_.setCollisionFlags(IsDynamic() ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT);
    rigid_.updateInertiaTensor();
    world_.addRigidBody(&rigid_);
  }

  btDynamicsWorld& world_;
  Ref<Transform> transform_;
  std::vector<Piece> pieces_;
  std::unique_ptr<btCompoundShape> shape_;
  btRigidBody rigid_{0, nullptr, nullptr};
  float mass_ = 0;
  Pose poseLeft_;  ///< As the last step left it; any other pose was set from outside.
};

/// In the world for as long as it lives. Without `other` it holds on to the world.
class Dynamics::Link final {
 public:
  Link(btDynamicsWorld& world, std::shared_ptr<Body> own, std::shared_ptr<Body> other)
      : world_(world),
        own_(std::move(own)),
        other_(std::move(other)),
        cone_(own_->Rigid(), other_ ? other_->Rigid() : btTypedConstraint::getFixedBody(), btTransform::getIdentity(),
              btTransform::getIdentity()) {
    world_.addConstraint(&cone_, true);
  }
  ~Link() { world_.removeConstraint(&cone_); }

  bool Joins(const std::shared_ptr<Body>& own, const std::shared_ptr<Body>& other) const {
    return own == own_ && other == other_;
  }

  void Sync(const CharacterJoint& joint, float seconds) {
    // Bullet's twist range lies evenly about zero, so the frame is turned to the middle of ours.
    const float middle = (joint.lowTwistLimit + joint.highTwistLimit) / 2;
    cone_.setFrames(ToBullet(joint.ownFrame_ * Pose{{}, AngleAxis(-middle, kRight)}), ToBullet(joint.connectedFrame_));

    // Below three degrees Bullet would treat a swing as a hinge.
    const auto span = [](float degrees) { return Lerp(3, 179, InverseLerp(3, 179, degrees)) * kDegToRad; };
    const float pull = joint.limitSpring * seconds;
    const float correction = pull > 0 ? std::min(kFirm, pull / (pull + std::max(joint.limitDamper, 0.0f))) : kFirm;
    cone_.setLimit(span(joint.swing2Limit), span(joint.swing1Limit), span(joint.highTwistLimit - middle), 1,
                   correction);
    cone_.setEnabled(own_->IsDynamic() || (other_ && other_->IsDynamic()));
  }

  void Project(float tolerance) {
    btTransform pose = own_->Rigid().getWorldTransform();
    const btVector3 gap = cone_.getRigidBodyB().getWorldTransform() * cone_.getBFrame().getOrigin() -
                          pose * cone_.getAFrame().getOrigin();
    if (!own_->IsDynamic() || gap.length() <= tolerance) return;
    pose.getOrigin() += gap;
    own_->Rigid().setCenterOfMassTransform(pose);
  }

 private:
  static constexpr float kFirm = 0.3f;  ///< The share of an excess that a hard limit takes back in one step.

  btDynamicsWorld& world_;
  std::shared_ptr<Body> own_;
  std::shared_ptr<Body> other_;
  btConeTwistConstraint cone_;
};

/// What a step wants in the world: each holder of a body (a rigid body, or a collider without one) and the pieces that
/// it holds, by the holder's number, which is the order in which their bodies are brought in line. Kept from step to
/// step with the memory of its lists, since most steps want what the one before did.
class Dynamics::Holders final {
 public:
  struct Wanted {
    Ref<Component> holder;
    std::vector<Piece> pieces;
    bool seen = false;  ///< In this step.
  };

  std::map<ObjectId, Wanted> byId;
};

Dynamics::Dynamics() : holders_(std::make_unique<Holders>()) {
  // A chain passes forces on by one link for each iteration.
  world_.getSolverInfo().m_numIterations = 30;
}

Dynamics::~Dynamics() = default;

void Dynamics::Step(const PhysicsSystem& scene, float seconds) {
  SyncBodies(scene, seconds);
  SyncJoints(scene, seconds);
  world_.stepSimulation(seconds, 0);
  for (const Ref<CharacterJoint> joint : scene.joints) {
    const auto link = links_.find(joint.Id());
    if (joint->enableProjection && link != links_.end()) link->second->Project(joint->projectionDistance);
  }
  WriteBack(scene);
}

void Dynamics::SyncBodies(const PhysicsSystem& scene, float seconds) {
  std::map<ObjectId, Holders::Wanted>& wanted = holders_->byId;
  const auto want = [&](Ref<Component> holder) -> std::vector<Piece>& {
    Holders::Wanted& entry = wanted[holder.Id()];
    entry.holder = holder;
    entry.seen = true;
    return entry.pieces;
  };
  for (const Ref<Rigidbody> body : scene.bodies) want(body);
  for (const Ref<Collider> collider : scene.colliders) {
    const std::shared_ptr<Solid> solid = collider->isTrigger ? nullptr : collider->CurrentSolid();
    if (!solid) continue;
    const Ref<Rigidbody> body = collider->AttachedBody();
    const Ref<Component> holder = body && body->IsActiveAndEnabled() ? Ref<Component>(body) : Ref<Component>(collider);
    want(holder).push_back({solid, holder->GetTransform()->WorldPose().Inverse() * collider->SolidPose()});
  }
  std::erase_if(wanted, [](const auto& entry) { return !entry.second.seen; });

  for (auto& [id, entry] : wanted) {
    const Ref<Component> holder = entry.holder;
    std::shared_ptr<Body>& body = bodies_[id];
    if (!body) body = std::make_shared<Body>(world_, holder->GetTransform());
    const Ref<Rigidbody> settings = holder.As<Rigidbody>();
    body->Sync(entry.pieces, settings && !settings->isKinematic ? std::max(1e-6f, settings->mass) : 0);
    entry.pieces.clear();
    entry.seen = false;
    if (!settings) continue;

    const Vec3 acceleration = std::exchange(settings->acceleration_, {});
    if (!body->IsDynamic()) continue;
    body->Rigid().setGravity(ToBullet(acceleration + (settings->useGravity ? scene.gravity : Vec3())));
    body->Rigid().setLinearVelocity(ToBullet(Slowed(settings->velocity, settings->drag, seconds)));
    body->Rigid().setAngularVelocity(ToBullet(Slowed(settings->angularVelocity, settings->angularDrag, seconds)));
  }
  // The bodies that nothing holds now leave the world after the new ones have come in, the last first, as they
  // always have: the world's list of objects, and so the order of its sums, depends on that.
  for (auto next = bodies_.end(); next != bodies_.begin();) {
    const auto at = std::prev(next);
    if (wanted.contains(at->first)) {
      next = at;
    } else {
      bodies_.erase(at);
    }
  }
}

void Dynamics::SyncJoints(const PhysicsSystem& scene, float seconds) {
  const auto bodyOf = [&](Ref<Rigidbody> body) {
    const auto found = bodies_.find(body.Id());
    return found == bodies_.end() ? nullptr : found->second;
  };
  auto old = std::exchange(links_, {});
  for (const Ref<CharacterJoint> joint : scene.joints) {
    const std::shared_ptr<Body> own = bodyOf(joint->GetComponent<Rigidbody>());
    const std::shared_ptr<Body> other = bodyOf(joint->connectedBody);
    if (!own || own == other || (joint->holdsBody_ && !other)) continue;
    std::unique_ptr<Link>& link = links_[joint.Id()] = std::move(old[joint.Id()]);
    if (!link || !link->Joins(own, other)) link = std::make_unique<Link>(world_, own, other);
    link->Sync(*joint, seconds);
  }
}

void Dynamics::WriteBack(const PhysicsSystem& scene) {
  // Parents go first, since moving one drags its children along. Each depth is a walk up the parents, taken once.
  std::vector<std::pair<int, Ref<Rigidbody>>> ordered;
  ordered.reserve(scene.bodies.size());
  for (const Ref<Rigidbody> body : scene.bodies) ordered.emplace_back(DepthOf(body->GetTransform()), body);
  std::ranges::stable_sort(ordered, {}, &std::pair<int, Ref<Rigidbody>>::first);
  for (const auto& [depth, settings] : ordered) {
    Body& body = *bodies_.at(settings.Id());
    const btRigidBody& rigid = body.Rigid();
    settings->velocity = body.IsDynamic() ? FromBullet(rigid.getLinearVelocity()) : Vec3();
    settings->angularVelocity = body.IsDynamic() ? FromBullet(rigid.getAngularVelocity()) : Vec3();
    if (body.IsDynamic()) settings->GetTransform()->SetWorldPose(FromBullet(rigid.getWorldTransform()));
    body.NotePose();
  }
}

bool Dynamics::Touch(Collider& a, Collider& b) {
  struct Contact final : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
      found = found || point.getDistance() <= 0;
      return 0;
    }
    bool found = false;
  };
  const std::shared_ptr<Solid> first = a.CurrentSolid();
  const std::shared_ptr<Solid> second = b.CurrentSolid();
  if (!first || !second) return false;
  btCollisionObject firstObject = first->ObjectAt(a.SolidPose());
  btCollisionObject secondObject = second->ObjectAt(b.SolidPose());
  Contact contact;
  world_.contactPairTest(&firstObject, &secondObject, contact);
  return contact.found;
}

}  // namespace quorva::detail
