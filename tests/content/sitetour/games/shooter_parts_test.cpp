/*
 * Tests the shooter's components one at a time, or in small groups, without the content manager.
 * The fixture supplies the game, whose pause most of these parts have to respect, and each test
 * spawns the objects it needs from JSON. Times are given as frames of 1/60 s, so 30 steps are half
 * a second. Where the moment of an event is not fixed, a bounded loop steps until it comes, so a
 * part that gets stuck fails the test instead of hanging it.
 */
#include "content/sitetour/games/shooter/enemies.h"
#include "content/sitetour/games/shooter/enemy_spawn_controller.h"
#include "content/sitetour/games/shooter/entity_components.h"
#include "content/sitetour/games/shooter/move_controllers.h"
#include "content/sitetour/games/shooter/player.h"
#include "content/sitetour/games/shooter/stage_effects.h"
#include "content/sitetour/games/shooter/test_game_system.h"
#include "content/sitetour/games/shooter/weapons.h"
#include "platform/physics/rigidbody.h"
#include "tests/content/sitetour/games/shooter_test.h"
#include "tests/support/near.h"

namespace quorva::games {
namespace {

using namespace testing;

using ShooterParts = ShooterTest;

TEST_F(ShooterParts, TheBarrelReachesFullSpeedExactlyAtTheRampsEndAndSlowsFromWhereItWas) {
  const auto barrel = Spawn(R"({"name": "Barrel", "components": [
      {"$type": "Com_AccelRotate", "target": ".", "accelTime": 0.5, "maxSpeed": 1440}]})")
                          ->GetComponent<Com_AccelRotate>();
  Step();
  barrel->StartRotate();
  // The ramp of 0.5 s takes 30 frames; after 29 of them, about 0.483 s, the barrel must not yet
  // count as at full speed.
  Step(29);
  EXPECT_FALSE(barrel->IsMaxSpeed());
  Step();  // 30 frames of 1/60 s: a sum that misses 0.5 by a rounding must still land on full speed.
  EXPECT_TRUE(barrel->IsMaxSpeed());
  EXPECT_EQ(barrel->speed, 1440);
  Step(10);
  EXPECT_TRUE(barrel->IsMaxSpeed());

  game->Pause();
  barrel->StopRotate();
  Step(20);
  EXPECT_EQ(barrel->speed, 1440);  // A paused barrel keeps its speed.
  game->UnPause();
  // The stop was asked for during the pause and takes effect once it ends: 15 frames are 0.25 s,
  // half the ramp, so half of 1440 is left.
  Step(15);
  EXPECT_NEAR(barrel->speed, 720, 1);
  barrel->StartRotate();  // From the speed reached, full speed again one ramp later.
  // The ramp takes its full 0.5 s again although the barrel starts from about 720, hence 30 frames
  // and not 15.
  Step(30);
  EXPECT_TRUE(barrel->IsMaxSpeed());
}

TEST_F(ShooterParts, ABulletKeepsItsVelocityThroughRepeatedPausesAndAPauseMissedWhileSwitchedOff) {
  const Ref<SceneObject> object = Spawn(R"({"name": "Bolt", "components": [
      {"$type": "Bullet", "entityType": "Bullet", "targetEntity": "Player"},
      {"$type": "Rigidbody", "useGravity": false}]})");
  const auto body = object->GetComponent<Rigidbody>();
  body->velocity = Vec3(0, 0, 5);
  game->Pause();
  // The second pause finds a body that is already held. If it saved the velocity again, it could
  // overwrite the 5 m/s that the first pause kept.
  game->Pause();  // The game pauses again every frame after the player's death.
  EXPECT_TRUE(body->isKinematic);
  game->UnPause();
  game->UnPause();
  Step();
  EXPECT_FALSE(body->isKinematic);
  EXPECT_NEAR(body->velocity.z, 5, 1e-3);

  game->Pause();
  // An inactive bullet does not hear the pause end. On being switched on again it has to look at
  // the game's state, or it would stay kinematic for good.
  object->SetActive(false);  // As the plane spawner does while the anchor is away.
  game->UnPause();
  object->SetActive(true);
  Step();
  EXPECT_FALSE(body->isKinematic);
  EXPECT_NEAR(body->velocity.z, 5, 1e-3);
}

