#pragma once

#include "content/sitetour/games/shooter/entity_components.h"
#include "content/sitetour/games/shooter/stage_effects.h"
#include "platform/scene/behaviour.h"

namespace quorva {
class TweenAnimation;
}  // namespace quorva

namespace quorva::games {

/// For a test scene of the shooter: gives the game system its player when it wakes, and on its first frame opens a
/// portal with the boss clipped at its face.
/// Everything that it refers to is authored in the same test scene.
class TestGameSystem final : public Behaviour {
 public:
  Ref<SceneObject> testPlayerObj;
  Ref<Com_ClipPosRender> bossClipRender;
  Ref<TweenAnimation> portalAnim;

 private:
  void Awake() override;
  void Start() override;

  QUORVA_DESCRIBE(TestGameSystem, Behaviour, Fields(testPlayerObj, bossClipRender, portalAnim));
};

}  // namespace quorva::games
