/*
 * Builds small scenes from JSON, steps them and compares positions, velocities, ray hits and
 * callbacks with values worked out by hand. The fixture registers the physics types and a listener
 * that writes down trigger events, since objects are spawned by type name. Object and component
 * changes are made between steps; some must be seen at once, while others take effect only when a
 * frame ends.
 */
#include "platform/physics/physics.h"

#include "platform/physics/character_joint.h"
#include "platform/physics/register_types.h"
#include "platform/reflect/type_builder.h"
#include "tests/support/near.h"
#include "tests/support/scene/scene_test.h"

namespace quorva::test {
namespace {

// Keeps trigger events as text, + and a name for entering, - and a name for leaving, so that one
// string comparison checks both their order and their number. With destroys set, it removes the
// other object from inside the callback.
class OverlapCounter final : public Behaviour, public TriggerListener {
 public:
  void OnTriggerEnter(Ref<Collider> other) override {
    story += "+" + other->Name();
    if (destroys) DestroyImmediate(other->Owner());
  }
  void OnTriggerStay(Ref<Collider>) override { ++stays; }
  void OnTriggerExit(Ref<Collider> other) override { story += "-" + other->Name(); }

  std::string story;
  int stays = 0;
  bool destroys = false;

  QUORVA_DESCRIBE(OverlapCounter, Behaviour);
};

class PhysicsTest : public SceneTest {
 protected:
  PhysicsTest() {
    // Must come before the first Spawn, which finds components by the names in $type.
    RegisterPhysicsTypes();
    Register<OverlapCounter>();
  }

  Ref<Rigidbody> SpawnBall(Vec3 position) {
    const auto ball = Spawn(R"({"name": "Ball", "components": [{"$type": "Rigidbody"},
                                                               {"$type": "SphereCollider", "radius": 0.05}]})");
    ball->GetTransform()->SetPosition(position);
    return ball->GetComponent<Rigidbody>();
  }
};

TEST_F(PhysicsTest, RaysMeetEachShapeWhereItIs) {
  // Each number is where the near side lies along the ray, relative to the object's centre at 500.
  // The quarter turn lays the local z axis along the ray and the scale doubles lengths: the box's
  // near face at z = 1 - 0.005 gives 2 * 0.995 = 1.99, and the capsule lying along z gives -3 / 2
  // * 2 = -3.
  const std::pair<const char*, float> nearSides[] = {
      {R"({"$type": "BoxCollider", "size": [1, 1, 0.01], "center": [0, 0, 1]})", 1.99f},
      {R"({"$type": "SphereCollider", "radius": 0.01})", -0.02f},
      {R"({"$type": "CapsuleCollider", "radius": 0.1, "height": 3})", -0.2f},
      {R"({"$type": "CapsuleCollider", "radius": 0.1, "height": 3, "direction": 2})", -3},
      {R"({"$type": "MeshFilter", "mesh": "builtin/cube"}, {"$type": "MeshCollider"})", -1},
      {R"({"$type": "MeshFilter", "mesh": "builtin/cube"}, {"$type": "MeshCollider", "convex": true})", -1.001f}};
  for (const auto& [collider, side] : nearSides) {
    SCOPED_TRACE(collider);
    const auto object = Spawn(fmt::format(R"({{"position": [500, 0, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2],
                                              "components": [{}]}})",
                                          collider));
    const std::optional<RaycastHit> hit = Physics::Raycast({{}, kRight});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 500 + side, 5e-4f);
    EXPECT_THAT(hit->normal, Near(-kRight, 0.02f));
    // The upright capsule reaches highest, to 1.5 * 2 = 3, so a ray at 3.1 must pass over all the
    // shapes.
    EXPECT_FALSE(Physics::Raycast({{0, 3.1f, 0}, kRight}));
    // Sets the scale to zero, at which a shape must no longer be hit.
    object->GetTransform()->SetLocalScale({});
    EXPECT_FALSE(Physics::Raycast({{}, kRight}));
    DestroyImmediate(object);
  }
}

TEST_F(PhysicsTest, ARayTakesTheNearestThatItMaySee) {
  // The ray starts inside both shapes of Around, which therefore must not be hit. Near is a
  // trigger, and rays do see triggers.
  Spawn(R"({"children": [
    {"name": "Around", "components": [{"$type": "BoxCollider"}, {"$type": "SphereCollider"}]},
    {"name": "Far", "layer": "UI", "position": [0, 0, 9], "components": [{"$type": "BoxCollider"}]},
    {"name": "Near", "position": [0, 0, 3], "components": [{"$type": "SphereCollider", "isTrigger": true}]}]})");
  const auto nameHit = [](auto... options) {
    const std::optional<RaycastHit> hit = Physics::Raycast({{0, 0, -0.1f}, kForward}, options...);
    return hit ? hit->collider->Name() : "";
  };
  EXPECT_EQ(nameHit(), "Near");
  // Near's centre is 3.1 from the start of the ray, so a limit of 2 ends the ray before it.
  EXPECT_EQ(nameHit(2.0f), "");
  EXPECT_EQ(nameHit(Physics::kUnlimited, LayerMask::Of("UI")), "Far");
  Get("Far")->SetPosition({0, 0, 2});
  EXPECT_EQ(nameHit(), "Far") << "no frame is needed";
  Get<Collider>("Far")->SetEnabled(false);
  EXPECT_EQ(nameHit(), "Near");
}

