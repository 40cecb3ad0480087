/*
 * Tests the shooter's content manager with its HUD, from the delivered templates to the result
 * reported to the host. Deliver sends the player and spawner templates and starts the content; the
 * game itself begins once the tutorial has been closed, before or after that. From then on score
 * and health are read from the HUD, and the end of a game from the recorded host calls. Retry and
 * the loss of the anchor act on the game already made, so its player is reused.
 */
#include "content/sitetour/games/shooter/enemy_spawn_controller.h"
#include "content/sitetour/games/shooter/player.h"
#include "content/sitetour/games/shooter/zedorirad_content_manager.h"
#include "content/sitetour/games/shooter/zedorirad_ui_controller.h"
#include "core/bus/message_customer.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "tests/content/sitetour/games/shooter_test.h"

namespace quorva::games {
namespace {

using namespace testing;
using Bus = core::MessageCustomer_Base;

// Health starts at 5 of 5, which gives the gauge easy fractions: after 2 damage it shows 3 / 5, or
// 0.6.
constexpr const char* kPlayer = R"({"name": "Gun", "components": [
    {"$type": "PlayerController", "entityType": "Player", "healthProperty": {"curHealth": 5, "maxHealth": 5}},
    {"$type": "Com_ScoreProperty"}],
    "children": [{"name": "Barrel", "components": [{"$type": "Com_AccelRotate", "target": "."}]}]})";
constexpr const char* kSpawner = R"({"name": "Waves", "components": [{"$type": "EnemySpawnController"}]})";

/// The shooter's content with its HUD, as its template has them, and the package's two templates.
class ShooterContent : public ShooterTest {
 protected:
  ShooterContent() {
    content = Spawn(R"({"name": "Shooter", "components": [
        {"$type": "ZedoriradContentManager", "CONTENT_TYPE": "FNW-UFO", "zedoriradSpawnManager": ".",
         "gameObjectContainer": "Container"},
        {"$type": "Zedorirad_LoadSpawnManager", "uiController": "Container/HUD"}],
        "children": [{"name": "Container", "children": [{"name": "HUD", "components": [
            {"$type": "CanvasGroup"},
            {"$type": "Zedorirad_UIController", "scoreText": "Score", "hpGauge": "Gauge"}],
            "children": [{"name": "Score", "components": [{"$type": "Text", "text": "0"}]},
                         {"name": "Gauge", "components": [{"$type": "UiImage", "type": "Filled"}]}]}]}]})")
                  ->GetComponent<ZedoriradContentManager>();
    hud = Get<Zedorirad_UIController>("HUD");
    // Gives the new objects a first frame before a test delivers anything.
    Step();
  }

  // Without the spawner the delivery lacks one of the two templates, and the content must then
  // refuse to start.
  void Deliver(bool withSpawner = true) {
    std::vector<AssetRef<core::IVOPDataProperty>> objects = {TemplateObject("UFO_PLAYER", kPlayer)};
    if (withSpawner) objects.push_back(TemplateObject("UFO_ENEMY", kSpawner));
    SendNode("FNW-UFO", "n", {}, objects);
    content->ARContentStart();  // As the intro manager does when the intro ends.
  }
  Ref<PlayerController> Player() { return camera->GetComponentInChildren<PlayerController>(); }
  // Counting also empties the record, so each count covers the time since the last take. The match
  // stops after the content type and leaves the score open.
  int Completions() {
    const std::vector<std::string> taken = TakeCalls();
    return static_cast<int>(std::ranges::count_if(
        taken, [](const std::string& call) { return call.starts_with("onCompleteContent(FNW-UFO,"); }));
  }
  std::string Score() { return Get<Text>("Score")->text; }
  float Alpha() { return Get<CanvasGroup>("HUD")->alpha; }

  Ref<ZedoriradContentManager> content;
  Ref<Zedorirad_UIController> hud;
};