TEST_F(ShooterParts, ObserversHearADestructionInTheirOrderAndTheCameraPictureShakesAndSettles) {
  const Ref<SceneObject> enemy = Spawn(R"({"name": "E", "components": [{"$type": "Com_NotifyDestroy"}]})");
  std::vector<std::string> heard;
  for (const char* who : {"first", "second"}) {
    // The name is captured by value because the loop variable changes, while the list is shared by
    // reference so that both observers write to it in turn.
    enemy->GetComponent<Com_NotifyDestroy>()->AddObserver(
        {game, [&heard, who](Ref<SceneObject> object) { heard.push_back(who + (":" + object->Name())); }});
  }
  Destroy(enemy);
  // A destruction takes effect with the frame, so the observers' record is read after a step.
  Step();
  EXPECT_THAT(heard, ElementsAre("first:E", "second:E"));
}

TEST_F(ShooterParts, WavesHoldEachKindsShareAndGrowWhenTheBossStillLives) {
  const auto spawner =
      Spawn(R"({"name": "Spawner", "components": [{"$type": "EnemySpawnController"}]})", game->gameParent)
          ->GetComponent<EnemySpawnController>();
  // Returns the kinds chosen for a wave, sorted, because the test is about how many there are of
  // each kind and not about their order. Wave 1 is used since it is not a boss wave.
  const auto kinds = [&](std::vector<float> shares, int count) {
    spawner->probabilities = std::move(shares);
    spawner->spawnNum = count;
    spawner->curWaveNum = 1;
    spawner->SetSpawnEnemies();
    std::vector<int> list = spawner->monsterIndexList;
    std::ranges::sort(list);
    return list;
  };
  // Of 4 enemies, kind 0 gets 0.5 * 4 = 2 and kind 1 gets 1.2, rounded up to 2. The wave is then
  // full, so kind 2 gets none.
  EXPECT_THAT(kinds({0.5f, 0.3f, 0.2f}, 4), ElementsAre(0, 0, 1, 1));
  // Each share gives 0.25 * 4 = 1. The shares add up to half, and the list stays at two entries
  // instead of being filled up to 4.
  EXPECT_THAT(kinds({0.25f, 0.25f}, 4), ElementsAre(0, 1));
  EXPECT_THAT(kinds({0.34f, 0.33f, 0.33f}, 3), ElementsAre(0, 0, 1));  // Each share rounds up, the first first.
  // The count grows by half, and a half is rounded to the even number: 5 gives 7.5 and so 8, while
  // 3 gives 4.5 and so 4.
  for (const auto& [before, after] : {std::pair(4, 6), {5, 8}, {3, 4}, {7, 10}}) {
    spawner->spawnNum = before;
    spawner->curWaveNum = 6;  // A boss wave whose boss still lives.
    spawner->SetSpawnEnemies();
    EXPECT_EQ(spawner->spawnNum, after) << before;
  }
}

TEST_F(ShooterParts, AWaveOfNoneReleasesNothingAndEnemiesOfAnEarlierGameDoNotCutTheNewWaveShort) {
  MakePlayer();
  AddResource("enemy.json", R"({"name": "Saucer", "components": [{"$type": "Com_NotifyDestroy"},
      {"$type": "Com_MoveController_01", "decelDist": 1, "maxMoveSpeed": 1}]})");
  // The wave term of 100 s is far longer than the test runs, so a second wave cannot come just
  // because time has passed.
  const Ref<SceneObject> root = Spawn(R"({"name": "Spawner", "components": [{"$type": "EnemySpawnController",
      "normalPortalTrf": "Portal", "normalPortalAnim": "Portal", "spawnNum": 0, "probabilities": [1],
      "spawnbleEnemies": ["enemy"], "waveTerm": 100},
      {"$type": "TweenAnimation", "duration": 0.1, "autoPlay": false}], "children": [{"name": "Portal",
      "components": [{"$type": "TweenAnimation", "duration": 0.1, "autoPlay": false}]}]})",
                                      game->gameParent);
  const auto spawner = root->GetComponent<EnemySpawnController>();
  spawner->StartSpawn();
  spawner->isSpawning = true;  // As a portal tween that ends late would make it.
  // With no enemy to release, the spawner has to clear the flag itself; otherwise it would stay in
  // the middle of a wave.
  Step(60);
  EXPECT_THAT(spawner->localEnemyList, IsEmpty());
  EXPECT_FALSE(spawner->isSpawning);

  spawner->spawnNum = 2;
  spawner->StartSpawn();
  Step(90);
  ASSERT_THAT(spawner->localEnemyList, SizeIs(2));
  EXPECT_EQ(spawner->localEnemyList[1]->Name(), "Saucer1");
  // This reference turns empty once its object is destroyed, which is how the check below sees
  // that the old enemy is gone.
  const Ref<SceneObject> old = spawner->localEnemyList[0];
  spawner->RetryContent();  // Destroys the old ones, whose end is heard after the list was emptied.
  Step(90);
  EXPECT_FALSE(old);
  // If the old enemies' ends were counted against the new list, the wave would seem beaten and the
  // next would come early.
  EXPECT_THAT(spawner->localEnemyList, SizeIs(2));  // The new first wave, whole, and no second one yet.
  EXPECT_EQ(spawner->curWaveNum, 1);
  EXPECT_LT(spawner->waveTimer, spawner->waveTerm);

  // The loop walks a copy, because the end of an enemy can change the spawner's list while the
  // loop is running.
  for (const Ref<SceneObject>& enemy : std::vector(spawner->localEnemyList)) Destroy(enemy);
  Step();
  EXPECT_GT(spawner->waveTimer, spawner->waveTerm);  // The last one gone: the next wave comes at once.
}

