/*
 * Checks which of two components of one singleton type holds the instance: the first keeps it
 * while the second comes and goes, and only its own destruction clears it.
 */
#include "core/behaviour/scene_singleton.h"
#include "positioning/client/tessik_event_manager.h"
#include "tests/positioning/client/positioning_test.h"

namespace quorva::test {
namespace {

using positioning::TessikEventManager;

class PositioningSingletonTest : public PositioningTest {};

TEST_F(PositioningSingletonTest, TheFirstToWakeStaysTheInstanceUntilItselfIsDestroyed) {
  const Ref<TessikEventManager> first = Spawn(R"({"name": "First", "components": [{"$type": "TessikEventManager"}]})")
                                            ->GetComponent<TessikEventManager>();
  const Ref<SceneObject> second = Spawn(R"({"name": "Second", "components": [{"$type": "TessikEventManager"}]})");
  ASSERT_TRUE(second->GetComponent<TessikEventManager>()) << "a second one lives on beside the first";
  EXPECT_TRUE(TessikEventManager::Instance() == first);

  // A teardown that cleared the instance without checking whose it is would fail here.
  Destroy(second);
  Step();
  EXPECT_TRUE(TessikEventManager::HasInstance()) << "the one that goes is not the instance";
  EXPECT_TRUE(TessikEventManager::Instance() == first);

  // This Ref is to the component, so the object that owns it is destroyed.
  Destroy(first->Owner());
  Step();
  EXPECT_FALSE(TessikEventManager::HasInstance());
}

}  // namespace
}  // namespace quorva::test
