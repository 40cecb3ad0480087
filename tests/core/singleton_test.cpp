/*
 * Runs two claimers of one static instance through each claim policy. Every case checks who holds
 * the instance and what survives, then destroys the loser before the holder.
 */
#include "core/behaviour/singleton.h"

#include "platform/reflect/type_builder.h"
#include "platform/scene/behaviour.h"
#include "tests/support/scene/scene_test.h"

namespace quorva::core {
namespace {

/// Claims its instance by the policy that the test sets before it wakes.
class Claimer final : public Behaviour {
 public:
  static inline Ref<Claimer> Instance;
  // Static, so that it can be set before the component exists and wakes.
  static inline ClaimPolicy policy = ClaimPolicy::NewcomerDestroyed;

 private:
  void Awake() override { ClaimInstance(Instance, this, policy); }
  void OnDestroy() override { ReleaseInstance(Instance, this); }

  QUORVA_DESCRIBE(Claimer, Behaviour);
};

using Singleton = test::SceneTest;

TEST_F(Singleton, EachPolicyKeepsItsInstanceAndOnlyTheInstanceClearsIt) {
  Register<Claimer>();
  struct Case {
    ClaimPolicy policy;
    bool secondIsInstance, secondLives, secondObjectLives;
  };
  for (const auto& [policy, secondIsInstance, secondLives, secondObjectLives] : {
           Case{ClaimPolicy::NewcomerDestroyed, false, false, false},
           Case{ClaimPolicy::NewcomerRemoved, false, false, true},
           Case{ClaimPolicy::FirstWins, false, true, true},
           Case{ClaimPolicy::LastWins, true, true, true},
       }) {
    SCOPED_TRACE(static_cast<int>(policy));
    Claimer::policy = policy;
    const Ref<Claimer> first = SceneObject::Create("first")->AddComponent<Claimer>();
    const Ref<SceneObject> secondObject = SceneObject::Create("second");
    const Ref<Claimer> second = secondObject->AddComponent<Claimer>();
    // Destruction asked for during the claim takes effect in a step, so survivors are counted
    // after it.
    Step();
    EXPECT_EQ(Claimer::Instance, secondIsInstance ? second : first);
    EXPECT_EQ(bool(second), secondLives);
    EXPECT_EQ(bool(secondObject), secondObjectLives);

    // The one that is not the instance goes first, and must leave it alone.
    const Ref<Claimer> other = secondIsInstance ? first : second;
    // Under the two Newcomer policies the second claimer is already gone and this is empty.
    if (other) Destroy(other->Owner());
    Step();
    EXPECT_TRUE(Claimer::Instance);
    Destroy(Claimer::Instance->Owner());
    // Under NewcomerRemoved the second object is still here without its claimer and has to be
    // cleared away.
    if (secondObject) Destroy(secondObject);
    Step();
    // The next case needs an empty instance, or its first claimer would count as the newcomer.
    EXPECT_FALSE(Claimer::Instance);
  }
}

}  // namespace
}  // namespace quorva::core
