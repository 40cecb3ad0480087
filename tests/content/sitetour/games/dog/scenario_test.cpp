/*
 * Tests the dog practice at three levels: the gauge alone, the scenario that leads through intro,
 * three takes and outro, and the content manager that starts it from delivered objects. Control
 * runs from a stopped gauge to the dog's state, from the clip's start to the throw, and from the
 * clip's end to the next take or a repeat. Since the tests raise the clip events by hand, frames
 * are stepped just where something has to move or be destroyed. The content tests reach the same
 * scenario through bus messages and read the outcome from the recorded host calls.
 */
#include "content/sitetour/games/dog/military_dog_content_manager.h"
#include "content/sitetour/trail/bridge/bugaksan_manager.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_image.h"
#include "tests/content/sitetour/games/dog/dog_test.h"
#include "tests/support/bus/bus_recorder.h"
#include "tests/support/near.h"

namespace quorva::games {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Practice = DogTest;

TEST_F(Practice, TheGaugeSucceedsUpToTheZonesEdgesAndKeepsItsPhaseAcrossTakes) {
  std::vector<bool> results;
  ui->onCompleteGauging.Connect(ui, [&](bool success) { results.push_back(success); });
  ui->SetGaugeImage(100, 200);
  // The success area of 200 reaches 100 to either side and includes its edges: 100 and -100
  // succeed, 100.5 and -101 fail.
  for (const float x : {100.0f, -100.0f, 100.5f, -101.0f}) {
    ui->StartGauging();
    SwingAt(x);
  }
  EXPECT_THAT(results, ElementsAre(true, true, false, false));
  EXPECT_FALSE(ui->IsGauging());

  ui->StartGauging();
  Step(10);
  const float before = ui->PointX();
  // A frame lasts 1/30 s and the point follows sin(2t) * 308, so ten frames give sin(0.667) * 308,
  // about 190 units.
  EXPECT_NEAR(before, std::sin((10 / 30.0f) * 2) * 308, 0.5f);  // Ten frames; the swings above had none.
  ui->StopGauging();
  Step(5);
  EXPECT_EQ(ui->PointX(), before);  // Stopped.
  ui->StartGauging();
  // PointX is read with no Step after StartGauging, so the start itself moves the point on by a
  // frame, to about 206. The five frames spent stopped add nothing to the phase.
  EXPECT_NEAR(ui->PointX(), std::sin((11 / 30.0f) * 2) * 308, 0.5f);  // A frame on from where it was, not from 0.
}

TEST_F(Practice, WhilePausedThePointHoldsAStopDoesNothingAndTheViewIsDimmed) {
  ui->SetGaugeImage(100, 200);
  ui->StartGauging();
  Step(3);
  SetPaused(true);
  EXPECT_TRUE(Named("Dim")->ActiveSelf());
  const float held = ui->PointX();
  Step(10);
  EXPECT_EQ(ui->PointX(), held);
  // The stop is dropped, not kept for later: the point is moving again one frame after the pause
  // ends.
  ui->StopGauging();
  EXPECT_TRUE(ui->IsGauging());
  SetPaused(false);
  EXPECT_FALSE(Named("Dim")->ActiveSelf());
  Step();
  EXPECT_NE(ui->PointX(), held);
}

TEST_F(Practice, ThreeCatchesWithAMissBetweenLeadThroughTheTakesToTheOutroAndTheEnd) {
  // The recorder is made before the start so that it hears every spawn message; the count must be
  // exactly one.
  test::BusRecorder spawns({core::C_ARPlaneSpawn::Cb_ARSpawn});
  StartPractice();
  const Ref<MilitaryDogAnimationController> dog = scenario->Dog();
  const Ref<DiscMoveController> disc = scenario->Disc();
  EXPECT_EQ(scenario->State(), EPracticeScenarioState::Intro);
  EXPECT_EQ(dog->CurAnimState(), EDogAnimState::Intro);
  EXPECT_TRUE(disc->GetTransform()->Parent() == camera->GetTransform());
  Step(2);
  EXPECT_EQ(spawns.Count(core::C_ARPlaneSpawn::Cb_ARSpawn), 1);

  ClipStarts("Intro");  // Before the first throw there is nothing to throw.
  EXPECT_THAT(TakeErrors(), ElementsAre("Disc Data is null"));
  ClipEnds("Intro");
  EXPECT_EQ(scenario->State(), EPracticeScenarioState::First_Take);
  EXPECT_TRUE(ui->IsGauging());
  EXPECT_TRUE(path->IsRendering());
  // The zone is read 0.8 s into the take rather than at once, which leaves time for a gradual
  // change of width.
  StepSeconds(0.8f);
  EXPECT_EQ(Get<RectTransform>("Zone")->SizeDelta().x, 100);

  SwingAt(0);
  EXPECT_EQ(dog->CurAnimState(), EDogAnimState::Success_First);
  EXPECT_FALSE(path->IsRendering());
  ClipStarts("Success_First");
  EXPECT_FALSE(disc->GetTransform()->Parent());  // Thrown: free of the camera.
  // The first catch comes 1 s after the throw, so 1.05 s looks just past it; the tolerance of 0.12
  // m covers the small overshoot in time.
  StepSeconds(1.05f);
  EXPECT_THAT(disc->GetTransform()->Position(), test::Near(Get("First")->Position(), 0.12f));
  ClipEnds("Success_First");
  EXPECT_EQ(scenario->State(), EPracticeScenarioState::Second_Take);
  EXPECT_TRUE(disc->GetTransform()->Parent() == camera->GetTransform());
  StepSeconds(0.8f);
  EXPECT_EQ(Get<RectTransform>("Zone")->SizeDelta().x, 80);

  SwingAt(61);  // Outside the second take's zone of 120.
  EXPECT_EQ(dog->CurAnimState(), EDogAnimState::Fail);
  // A failed swing throws the disc as well, towards Miss, with a catch time of 1.1 s.
  ClipStarts("Fail");
  StepSeconds(1.15f);
  EXPECT_THAT(disc->GetTransform()->Position(), test::Near(Get("Miss")->Position(), 0.12f));
  ClipEnds("Fail");
  EXPECT_EQ(scenario->State(), EPracticeScenarioState::Second_Take);  // The same take again.
  EXPECT_TRUE(ui->IsGauging());
  EXPECT_TRUE(path->IsRendering());
  EXPECT_EQ(dog->CurAnimState(), EDogAnimState::Idle);

  // The stop at 60 lies on the edge of the second area, 120 / 2, and counts. No frame runs between
  // the clip's start and end, so the next take follows from the clip events, not from the disc's
  // arrival.
  SwingAt(60);
  ClipStarts("Success_Second");
  ClipEnds("Success_Second");
  EXPECT_EQ(scenario->State(), EPracticeScenarioState::Third_Take);
  // The third area is 60 wide, so -30 is its left edge.
  SwingAt(-30);
  ClipStarts("Success_Third");
  ClipEnds("Success_Third");
  EXPECT_EQ(scenario->State(), EPracticeScenarioState::Outro);
  EXPECT_EQ(dog->CurAnimState(), EDogAnimState::Outro);
  // Entering the outro does not complete the practice; the end of the outro clip does.
  EXPECT_EQ(completions, 0);
  ClipStarts("Outro");
  ClipEnds("Outro");
  EXPECT_EQ(completions, 1);
}

TEST_F(Practice, AnUnknownClipsEndReportsTheStateBeforeTheDogWentBackToIdle) {
  StartPractice();
  std::vector<EDogAnimState> ends;
  const Ref<MilitaryDogAnimationController> dog = scenario->Dog();
  // The assignment replaces the handler that was there, so these ends go to the test's list.
  dog->onEndAnimationNotify = {dog, [&](EDogAnimState state) { ends.push_back(state); }};
  dog->SetAnimState(EDogAnimState::Fail);
  // "Scratch" matches no state, so the dog's current state, Fail, is reported and the dog goes
  // idle. "Outro" is a known name and is reported as such, although the dog is idle by then.
  ClipEnds("Scratch");
  ClipEnds("Outro");
  EXPECT_THAT(ends, ElementsAre(EDogAnimState::Fail, EDogAnimState::Outro));
  EXPECT_EQ(dog->CurAnimState(), EDogAnimState::Idle);
  // The dog has three catches, so 0 to 2 are valid; an index outside them gives an empty result.
  EXPECT_FALSE(dog->GetDiscAnimData(-1));
  EXPECT_FALSE(dog->GetDiscAnimData(3));
  EXPECT_TRUE(dog->GetDiscAnimData(2));
}

TEST_F(Practice, ACatchShowsTheDiscInTheMouthAndHidesTheThrownOne) {
  StartPractice();
  const Ref<MilitaryDogAnimationController> dog = scenario->Dog();
  EXPECT_TRUE(scenario->Disc()->Owner()->ActiveSelf());
  // The message is sent by name with a number, 1 for shown and 0 for hidden. One message switches
  // both discs in opposite ways, so exactly one of them is visible.
  dog->Owner()->SendMessage("SetActiveAnimDisc", Value(1));
  EXPECT_TRUE(Named("Mouth")->ActiveSelf());
  EXPECT_FALSE(scenario->Disc()->Owner()->ActiveSelf());
  dog->Owner()->SendMessage("SetActiveAnimDisc", Value(0));
  EXPECT_FALSE(Named("Mouth")->ActiveSelf());
  EXPECT_TRUE(scenario->Disc()->Owner()->ActiveSelf());
}

TEST_F(Practice, ARetryWhileTheGaugeRunsJudgesTheStopThenStartsAgainAtTheIntro) {
  StartPractice();
  ClipEnds("Intro");
  std::vector<bool> results;
  ui->onCompleteGauging.Connect(ui, [&](bool success) { results.push_back(success); });
  // At 300 the point is outside the first area of 100 to either side, so the stop made by the
  // reset is judged a failure. The dog must still end in Intro, so the reset has to set its state
  // after that judgement.
  ui->gaugePoint->SetAnchoredPosition({300, 0});
  scenario->ResetScenario();
  EXPECT_THAT(results, ElementsAre(false));
  EXPECT_EQ(scenario->State(), EPracticeScenarioState::Intro);
  EXPECT_FALSE(ui->IsGauging());
  EXPECT_FALSE(path->IsRendering());
  EXPECT_EQ(scenario->Dog()->CurAnimState(), EDogAnimState::Intro);
}

TEST_F(Practice, ARetryWhilePausedHaltsThePointSoThatTheIntroThrowsNothing) {
  StartPractice();
  ClipEnds("Intro");
  SetPaused(true);
  // A normal stop does nothing during a pause, so the reset needs its own way to halt the gauge. A
  // gauge left running would let the throw button in the intro count as a swing.
  scenario->ResetScenario();
  EXPECT_FALSE(ui->IsGauging());
  EXPECT_EQ(scenario->State(), EPracticeScenarioState::Intro);
  SetPaused(false);
  ui->StopGauging();  // The throw button in the intro.
  EXPECT_EQ(scenario->Dog()->CurAnimState(), EDogAnimState::Intro);
  ClipEnds("Intro");
  EXPECT_EQ(scenario->State(), EPracticeScenarioState::First_Take);
  EXPECT_TRUE(ui->IsGauging());
}

TEST_F(Practice, TheDogAndAThrownDiscGoWithTheScenario) {
  StartPractice();
  ClipEnds("Intro");
  SwingAt(0);
  ClipStarts("Success_First");
  // Five frames are about 0.17 s of a 1 s flight, so the disc is in the air and has no parent.
  // Destroying the scenario's object does not take it along as a child; the scenario has to remove
  // it.
  Step(5);
  Destroy(scenario->Owner());
  Step();
  EXPECT_FALSE(SceneObject::Find("Dog(Clone)"));
  EXPECT_FALSE(SceneObject::Find("Disc(Clone)"));
}

/// The content, with its scenario, hearing a node of its type.
class DogContent : public DogTest {
 protected:
  DogContent() {
    manager = Spawn(R"({"name": "Content", "components": [{"$type": "MilitaryDogContentManager",
        "CONTENT_TYPE": "FNW-DOG"}]})")
                  ->GetComponent<MilitaryDogContentManager>();
    // The base constructor has already made the scenario, so it can be handed over here. The two
    // object properties below name the "dog" and "disc" templates, which that constructor added
    // too.
    manager->scenarioController = scenario;
    AddResource("gauge.json", R"({"$type": "DogPracticeGaugeVOPProperty", "m_VOPTag": "BUG_DOG_UI",
        "m_VOPData": {"uiDatas": [{"uiWidth": 100, "successAreaWidth": 200}, {"uiWidth": 80, "successAreaWidth": 120},
                                  {"uiWidth": 60, "successAreaWidth": 60}]}})");
    AddResource("dog_object.json",
                R"({"$type": "VOPGameObjectProperty", "m_VOPTag": "BUG_DOG_ANIMAL", "m_VOPData": "dog"})");
    AddResource("disc_object.json",
                R"({"$type": "VOPGameObjectProperty", "m_VOPTag": "BUG_DOG_DISC", "m_VOPData": "disc"})");
  }

  // Sends the messages in the order ready, objects, start. An object left out of the list is
  // simply not sent, and the practice itself waits for ARContentStart, which each test calls.
  void Deliver(const std::vector<std::string>& objects) {
    using core::C_ContentEvent;
    Bus::ImmediateSendEventMessage(C_ContentEvent::Cb_ContentReady, "FNW-DOG", "n");
    for (const std::string& name : objects) {
      Bus::ImmediateSendEventMessage(C_ContentEvent::Cb_MainVOPConvert, "FNW-DOG", "n",
                                     Resources::Require<core::IVOPDataProperty>(name));
    }
    Bus::ImmediateSendEventMessage(C_ContentEvent::Cb_ContentStart, "FNW-DOG", "n", "");
  }

  using Bus = core::MessageCustomer_Base;
  Ref<MilitaryDogContentManager> manager;
};