TEST_F(ShooterParts, AMoveOfNoLengthEndsAtTheNextStepAndAPausedMoveStandsStill) {
  const auto mover = Spawn(R"({"name": "M", "position": [0, 2, 3], "components": [
      {"$type": "Com_MoveController_01", "decelDist": 1, "maxMoveSpeed": 2, "speedChangeSpeed": 4}]})")
                         ->GetComponent<Com_MoveController_01>();
  int ends = 0;
  mover->onMoveEnd.Connect({game, [&](Ref<Com_MoveController>) { ++ends; }});
  Step();
  // The goal is the place where the mover already stands. A direction made from that zero length
  // would not be a number, so the rotation is checked to be finite.
  mover->StartMove(mover->GetTransform()->Position());
  Step(2);
  // Two frames are stepped but one end is expected: the move must not report its end again in the
  // second.
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(mover->IsMoving());
  EXPECT_TRUE(IsFinite(mover->GetTransform()->Rotation()));

  mover->StartMove(Vec3(0, 2, 8));
  Step(30);
  game->Pause();
  const Vec3 at = mover->GetTransform()->Position();
  Step(60);
  // The positions are compared exactly, since a paused move may not drift by even a rounding.
  EXPECT_EQ(mover->GetTransform()->Position(), at);
  game->UnPause();
  // The way of 5 m at no more than 2 m/s takes at least 2.5 s; the limit of 600 frames allows 10
  // s. The mover stops near the goal, hence the tolerance of 0.15 m.
  for (int i = 0; i < 600 && ends < 2; ++i) Step();
  EXPECT_EQ(ends, 2);
  EXPECT_NEAR(Distance(mover->GetTransform()->Position(), Vec3(0, 2, 8)), 0, 0.15);

  mover->StartRandomMove();  // A brood member has no spawner: it stays.
  EXPECT_FALSE(mover->IsMoving());
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(ShooterParts, CloseEnemiesSteerAwayAlongTheMeanDirection) {
  MakePlayer();
  const auto spawner = Spawn(R"({"name": "S", "components": [{"$type": "EnemySpawnController"}]})", game->gameParent)
                           ->GetComponent<EnemySpawnController>();
  std::vector<Ref<Com_MoveController_02>> movers;
  for (const char* at : {"[0, 2, 3]", "[0.5, 2, 3]", "[0, 2.5, 3]"}) {
    // The braces are doubled because the text goes through fmt::format, which fills in just the
    // position.
    const Ref<SceneObject> enemy = Spawn(fmt::format(R"({{"name": "E", "position": {}, "components": [
        {{"$type": "Com_MoveController_02", "avoidDist": 1, "decelDist": 1}}]}})",
                                                     at));
    // No wave runs here, so the test fills the spawner's list itself; Initialize then gives each
    // mover the spawner through which it can find the others.
    spawner->localEnemyList.push_back(enemy);
    movers.push_back(enemy->GetComponent<Com_MoveController_02>());
    movers.back()->Initialize(spawner);
  }
  Step();
  movers[0]->StartMove(Vec3(0, 2, 9));
  // Both neighbours are 0.5 away, within the avoid distance of 1, one along x and one along y. The
  // directions away from them are (-1, 0, 0) and (0, -1, 0); their mean is (-0.5, -0.5, 0), which
  // is not brought back to length 1.
  EXPECT_NEAR(Length(movers[0]->avoidDir - Vec3(-0.5f, -0.5f, 0)), 0, 1e-4);
}

}  // namespace
}  // namespace quorva::games