TEST_F(PhysicsTest, ABallRestsOnTheFloorUntilTheFloorGoes) {
  // The box is 1 high with its centre at -0.5, so its top is at 0 and a ball of radius 0.05 comes
  // to rest at 0.05.
  const auto floor = Spawn(R"({"components": [{"$type": "BoxCollider", "size": [9, 1, 9], "center": [0, -0.5, 0]}]})");
  EXPECT_TRUE(scene->On(Phase::Physics).IsEmpty()) << "colliders alone cost nothing";
  const Ref<Rigidbody> ball = SpawnBall({0, 0.5f, 0});
  StepSeconds(2);
  EXPECT_THAT(Get("Ball")->Position(), Near(Vec3(0, 0.05f, 0), 0.003f));
  Destroy(floor);
  StepSeconds(1);
  // One second of free fall covers about 4.9, starting from 0.05.
  EXPECT_NEAR(Get("Ball")->Position().y, -4.8f, 0.3f);
  // Removes only the body. The ball's collider stays, and colliders alone must leave the phase
  // empty.
  Destroy(ball);
  Step(3);
  EXPECT_TRUE(scene->On(Phase::Physics).IsEmpty());
}

TEST_F(PhysicsTest, ForcesDragAndTheKinematicSwitch) {
  const Ref<Rigidbody> ball = SpawnBall({});
  ball->useGravity = false;
  ball->mass = 2;
  ball->AddForce({100, 0, 0});
  ball->AddForce({0, 0, 4}, ForceMode::Impulse);
  Step(5);
  // The force acts for a single step though five are run: 100 / 2 over 0.02 s adds 1 to x. The
  // impulse does not depend on the step and adds 4 / 2 = 2 to z.
  EXPECT_THAT(ball->velocity, Near(Vec3(1, 0, 2)));
  ball->drag = 1;
  StepSeconds(1);
  // With a drag of 1 the speed falls by a factor of e in a second, here from 1 to about 0.37.
  EXPECT_NEAR(ball->velocity.x, std::exp(-1.0f), 0.02f);

  ball->isKinematic = ball->useGravity = true;
  Physics::SetGravity(kRight);
  Get("Ball")->SetPosition({0, 7, 0});
  Step(5);
  EXPECT_EQ(Get("Ball")->Position(), Vec3(0, 7, 0));
  ball->isKinematic = false;
  ball->drag = 0;
  StepSeconds(1);
  // Starting from rest, an acceleration of 1 covers 0.5 in a second. The ball was still moving
  // along x and z before it became kinematic, so this also shows that the old velocity does not
  // come back.
  EXPECT_THAT(Get("Ball")->Position(), Near(Vec3(0.5f, 7, 0), 0.04f));
}

TEST_F(PhysicsTest, ATriggerReportsWhatFallsThroughIt) {
  // Still lies inside the gate from the start, but neither has a body, so it must not appear in
  // the story.
  const auto gate = Spawn(R"({"components": [{"$type": "BoxCollider", "isTrigger": true}, {"$type": "OverlapCounter"}],
                              "children": [{"name": "Still", "position": [0.4, 0, 0],
                                            "components": [{"$type": "SphereCollider", "radius": 0.1}]}]})");
  const auto counter = gate->GetComponent<OverlapCounter>();
  SpawnBall({0, 1, 0});
  StepSeconds(1);
  EXPECT_EQ(counter->story, "+Ball-Ball");
  EXPECT_GT(counter->stays, 5);

  counter->destroys = true;
  const Ref<Rigidbody> second = SpawnBall({0, 1, 0});
  StepSeconds(1);
  EXPECT_FALSE(second);
  // The second ball was destroyed as it entered, so no exit follows and its reference reads as
  // null.
  EXPECT_EQ(counter->story, "+Ball-Ball+Ball");
}