TEST_F(DogContent, WithoutAllThreeObjectsNothingStarts) {
  Deliver({"dog_object", "gauge"});
  manager->ARContentStart();
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Vop Not Loaded")));
  EXPECT_FALSE(scenario->Dog());
}

TEST_F(DogContent, AFirstVisitPausesTheFirstTakeForTheTutorialUntilItIsClosed) {
  Deliver({"dog_object", "disc_object", "gauge"});
  manager->ARContentStart();
  // Drops the calls made so far, so the next check sees just what the end of the intro causes.
  TakeCalls();
  ClipEnds("Intro");
  EXPECT_THAT(TakeCalls(), ElementsAre("onOpenContentTutorial(FNW-DOG)"));
  EXPECT_TRUE(trail::GameSystem::Instance()->IsPaused());
  trail::BugaksanManager::Instance()->OnCloseContentTutorial("FNW-DOG");
  EXPECT_FALSE(trail::GameSystem::Instance()->IsPaused());

  // A retry from the host starts at the intro, and the second first take asks for no tutorial.
  trail::BugaksanManager::Instance()->OnRetryContent();
  EXPECT_EQ(scenario->State(), EPracticeScenarioState::Intro);
  ClipEnds("Intro");
  EXPECT_THAT(TakeCalls(), IsEmpty());
  EXPECT_FALSE(trail::GameSystem::Instance()->IsPaused());
  EXPECT_TRUE(ui->IsGauging());
}

TEST_F(DogContent, TheEndOfTheOutroCompletesTheContentWithNoScore) {
  Deliver({"dog_object", "disc_object", "gauge"});
  manager->ARContentStart();
  // Closing the tutorial beforehand keeps the first take from pausing for it. In a paused game
  // SwingAt would have no effect and the loop below would not leave the first take.
  trail::BugaksanManager::Instance()->OnCloseContentTutorial("FNW-DOG");
  TakeCalls();
  ClipEnds("Intro");
  for (const char* clip : {"Success_First", "Success_Second", "Success_Third"}) {
    SwingAt(0);
    ClipStarts(clip);
    ClipEnds(clip);
  }
  ClipStarts("Outro");
  ClipEnds("Outro");
  EXPECT_THAT(TakeCalls(), ElementsAre("onCompleteContent(FNW-DOG,0)"));
}

}  // namespace
}  // namespace quorva::games
