#pragma once

#include "content/sitetour/trail/base/bugaksan_ar_content_manager.h"
#include "platform/assets/template.h"

namespace quorva::games {

class Zedorirad_UIController;

/// Makes the player on the AR camera and the enemy spawner under the game parent, and wires the HUD.
/// The player it makes is a child of the AR camera, the game system's player, and the enemy spawner a child of the game
/// parent. The camera may stay when the content goes, so the player goes with this component.
class Zedorirad_LoadSpawnManager final : public Behaviour {
 public:
  void StartGame(const AssetRef<Template>& playerPrefab, const AssetRef<Template>& enemySpawner);

  Ref<Zedorirad_UIController> uiController;
  Ref<SceneObject> createdPlayer;
  Ref<SceneObject> createdEnemySpawner;

 private:
  void OnDestroy() override;

  QUORVA_DESCRIBE(Zedorirad_LoadSpawnManager, Behaviour, Fields(uiController));
};

/// The UFO shooter of the trail. The first time, the host shows its tutorial before the game starts; the gun hides
/// while the anchor is lost; the host hears the final score once a game.
class ZedoriradContentManager final : public trail::BugaksanARContentManager {
 public:
  static constexpr const char* PLAYER_VOP = "UFO_PLAYER";
  static constexpr const char* ENEMY_VOP = "UFO_ENEMY";

  void ARContentStart() override;
  void ARContentTutoEnd() override;
  void ARContentRetry() override;
  void ContentComplete(int resultScore);

  Ref<Zedorirad_LoadSpawnManager> zedoriradSpawnManager;
  Ref<SceneObject> gameObjectContainer;
  bool isTestMode = false;
  AssetRef<Template> testPlayer;
  AssetRef<Template> testEnemySpawner;
  Ref<Transform> currentAnchor;

 private:
  void Start() override;
  void OnDestroy() override;
  void ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                             const AssetRef<core::IVOPDataProperty>& vop) override;
  void OnAnchorCreated() override;
  void OnAnchorDestroyed() override;
  void ListenGameOver();
  void ShowPlayer(bool shown);

  AssetRef<Template> loadedPlayer;
  AssetRef<Template> loadedEnemySpawner;
  int previFrameRate = 30;
  bool isGameStarted = false;

  QUORVA_DESCRIBE(ZedoriradContentManager, trail::BugaksanARContentManager,
                  Fields(zedoriradSpawnManager, gameObjectContainer, isTestMode, testPlayer, testEnemySpawner,
                         currentAnchor),
                  Methods(ARContentTutoEnd));
};

}  // namespace quorva::games
