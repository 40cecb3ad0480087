/*
 * Runs one shooter game from loaded templates to the reported score. The player and spawner
 * templates arrive through ContentMainVOPConvert; ARContentStart then either opens the tutorial or
 * goes straight to ARContentTutoEnd, which checks that all parts are there and lets the spawn
 * manager build the game. The game system's onGameOver signal leads to ContentComplete, which
 * passes the score to the host. Anchor events only switch the player's object on and off, so the
 * running game keeps its player.
 */
#include "content/sitetour/games/shooter/zedorirad_content_manager.h"

#include "ar/session/ar_camera_manager.h"
#include "content/sitetour/games/shooter/enemy_spawn_controller.h"
#include "content/sitetour/games/shooter/entity_components.h"
#include "content/sitetour/games/shooter/player.h"
#include "content/sitetour/games/shooter/weapons.h"
#include "content/sitetour/games/shooter/zedorirad_ui_controller.h"
#include "content/sitetour/trail/bridge/bugaksan_manager.h"
#include "content/sitetour/trail/game/game_system.h"
#include "platform/render/camera.h"
#include "platform/scene/show.h"

namespace quorva::games {

using Bus = core::MessageCustomer_Base;
using trail::BugaksanManager;
using trail::GameSystem;

void Zedorirad_LoadSpawnManager::StartGame(const AssetRef<Template>& playerPrefab,
                                           const AssetRef<Template>& enemySpawner) {
  Bus::SendEventMessage(core::C_ContentEvent::Req_CommonSpawnARSetting);
  const Ref<GameSystem> game = GameSystem::Instance();
  const Ref<Camera> camera = ar::ARCameraManager::ARCamera();
  // Without an AR camera the player is made with no parent, and the game still starts.
  const Ref<SceneObject> player = Instantiate(playerPrefab, camera ? camera->GetTransform() : Ref<Transform>());
  createdPlayer = player;
  const Ref<PlayerController> controller = player->GetComponent<PlayerController>();
  // The game system has its player before the HUD is wired and before StartSpawn runs below.
  game->SetPlayer(player);
  if (uiController && controller) {
    const Ref<Com_AccelRotate> barrel = controller->accelRotate;
    uiController->InitUI(controller, Action(barrel, &Com_AccelRotate::StartRotate),
                         Action(barrel, &Com_AccelRotate::StopRotate));
  }
  createdEnemySpawner = Instantiate(enemySpawner, game->gameParent);
  // A spawner template without the controller is still instantiated, but nothing starts it.
  if (const Ref<EnemySpawnController> spawner = createdEnemySpawner->GetComponent<EnemySpawnController>()) {
    spawner->StartSpawn();
  }
  Bus::SendEventMessage(core::C_ARPlaneSpawn::Cb_ARSpawn, game->gameParent->Owner());
}

void Zedorirad_LoadSpawnManager::OnDestroy() {
  if (createdPlayer) Destroy(createdPlayer);
}

void ZedoriradContentManager::Start() {
  SetShown(gameObjectContainer, false);
  // The old rate must be read before 60 is set, since OnDestroy puts this value back.
  previFrameRate = Time::TargetFrameRate();
  Time::SetTargetFrameRate(60);
}

void ZedoriradContentManager::OnDestroy() {
  Time::SetTargetFrameRate(previFrameRate);
  if (currentAnchor) Destroy(currentAnchor->Owner());
}

void ZedoriradContentManager::ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                                                    const AssetRef<core::IVOPDataProperty>& vop) {
  BugaksanARContentManager::ContentMainVOPConvert(nodeType, nodeId, vop);
  // The two templates may arrive in either order, and a VOP with another tag changes neither.
  if (vop->VOPTag == PLAYER_VOP) loadedPlayer = vop->VOPData().Or<AssetRef<Template>>();
  if (vop->VOPTag == ENEMY_VOP) loadedEnemySpawner = vop->VOPData().Or<AssetRef<Template>>();
}

void ZedoriradContentManager::ARContentStart() {
  if (BugaksanManager::GetTutorialCompleted(CONTENT_TYPE)) return ARContentTutoEnd();
  BugaksanManager::Instance()->OnOpenContentTutorial(CONTENT_TYPE);
}

void ZedoriradContentManager::ARContentTutoEnd() {
  // The host may close the tutorial more than once; one game is made.
  if (isGameStarted) return;
  const AssetRef<Template>& player = isTestMode ? testPlayer : loadedPlayer;
  const AssetRef<Template>& spawner = isTestMode ? testEnemySpawner : loadedEnemySpawner;
  // StartGame uses the game system and both templates without testing them, so they are tested
  // here. isGameStarted is set only after this test, so a call that comes too early logs a line
  // and a later one can still start the game.
  if (!player || !spawner || !zedoriradSpawnManager || !GameSystem::Instance()) {
    return LogError("VOP load not complete");
  }
  isGameStarted = true;
  ListenGameOver();
  SetShown(gameObjectContainer, true);
  zedoriradSpawnManager->StartGame(player, spawner);
}

void ZedoriradContentManager::ListenGameOver() {
  const Ref<GameSystem> game = GameSystem::Instance();
  // Disconnecting first keeps a single connection however often this is called, so one game over
  // gives one report.
  game->onGameOver.Disconnect(this, &ZedoriradContentManager::ContentComplete);
  game->onGameOver.Connect(this, &ZedoriradContentManager::ContentComplete);
}

void ZedoriradContentManager::ARContentRetry() {
  // A retried game reports its end as the first did.
  if (isGameStarted && GameSystem::Instance()) ListenGameOver();
}

void ZedoriradContentManager::ContentComplete(int resultScore) {
  Bus::SendEventMessage(core::C_ARPlaneTracking::Req_StopPlaneTracking);
  // Dropping the connection makes this the only report until ARContentRetry connects again. In a
  // content test the host is not told.
  GameSystem::Instance()->onGameOver.Disconnect(this, &ZedoriradContentManager::ContentComplete);
  if (!BugaksanManager::IsActiveContentTest())
    BugaksanManager::Instance()->OnCompleteContent(CONTENT_TYPE, resultScore);
}

void ZedoriradContentManager::ShowPlayer(bool shown) {
  const Ref<GameSystem> game = GameSystem::Instance();
  if (game && game->curPlayer()) game->curPlayer()->Owner()->SetActive(shown);
}

void ZedoriradContentManager::OnAnchorCreated() {
  BugaksanARContentManager::OnAnchorCreated();
  ShowPlayer(true);
}

void ZedoriradContentManager::OnAnchorDestroyed() {
  BugaksanARContentManager::OnAnchorDestroyed();
  ShowPlayer(false);
}

}  // namespace quorva::games
