/*
 * Builds a physical rope from a list of transforms. Start registers the rope with the shared
 * physics record, gives each link a collider, body and joint, then hangs the chain. Disabling
 * freezes the links and enabling hangs them afresh from their first poses. Step and gravity belong
 * to the whole scene, so the record counts ropes and puts both back after the last.
 */
#include "content/animals/scenery/rope_script.h"

#include "core/util/component_copy.h"
#include "core/util/device_rotation.h"
#include "platform/base/clock.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"

namespace quorva::animals {
namespace {

constexpr float kPhysicsStep = 0.005f;
constexpr float kGravity = 9.8f;
// Metres.
constexpr float kKnotRadius = 0.01f;
constexpr float kLinkRadius = 0.005f;
constexpr float kEndLinkHeight = 0.05f;
constexpr float kEndLinkShift = 0.008f;
constexpr float kMiddleLinkHeight = 0.03525f;

/// What physics was like before the first rope started, to be restored when the last one goes.
struct RopePhysics final : SceneSystem {
  static RopePhysics& Get() { return Scene::Current().System<RopePhysics>(); }

  void Join() {
    // Only the first rope saves. A second would record the fine step and the turned gravity as if
    // they were the originals.
    if (ropes++ > 0) return;
    mainFixedDeltaTime = Time::FixedDelta();
    previousGravity = Physics::Gravity();
    Time::SetFixedDelta(kPhysicsStep);
  }

  void Leave() {
    if (--ropes > 0) return;
    Time::SetFixedDelta(mainFixedDeltaTime);
    Physics::SetGravity(previousGravity);
  }

  int ropes = 0;
  float mainFixedDeltaTime = 0;
  Vec3 previousGravity;
};

Ref<Rigidbody> AddKinematicBody(SceneThing& object) {
  const Ref<Rigidbody> body = object.AddComponent<Rigidbody>();
  // Kinematic from the start, so that a link cannot fall before `Hang` has posed and connected it.
  body->isKinematic = true;
  return body;
}

void AddKnot(SceneThing& object) { object.AddComponent<SphereCollider>()->radius = kKnotRadius; }

}  // namespace

void RopeScript::Start() {
  RopePhysics::Get().Join();
  started_ = true;
  rootRigidBody = AddKinematicBody(*rootObject);
  if (!rootObject->GetComponent<Collider>()) AddKnot(*rootObject);

  for (std::size_t index = 0; index < ropeTransformList.size(); ++index) {
    Transform& link = *ropeTransformList[index];
    if (!link.GetComponent<Collider>()) AddCollider(index);
    const Ref<Rigidbody> body =
        link.GetComponent<Rigidbody>() ? link.GetComponent<Rigidbody>() : AddKinematicBody(link);
    if (drag != -1) body->drag = drag;
    links_.push_back({body, AddJoint(link), {link.LocalPosition(), link.LocalRotation()}});
  }
  Hang();
}

// Of five links, 0 and 3 are ends, 1 and 2 are middle ones, and 4 gets just a knot. A single link
// is a knot too.
void RopeScript::AddCollider(std::size_t index) const {
  Transform& link = *ropeTransformList[index];
  if (index + 1 == ropeTransformList.size()) return AddKnot(link);
  const bool isEnd = index == 0 || index + 2 == ropeTransformList.size();
  if (const Ref<CapsuleCollider> model = isEnd ? strEndCollider : strapCollider) {
    core::UtilFunctions::CopyComponent(model, link.Owner());
    return;
  }
  const Ref<CapsuleCollider> capsule = link.AddComponent<CapsuleCollider>();
  capsule->radius = kLinkRadius;
  capsule->height = isEnd ? kEndLinkHeight : kMiddleLinkHeight;
  if (isEnd) capsule->center.y = index == 0 ? -kEndLinkShift : kEndLinkShift;
}

Ref<CharacterJoint> RopeScript::AddJoint(SceneThing& link) const {
  const Ref<CharacterJoint> joint = link.AddComponent<CharacterJoint>();
  joint->lowTwistLimit = -jointLimit;
  joint->highTwistLimit = jointLimit;
  joint->swing1Limit = joint->swing2Limit = swingJointLimit;
  joint->limitSpring = jointSpring;
  joint->limitDamper = springDamper;
  // Projection pulls bodies back together when the solver lets a joint drift too far apart.
  joint->enableProjection = true;
  return joint;
}

// Does nothing when enabled before Start, as `links_` is still empty. Order matters: a link goes
// back to its first pose before it is connected and let go.
void RopeScript::Hang() {
  Ref<Rigidbody> previous = rootRigidBody;
  for (const Link& link : links_) {
    link.body->GetTransform()->SetLocalPosition(link.origin.position);
    link.body->GetTransform()->SetLocalRotation(link.origin.rotation);
    // The exchange hands over the body before this one and remembers this one for the next: the
    // first link joins the root, the second joins the first.
    link.joint->SetConnectedBody(std::exchange(previous, link.body));
    // The last link is not released, unless it is the only one, which would otherwise never swing.
    if (&link != &links_.back() || links_.size() == 1) link.body->isKinematic = false;
  }
}

void RopeScript::Update() {
  // Only the turn about z counts. At 0 gravity is (0, -9.8, 0); at 90 degrees it is (9.8, 0, 0).
  const Quat roll = Euler(Vec3(0, 0, EulerAngles(core::DeviceRotation::Get()).z));
  if (transformForWorldRotate) transformForWorldRotate->SetRotation(roll);
  Physics::SetGravity(roll * kUp * -kGravity);
}

void RopeScript::OnDisable() {
  for (const Link& link : links_) {
    // A link's body may already be gone when the rope is disabled.
    if (!link.body) continue;
    link.body->isKinematic = true;
    if (&link != &links_.front()) link.joint->SetConnectedBody(nullptr);
  }
}

void RopeScript::OnDestroy() {
  // A rope destroyed before its Start never joined. Leaving anyway would upset the count, or
  // restore a step of 0 that was never saved.
  if (started_) RopePhysics::Get().Leave();
}

}  // namespace quorva::animals