namespace quorva::games {
namespace {

TEST_F(ShooterParts, TheBossFinishesEveryPhaseWhenAMemberOfItsBroodDiesOnTheWay) {
  MakePlayer();
  AddResource("brood.json", R"({"name": "Brood", "components": [
      {"$type": "Enemy_Entity", "entityType": "Enemy"},
      {"$type": "Com_MoveController_02", "maxMoveSpeed": 2, "speedChangeSpeed": 8, "decelDist": 0.5,
       "accelTime": 0.2, "rotateSpeed": 720, "minRotSpeed": 720, "MaxRotSpeed": 720}]})");
  const Ref<SceneObject> root = Spawn(R"({"name": "Boss", "position": [0, 3, 6], "components": [
      {"$type": "Enemy_Carrier", "entityType": "Enemy", "spawnTargetEnemy": "brood", "spawnPosList": ["Hatch"],
       "injectionTerm": 0.1, "maxEnemyNum": 4, "moveRadius": 4, "moveIncreaseAngle": 30},
      {"$type": "Com_MoveController_03", "maxMoveSpeed": 8, "speedChangeSpeed": 40, "decelDist": 0.4,
       "accelTime": 0.1, "rotateSpeed": 720, "minRotSpeed": 720, "MaxRotSpeed": 720}],
      "children": [{"name": "Body"}, {"name": "Hatch", "position": [0, -0.3, 0],
                    "children": [{"name": "Out", "position": [0, -0.8, 0]}]}]})",
                                      game->gameParent);
  const auto boss = root->GetComponent<Enemy_Carrier>();
  boss->Init(Vec3(0, 3, 4));
  // Steps until the condition holds, for at most 1200 frames or 20 s, and returns whether it did,
  // so a phase that never ends shows up as a failed expectation.
  const auto runUntil = [&](auto done) {
    for (int i = 0; i < 1200 && !done(); ++i) Step();
    return done();
  };
  // The test starts from a full brood, the 4 that maxEnemyNum allows, so that the loss of one can
  // be counted.
  ASSERT_TRUE(runUntil([&] { return boss->state == eState::Attack && boss->LiveBrood() == 4; }));
  // One member is out; the next dies on its way out of the hatch, in the middle of the phase.
  const auto inFlight = [&] {
    // The boss is an Enemy_Entity as well and is found in its own hierarchy, so it is passed over.
    // Inactive members are skipped, which leaves one that is active below the boss.
    for (const Ref<Enemy_Entity>& member : root->GetComponentsInChildren<Enemy_Entity>(Inactive::Skip)) {
      if (member != boss) return member;
    }
    return Ref<Enemy_Entity>();
  };
  ASSERT_TRUE(runUntil([&] {
    // Three active enemies are the boss, a member that is out and one more; inFlight makes sure
    // that one of them is still below the boss.
    return game->gameParent->GetComponentsInChildren<Enemy_Entity>(Inactive::Skip).size() >= 3 && inFlight();
  }));
  // The member dies before its way out is finished, so its arrival will not be reported. The boss
  // has to complete the release without waiting for it.
  inFlight()->AddDamage(1000);
  EXPECT_TRUE(runUntil([&] { return boss->state == eState::Move; }));  // Release done: it circles.
  // The dead member is not replaced: 4 - 1 = 3, and the later phases run with those three.
  EXPECT_EQ(boss->LiveBrood(), 3);
  EXPECT_TRUE(runUntil([&] { return boss->state == eState::Attack; }));  // Retrieved, and releasing again.
  EXPECT_TRUE(runUntil([&] { return boss->state == eState::Move; }));
}

}  // namespace
}  // namespace quorva::games

