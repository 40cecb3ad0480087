#pragma once

#include "content/sitetour/games/register_types.h"
#include "content/sitetour/trail/game/game_system.h"
#include "platform/base/clock.h"
#include "platform/render/camera.h"
#include "platform/tween/register_types.h"
#include "tests/content/sitetour/trail/trail_test.h"

namespace quorva::games {

/// The trail over the bus at 60 frames a second, with a game system whose objects live under "GameParent".
class ShooterTest : public trail::TrailTest {
 protected:
  ShooterTest() {
    RegisterTweenTypes();
    RegisterTypes();
    Time::SetFixedFrameTime(1.0f / 60);
    game = Spawn(R"({"name": "Game", "components": [{"$type": "GameSystem", "gameParent": "GameParent"}],
                     "children": [{"name": "GameParent"}]})")
               ->GetComponent<trail::GameSystem>();
    SetAnchor(true);
  }
  ~ShooterTest() override { Time::SetFixedFrameTime(previousFrameTime); }

  /// A player on the camera, as the game makes it, with `health`.
  Ref<trail::Game_Entity> MakePlayer(int health = 10) {
    const Ref<SceneObject> player = Spawn(fmt::format(R"({{"name": "Player", "components": [
        {{"$type": "Game_Entity", "entityType": "Player", "healthProperty": {{"curHealth": {0}, "maxHealth": {0}}}}},
        {{"$type": "Com_ScoreProperty"}}]}})",
                                                      health),
                                          camera->GetTransform());
    game->SetPlayer(player);
    return player->GetComponent<trail::Game_Entity>();
  }

  std::optional<float> previousFrameTime = Time::FixedFrameTime();
  Ref<trail::GameSystem> game;
};

}  // namespace quorva::games
