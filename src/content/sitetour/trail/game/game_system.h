#pragma once

#include "content/sitetour/trail/game/game_entity.h"
#include "platform/scene/behaviour.h"
#include "shell/resources/game_pause.h"

namespace quorva::trail {

/// The state that a trail game shares: the pause, the player, the score and where the game's objects live. Its
/// pause follows the host's pause and resume, and is ignored while there is no main anchor. Listeners of
/// `onChangePaused` read `IsPaused`.
/// The first that woke is the instance, and `shell::IGamePause::Current`; a later one destroys its own object. It
/// refers to the player, whose object the game makes.
class GameSystem final : public Behaviour, public shell::IGamePause {
 public:
  /// The game system in charge; a destroyed one counts as none.
  /// The first system that woke, until it goes; a later one destroys its own object.
  static Ref<GameSystem> Instance() { return instance; }

  void SetPlayer(Ref<SceneObject> playerObj);
  Ref<Game_Entity> curPlayer() const { return curPlayer_; }

  void Pause();
  /// A listener that fails is logged, and those behind it miss the resume.
  void UnPause();
  bool IsPaused() const override { return isPaused; }

  void GameEntityDead(Ref<Game_Entity> entity);
  /// Pauses, and reports the player's score.
  void GameOver();

  Ref<Transform> gameParent;  ///< Everything that a game makes at run time goes under it; it is placed on the anchor.
  Signal<int> onGameOver;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  int PlayerScore() const;

  static inline Ref<GameSystem> instance;
  Ref<Game_Entity> curPlayer_;
  bool isPaused = false;

  QUORVA_DESCRIBE(GameSystem, Behaviour, Fields(gameParent), Methods(Pause, UnPause, GameOver));
};

/// Whether the game system in charge is paused; without one nothing is.
bool IsGamePaused();

}  // namespace quorva::trail