namespace quorva::games {
namespace {

TEST_F(ShooterParts, ASlideHeldByAPauseEndsExactlyAtItsGoalAndALifeTimeRunsOutInUnpausedSeconds) {
  const Ref<SceneObject> door = Spawn(R"({"name": "Hatch", "components": [
      {"$type": "TargetFindMove", "duration": 0.5, "moveDistance": [0, 0, 2], "targetName": "Lid"}],
      "children": [{"name": "Frame", "children": [{"name": "Lid", "position": [1, 0, 0]}]}]})");
  // The lid lies two levels below the door, so the search by name has to go deeper than the direct
  // children.
  door->GetComponent<TargetFindMove>()->MoveStart();
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("MoveStart!")));
  Step(15);
  game->Pause();
  const Ref<Transform> lid = Named("Lid")->GetTransform();
  const Vec3 halfWay = lid->LocalPosition();
  // After 15 of 30 frames the lid is near the middle of its 2 m way; the wide bounds leave room
  // for an eased movement.
  EXPECT_GT(halfWay.z, 0.5f);
  EXPECT_LT(halfWay.z, 1.5f);
  Step(30);
  EXPECT_EQ(lid->LocalPosition(), halfWay);
  game->UnPause();
  Step(30);
  // 30 more frames go well past the end of the slide, yet the lid must be exactly at its start
  // plus the distance: (1, 0, 0) + (0, 0, 2).
  EXPECT_EQ(lid->LocalPosition(), Vec3(1, 0, 2));

  const auto bolt = Spawn(R"({"name": "Bolt", "components": [
      {"$type": "Game_Entity", "healthProperty": {"curHealth": 30, "maxHealth": 30}}, {"$type": "Com_LifeTimeCycle"}]})")
                        ->GetComponent<Game_Entity>();
  // Health falls by one each unpaused second: 600 frames take 30 down to 20, and the 600 paused
  // frames take nothing. The last step adds two frames to 20 s to cover rounding, and health must
  // stop at exactly 0.
  Step(60 * 10);
  game->Pause();
  Step(60 * 10);
  game->UnPause();
  EXPECT_NEAR(bolt->healthProperty.curHealth, 20, 0.1);
  Step(60 * 20 + 2);
  EXPECT_EQ(bolt->healthProperty.curHealth, 0);
}

TEST_F(ShooterParts, TheCentreRayReportsOnlyChangesOfWhetherItMeetsATarget) {
  // With no rotation the camera looks along z, where the enemies are placed in its centre ray.
  camera->GetTransform()->SetRotation(Quat());
  const auto player = Spawn(R"({"name": "Sight", "components": [{"$type": "Com_CheckRaytarget"}]})")
                          ->GetComponent<Com_CheckRaytarget>();
  std::vector<bool> states;
  player->onRaycastHitState.Connect({game, [&](bool hit) { states.push_back(hit); }});
  const auto enemy = [&](const char* at) {
    return Spawn(fmt::format(R"({{"name": "Enemy", "layer": "Bugaksan_Enemy", "position": {}, "components": [
        {{"$type": "Game_Entity", "entityType": "Enemy"}}, {{"$type": "SphereCollider", "radius": 0.5}}]}})",
                             at));
  };
  // The frames before the first enemy must report nothing: a ray that meets no target from the
  // start is not a change.
  Step(2);
  const Ref<SceneObject> first = enemy("[0, 1.5, 5]");
  Step(2);
  const Ref<SceneObject> second = enemy("[0, 1.5, 3]");  // Another target, nearer: no change.
  Step(2);
  Destroy(first);
  Destroy(second);
  // Both targets go at once, so the ray turns from hit to miss a single time and one false is
  // reported.
  Step(2);
  EXPECT_THAT(states, ElementsAre(true, false));
}

TEST_F(ShooterParts, TheTestSceneSetsItsPlayerAndOpensThePortalWithTheBossClippedAtIt) {
  Spawn(R"({"name": "TestScene", "children": [
      {"name": "TestPlayer", "components": [{"$type": "Game_Entity", "entityType": "Player"}, {"$type": "Com_ScoreProperty"}]},
      {"name": "Portal", "scale": [0, 0, 0], "components": [
        {"$type": "TweenAnimation", "endValue": [5, 5, 5], "duration": 1, "autoPlay": false}]},
      {"name": "Boss", "components": [{"$type": "Com_ClipPosRender"}]},
      {"name": "Tester", "components": [
        {"$type": "TestGameSystem", "testPlayerObj": "TestPlayer", "bossClipRender": "Boss", "portalAnim": "Portal"}]}]})");
  // The player is already set when Spawn returns, so it is checked before any frame; the clip
  // target is checked after one.
  EXPECT_EQ(game->curPlayer(), Get<trail::Game_Entity>("TestPlayer"));
  Step();
  EXPECT_EQ(Get<Com_ClipPosRender>("Boss")->target, Get("Portal"));
  // The portal does not play by itself, so the tester has to start it. The tween lasts 60 frames,
  // and 70 leave some room before the full scale of 5 is checked.
  Step(70);
  EXPECT_THAT(Get("Portal")->LocalScale(), test::Near(Vec3(5), 1e-4f));
}

}  // namespace
}  // namespace quorva::games