// The physics asks for a collider's body several times in each step, so it is looked up again only after the hierarchy
// or its components change: each change here must still be seen at once.
TEST_F(PhysicsTest, AColliderBelongsToTheNearestBodyAboveItThroughEveryChange) {
  const auto top = Spawn(R"({"name": "Top"})");
  const auto middle = Spawn(R"({"name": "Middle"})", top->GetTransform());
  const auto shape = Spawn(R"({"name": "Shape", "components": [{"$type": "BoxCollider"}]})", middle->GetTransform());
  const Ref<Collider> collider = shape->GetComponent<Collider>();
  EXPECT_FALSE(collider->AttachedBody());

  const Ref<Rigidbody> topBody = top->AddComponent<Rigidbody>();
  EXPECT_EQ(collider->AttachedBody(), topBody);
  const Ref<Rigidbody> middleBody = middle->AddComponent<Rigidbody>();
  EXPECT_EQ(collider->AttachedBody(), middleBody);

  // Moving the shape away and back, with no step between, would expose a body remembered from the
  // old parent.
  shape->GetTransform()->SetParent(top->GetTransform());
  EXPECT_EQ(collider->AttachedBody(), topBody);
  shape->GetTransform()->SetParent(middle->GetTransform());
  EXPECT_EQ(collider->AttachedBody(), middleBody);

  middle->SetActive(false);  // An inactive parent's body still holds its colliders.
  EXPECT_EQ(collider->AttachedBody(), middleBody);
  middle->SetActive(true);

  // This removal shows at once, unlike the Destroy below, which waits for the end of the frame.
  DestroyImmediate(middleBody);
  EXPECT_EQ(collider->AttachedBody(), topBody);
  Destroy(topBody);
  EXPECT_EQ(collider->AttachedBody(), topBody);  // Until the end of the frame, as any component.
  Step();
  EXPECT_FALSE(collider->AttachedBody());
}

TEST_F(PhysicsTest, ARopeOfNestedLinksHangsAlongGravityFromAMovingRoot) {
  constexpr int kLinks = 8;
  constexpr float kSpacing = 0.035f;
  Time::SetFixedDelta(0.005f);
  // The root is kinematic, so gravity leaves it in place and the rope hangs from it. Link i is at
  // index i, with the root at 0.
  std::vector<Ref<Rigidbody>> links = {SceneObject::Create("Root")->AddComponent<Rigidbody>()};
  links[0]->isKinematic = true;
  for (int i = 0; i < kLinks; ++i) {
    const auto link = Spawn(R"({"position": [0, -0.035, 0], "components": [{"$type": "Rigidbody", "drag": 2},
      {"$type": "CapsuleCollider", "radius": 0.005, "height": 0.035},
      {"$type": "CharacterJoint", "lowTwistLimit": -45, "highTwistLimit": 45, "swing1Limit": 140, "swing2Limit": 140,
       "limitSpring": 1, "limitDamper": 1, "enableProjection": true}]})",
                            links.back()->GetTransform());
    // links.back() is still the previous link here, as the new one is added only on the next line.
    link->GetComponent<CharacterJoint>()->SetConnectedBody(links.back());
    links.push_back(link->GetComponent<Rigidbody>());
  }
  const Vec3 down = Normalized(Vec3(1, -1, 0));
  Physics::SetGravity(down * 9.8f);
  Get("Root")->SetPosition({1, 0, 0});
  StepSeconds(6);
  const Ref<Transform> end = links.back()->GetTransform();
  // The first link stays 0.035 straight below the root, and only the 7 spacings after it turn
  // towards gravity. They add 0.245 along the diagonal, so the end hangs near (1.173, -0.208, 0).
  EXPECT_THAT(end->Position(), Near(Vec3(1, -kSpacing, 0) + down * ((kLinks - 1) * kSpacing), 0.02f));

  // Link 4 is taken out of the hierarchy first, because destroying link 1 also destroys what is
  // nested in it, links 2 and 3. Links 4 to 8 remain, and link 4's joint has lost its partner.
  links[kLinks / 2]->GetTransform()->SetParent(nullptr);
  Destroy(links[1]->Owner());
  StepSeconds(1);
  EXPECT_LT(end->Position().y, -1) << "a joint whose partner is gone lets go";
}

TEST_F(PhysicsTest, AJointStopsAtEachLimit) {
  // Pairs a direction of turning with the angle where it must stop. Turning about -kRight meets
  // the low twist limit of -10, so 10 degrees are expected about that reversed axis.
  const std::pair<Vec3, float> limits[] = {{kRight, 50}, {-kRight, 10}, {kUp, 20}, {kForward, 70}};
  for (const auto& [axis, degrees] : limits) {
    const auto body = Spawn(R"({"components": [{"$type": "Rigidbody"}, {"$type": "CharacterJoint",
      "lowTwistLimit": -10, "highTwistLimit": 50, "swing1Limit": 20, "swing2Limit": 70}]})")
                          ->GetComponent<Rigidbody>();
    for (int frame = 0; frame < 60; ++frame) {
      // Set anew in each frame, so the body keeps pushing against the limit instead of coming to
      // rest before or at it.
      body->angularVelocity = axis;
      Step();
    }
    EXPECT_THAT(body->GetTransform()->Rotation(), Near(AngleAxis(degrees, axis), 3));
    Destroy(body->Owner());
  }
}

}  // namespace
}  // namespace quorva::test
