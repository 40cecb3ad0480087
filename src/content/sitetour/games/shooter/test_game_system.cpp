/*
 * Hands the test player to the game system in Awake; Start then gives the boss clip the portal's
 * transform before the portal animation plays.
 */
#include "content/sitetour/games/shooter/test_game_system.h"

#include "content/sitetour/trail/game/game_system.h"
#include "platform/tween/tween_animation.h"

namespace quorva::games {

void TestGameSystem::Awake() {
  if (const Ref<trail::GameSystem> game = trail::GameSystem::Instance()) game->SetPlayer(testPlayerObj);
}

void TestGameSystem::Start() {
  if (!portalAnim) return;
  if (bossClipRender) bossClipRender->SetClipPosTarget(portalAnim->GetTransform());
  portalAnim->Play();
}

}  // namespace quorva::games
