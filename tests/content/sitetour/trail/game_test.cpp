/*
 * Drives a GameSystem through pausing, scoring, game over and replacement, in a scene the fixture
 * builds anew for each test. The fixture spawns the system, hands it a player with 10 health and a
 * score property, and records what the system announces: pause changes as letters, final scores as
 * a list. The tests act through the host's bridge or on the entities directly, and step frames
 * where an effect needs them to show.
 */
#include <stdexcept>

#include "content/sitetour/trail/game/game_system.h"
#include "platform/reflect/type_builder.h"
#include "tests/content/sitetour/trail/trail_test.h"

namespace quorva::trail {
namespace {

/// An enemy worth three points, which goes when it dies.
class Prey final : public Game_Entity {
 public:
  Prey() { entityType = eEntityType::Enemy; }
  int Reward() const override { return 3; }

 private:
  // Destroys the whole object rather than the component alone, which is what turns the test's
  // reference to it false some frames after the death.
  void Awake() override {
    onDeadEntity.Connect(this, [this] { Destroy(Owner()); });
  }

  QUORVA_DESCRIBE(Prey, Game_Entity);
};

class TrailGame : public TrailTest {
 protected:
  TrailGame() {
    Register<Prey>();
    game = Spawn(R"({"name": "Game", "components": [{"$type": "GameSystem"}]})")->GetComponent<GameSystem>();
    player = Spawn(R"({"name": "Player", "components": [
        {"$type": "Game_Entity", "entityType": "Player", "healthProperty": {"curHealth": 10, "maxHealth": 10}},
        {"$type": "Com_ScoreProperty"}]})")
                 ->GetComponent<Game_Entity>();
    game->SetPlayer(player->Owner());
    // The listener reads the state instead of being handed it, so the letters come out right
    // because the system flips its state before it notifies: a pause and a resume give "PR".
    game->onChangePaused.Connect({game, [this] { changes += game->IsPaused() ? "P" : "R"; }});
    game->onGameOver.Connect({game, [this](int score) { overs.push_back(score); }});
  }

  Ref<GameSystem> game;
  Ref<Game_Entity> player;
  std::string changes;
  std::vector<int> overs;
};

TEST_F(TrailGame, PausesOnlyWithAnAnchorAndFollowsTheHost) {
  game->Pause();
  EXPECT_FALSE(game->IsPaused());
  EXPECT_EQ(changes, "");

  SetAnchor(true);
  Bridge()->OnPauseContent();
  EXPECT_TRUE(game->IsPaused());
  EXPECT_TRUE(shell::IGamePause::IsGamePaused());
  Bridge()->OnRetryContent();
  EXPECT_FALSE(game->IsPaused());
  EXPECT_EQ(changes, "PR");

  // An inactive system ignores the host's pause even though the anchor is still set.
  game->Owner()->SetActive(false);
  Bridge()->OnPauseContent();
  EXPECT_FALSE(game->IsPaused());
}

TEST_F(TrailGame, AFailingListenerEndsAResumeWithALogLineButNotAPause) {
  // Throws on a resume but not on a pause, and is connected ahead of the "+" listener. The pause
  // therefore reads "P+", while the resume adds just "R": the exception ends that round before "+"
  // has its turn, yet the game stays resumed.
  game->onChangePaused.Connect({game, [this] {
                                  if (!game->IsPaused()) throw std::runtime_error("the lid is stuck");
                                }});
  game->onChangePaused.Connect({game, [this] { changes += "+"; }});
  SetAnchor(true);
  // Drops whatever was logged before, since the match at the end expects exactly one line.
  TakeErrors();

  game->Pause();
  EXPECT_EQ(changes, "P+");
  game->UnPause();
  EXPECT_FALSE(game->IsPaused());
  EXPECT_EQ(changes, "P+R");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::EndsWith("UnPause Error - the lid is stuck")));
}

TEST_F(TrailGame, AnEnemysDeathScoresOnceAndAPlayersEndsTheGameEveryFrame) {
  SetAnchor(true);
  const auto score = player->GetComponent<Com_ScoreProperty>();
  std::vector<int> scores;
  score->onScoreChange.Connect({score, [&](int value) { scores.push_back(value); }});
  const Ref<Prey> prey = SceneObject::Create("Prey")->AddComponent<Prey>();
  prey->AddDamage(250);
  EXPECT_EQ(prey->healthProperty.curHealth, 0);
  Step(3);
  EXPECT_FALSE(prey);
  EXPECT_THAT(scores, testing::ElementsAre(3));

  std::vector<float> healths;
  player->onChangeHeath.Connect({player, [&](float health) { healths.push_back(health); }});
  // Health stays within 0 and 10, and listeners hear of a change even when the value stands still:
  // 10 + 5 is cut to 10, then 10 - 4 = 6, 6 - 20 is cut to 0, and the last hit reports 0 again.
  player->AddHealth(5);
  player->AddDamage(4);
  player->AddDamage(20);
  player->AddDamage(1);
  EXPECT_THAT(healths, testing::ElementsAre(10, 6, 0, 0));
  Step(3);
  // One report for each of the three frames stepped with a dead player, each carrying the 3 points
  // the prey brought.
  EXPECT_THAT(overs, testing::ElementsAre(3, 3, 3));
  EXPECT_TRUE(game->IsPaused());
  // A single point of health is enough to stop the reports, so the count stays at 3 over two more
  // frames.
  player->AddHealth(1);
  Step(2);
  EXPECT_EQ(overs.size(), 3u);
}

TEST_F(TrailGame, ASecondSystemGoesWhileTheFirstLivesAndTakesOverAfterIt) {
  const Ref<SceneObject> second = Spawn(R"({"name": "Second", "components": [{"$type": "GameSystem"}]})");
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(GameSystem::Instance(), game);

  Destroy(game->Owner());
  Step();
  EXPECT_FALSE(GameSystem::Instance());
  const Ref<SceneObject> third = Spawn(R"({"name": "Third", "components": [{"$type": "GameSystem"}]})");
  // Checked without a step: a new system takes the free place as it is spawned, both as the
  // instance and as the current pause.
  EXPECT_EQ(GameSystem::Instance(), third->GetComponent<GameSystem>());
  EXPECT_EQ(shell::IGamePause::Current, third->GetComponent<GameSystem>());
}

}  // namespace
}  // namespace quorva::trail