TEST_F(ShooterContent, TheFirstVisitWaitsForTheTutorialAndClosingItTwiceMakesOneGame) {
  EXPECT_FALSE(Named("Container")->ActiveSelf());
  Deliver();
  EXPECT_THAT(TakeCalls(), Contains("onOpenContentTutorial(FNW-UFO)"));
  // Several frames pass with the tutorial open, to show that the game waits for the closing and
  // not merely for a frame.
  Step(5);
  EXPECT_FALSE(Player());

  Bridge()->OnCloseContentTutorial("FNW-UFO");
  Bridge()->OnCloseContentTutorial("FNW-UFO");
  Step();
  // The second close must not build again: a second player would stand below the camera and a
  // second spawner below the game's parent.
  EXPECT_EQ(camera->GetComponentsInChildren<PlayerController>().size(), 1u);
  EXPECT_EQ(game->gameParent->GetComponentsInChildren<EnemySpawnController>().size(), 1u);
  EXPECT_TRUE(Named("Container")->ActiveSelf());
  EXPECT_EQ(Alpha(), 1);
  EXPECT_EQ(Get<UiImage>("Gauge")->fillAmount, 1);
}

TEST_F(ShooterContent, AMissingTemplateIsLoggedAndNoGameStarts) {
  Bridge()->OnCloseContentTutorial("FNW-UFO");  // The tutorial was closed before: the game starts at once.
  TakeCalls();
  Deliver(false);
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("VOP load not complete")));
  EXPECT_FALSE(Player());
  // The container stays hidden as well, so a failed start leaves no empty HUD on the view.
  EXPECT_FALSE(Named("Container")->ActiveSelf());
}

TEST_F(ShooterContent, TheHostHearsEachGamesEndOnceAndARetryRefreshesTheHud) {
  Deliver();
  Bridge()->OnCloseContentTutorial("FNW-UFO");
  Step();
  const Ref<PlayerController> player = Player();
  ASSERT_TRUE(player);
  player->GetComponent<trail::Com_ScoreProperty>()->AddScore(7);
  Step(15);
  EXPECT_EQ(Score(), "4");  // Half way through the count-up: 3.5 rounds to even.
  // The new points arrive in the middle of the count-up. The display must go on to the total of
  // 10, neither restarting at 0 nor stopping at 7.
  player->GetComponent<trail::Com_ScoreProperty>()->AddScore(3);
  Step(31);
  EXPECT_EQ(Score(), "10");
  player->AddDamage(2);
  EXPECT_FLOAT_EQ(Get<UiImage>("Gauge")->fillAmount, 0.6f);

  TakeCalls();
  // The damage is more than the 3 health left, which ends the game; the host must still hear of it
  // once, not once a frame.
  player->AddDamage(10);
  Step(5);  // The game is over in every one of these frames.
  EXPECT_EQ(Completions(), 1);
  EXPECT_TRUE(game->IsPaused());

  Bridge()->OnRetryContent();
  // The score on the HUD counts to its new value over 30 frames, so the check for "0" waits until
  // that is over. The same player object is read afterwards: a retry refills it instead of making
  // another.
  Step(31);
  EXPECT_EQ(player->healthProperty.curHealth, 5);
  EXPECT_EQ(Get<UiImage>("Gauge")->fillAmount, 1);
  EXPECT_EQ(Score(), "0");
  player->AddDamage(10);
  Step(5);
  EXPECT_EQ(Completions(), 1);  // The retried game is reported too, once.
}

TEST_F(ShooterContent, LosingTheAnchorHidesTheGunAndTheHudUntilANewOne) {
  Deliver();
  Bridge()->OnCloseContentTutorial("FNW-UFO");
  Step();
  // Losing the anchor pauses the game and hides gun and HUD together; the new anchor has to undo
  // all three.
  Bus::ImmediateSendEventMessage(core::C_ARPlaneTracking::Req_AnchorDestory);
  EXPECT_TRUE(game->IsPaused());
  EXPECT_FALSE(Player());  // Hidden: no active player below the camera.
  EXPECT_EQ(Alpha(), 0);
  Bus::ImmediateSendEventMessage(core::C_ARPlaneTracking::Cb_AnchorCreated);
  EXPECT_FALSE(game->IsPaused());
  EXPECT_TRUE(Player());
  EXPECT_EQ(Alpha(), 1);

  // The HUD's state from before the loss is what has to come back, so a new anchor may not simply
  // set the alpha to 1.
  hud->SetShown(false);  // A HUD that was hidden before the anchor went stays hidden.
  Bus::ImmediateSendEventMessage(core::C_ARPlaneTracking::Req_AnchorDestory);
  Bus::ImmediateSendEventMessage(core::C_ARPlaneTracking::Cb_AnchorCreated);
  EXPECT_EQ(Alpha(), 0);
}

}  // namespace
}  // namespace quorva::games
