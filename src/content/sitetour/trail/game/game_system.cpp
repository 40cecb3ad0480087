/*
 * Keeps a trail game's pause state and turns deaths into score or game over. Entities report
 * through `GameEntityDead`: an enemy's reward goes to the player's score component, a player's
 * death leads to `GameOver`. The host's pause and resume arrive through the bridge's signals while
 * it is enabled.
 */
#include "content/sitetour/trail/game/game_system.h"

#include <exception>

#include "ar/tracking/plane_manager.h"
#include "content/sitetour/trail/bridge/bugaksan_manager.h"
#include "core/behaviour/singleton.h"
#include "platform/base/log.h"

namespace quorva::trail {

bool IsGamePaused() {
  const Ref<GameSystem> game = GameSystem::Instance();
  return game && game->IsPaused();
}

void GameSystem::Awake() {
  if (!core::ClaimInstance(instance, this)) return;
  Current = this;
}

void GameSystem::OnEnable() {
  const Ref<BugaksanManager> bridge = BugaksanManager::Instance();
  bridge->OnPauseContentAction.Connect(this, &GameSystem::Pause);
  bridge->OnResumeContentAction.Connect(this, &GameSystem::UnPause);
}

void GameSystem::OnDisable() {
  const Ref<BugaksanManager> bridge = BugaksanManager::Instance();
  bridge->OnPauseContentAction.Disconnect(this, &GameSystem::Pause);
  bridge->OnResumeContentAction.Disconnect(this, &GameSystem::UnPause);
}

void GameSystem::SetPlayer(Ref<SceneObject> playerObj) {
  curPlayer_ = playerObj ? playerObj->GetComponent<Game_Entity>() : nullptr;
}

void GameSystem::Pause() {
  if (!ar::QuorvaARPlaneManager::Anchor()) return;
  isPaused = true;
  onChangePaused.Emit();
}

void GameSystem::UnPause() {
  if (!ar::QuorvaARPlaneManager::Anchor()) return;
  isPaused = false;
  try {
    // Unguarded, so that a listener's exception reaches the catch below; `isPaused` is already
    // false by then and stays so.
    onChangePaused.EmitUnguarded();
  } catch (const std::exception& failure) {
    LogError("UnPause Error - {}", failure.what());
  }
}

void GameSystem::GameEntityDead(Ref<Game_Entity> entity) {
  if (entity->entityType == eEntityType::Enemy) {
    if (!curPlayer_) return;
    if (const Ref<Com_ScoreProperty> score = curPlayer_->GetComponent<Com_ScoreProperty>()) {
      // Adds on each report, so an enemy worth 5 that stays dead for two frames scores 10; its
      // `onDeadEntity` handler has to remove it.
      score->AddScore(entity->Reward());
    }
  } else if (entity->entityType == eEntityType::Player) {
    GameOver();
  }
}

int GameSystem::PlayerScore() const {
  const Ref<Com_ScoreProperty> score = curPlayer_ ? curPlayer_->GetComponent<Com_ScoreProperty>() : nullptr;
  return score ? score->curScore : 0;
}

void GameSystem::GameOver() {
  // Pausing first lets listeners of the result find the game stopped. Without an anchor the pause
  // is skipped, but the result still goes out.
  Pause();
  onGameOver.Emit(PlayerScore());
}

}  // namespace quorva::trail
