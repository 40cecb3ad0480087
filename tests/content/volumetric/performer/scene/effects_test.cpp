/*
 * Scene tests that open generated takes in volumetric players and check what follows their clock:
 * a material ramp, a Director sequence, a start component, a tester's buttons and an editor's
 * slider. Most scenes are JSON built around PlayerJson; a test spawns them, plays a take, and
 * steps the phone's frames until a condition holds. The fixture registers the component types
 * before anything is spawned, and puts a 150-frame take into the streaming assets folder as
 * Test.mp4, the name by which the start example and the editor find it.
 */
#include <gmock/gmock.h>

#include "content/volumetric/effects/progress_players.h"
#include "content/volumetric/effects/test_tools.h"
#include "content/volumetric/performer_contents.h"
#include "content/volumetric/register_types.h"
#include "content/volumetric/staging/staged_performer.h"
#include "platform/animation/director.h"
#include "platform/audio/register_types.h"
#include "platform/physics/register_types.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/storage/folders.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "tests/content/volumetric/performer/scene/performer_take.h"
#include "tests/support/bus/bus_recorder.h"
#include "tests/support/phone/phone_test.h"
#include "tests/support/touch/touch.h"

namespace quorva::test {
namespace {

using namespace volumetric;

/// A performer's object around the given player class.
std::string PlayerJson(const std::string& name, const std::string& player, const std::string& fields = "") {
  // Doubled braces are fmt's escapes for single ones. `fields` lands right behind the Settings
  // object, so it must be empty or begin with a comma, as `, "_clockScale": 2` does. Looping is
  // off so that a test can reach the take's last frame and stay there.
  return fmt::format(R"({{"name": "{}", "position": [0, 0, 1.8], "scale": [0.001, 0.001, 0.001], "components": [
    {{"$type": "{}", "Settings": {{"autoLooping": false}}{}}}, {{"$type": "MeshFilter"}},
    {{"$type": "MeshRenderer", "materials": [{{"shader": "volumetric/Performer"}}]}}, {{"$type": "BoxCollider"}},
    {{"$type": "AudioSource", "playOnAwake": false}}, {{"$type": "Quorva4D_PlayerAudio"}}],
    "children": [{{"name": "Shadow"}}]}})",
                     name, player, fields);
}

class VolumetricEffects : public PhoneTest {
 protected:
  VolumetricEffects() {
    RegisterAudioTypes();
    RegisterPhysicsTypes();
    RegisterContentTypes();
    RegisterPerformerContents();
    StartBus();
    SetStreamingAssetsPath(dataFolder.Path());
    // 150 frames at 30 a second are the five seconds that the editor's label later shows as 5.00.
    std::filesystem::copy_file(Take(150), dataFolder.Path() / "Test.mp4");
  }

  static std::filesystem::path Take(int frames) { return PerformerTakeFile(frames); }

  // Reads the value from the material itself, so a test sees what reached the renderer and not a
  // counter inside the player.
  static float Progress(const Ref<Quorva4D_Player>& player) {
    return player->GetMeshRender()->SharedMaterial()->GetFloat("_Progress");
  }
};

TEST_F(VolumetricEffects, TheShaderRampRisesInAHundredFramesAndFallsThreeSecondsBeforeTheEnd) {
  const auto player = Spawn(PlayerJson("Performer", "Quorva4D_UserCustomPlayer_Shader"))
                          ->GetComponent<Quorva4D_UserCustomPlayer_Shader>();
  // Open answers 0 on success. 300 frames last ten seconds, so the fall is due at 7 s, long after
  // the rise of about 101 frames has ended; rise, hold and fall can be looked at apart.
  ASSERT_EQ(player->Open(Take(300).string()), 0);
  // Starts from a known 0, so that the wait below can only be ended by the ramp itself.
  player->GetMeshRender()->OwnMaterial()->SetFloat("_Progress", 0);
  ASSERT_TRUE(player->Play());
  ASSERT_TRUE(StepUntil([&] { return Progress(player) > 0; }, 20)) << "the stream's start begins the ramp";
  // The wait ended at the first value above 0, about one step into the ramp. 95 more frames make
  // some 96 steps of a hundredth, still below 1; the next 8 pass the 101 or so at which it stops.
  Step(95);
  EXPECT_LT(Progress(player), 1);
  Step(8);
  EXPECT_GT(Progress(player), 1) << "it stops once above 1, after about 101 frames";
  // Kept as read, since the ramp ends slightly above 1 and the hold is compared exactly.
  const float top = Progress(player);
  ASSERT_TRUE(StepUntil([&] { return player->GetTimeStamp() > 6.9f; }, 20));
  EXPECT_EQ(Progress(player), top) << "it holds until 3 s before the end";
  // From about 6.9 s this leads to about 7.4 s, some 0.4 s into the fall: enough to lose more than
  // 0.1, too little to reach 0.
  StepSeconds(0.5f);
  EXPECT_LT(Progress(player), top - 0.1f);
  EXPECT_GT(Progress(player), 0);
  // Frames count from 0, so 299 is the last of 300.
  ASSERT_TRUE(StepUntil([&] { return player->GetFrame() >= 299; }, 20));
  StepSeconds(1);
  // Each repeated end frame clears it and, as a start of the stream, begins a ramp anew from 0.
  EXPECT_LT(Progress(player), 0.05f);
}

TEST_F(VolumetricEffects, TheSequencePlayerRestartsItsSequenceAtThePlayersSpeedAndPausesAtItsTime) {
  Spawn(fmt::format(R"({{"name": "Root", "children": [{}, {{"name": "Sequence", "components": [{{"$type": "Director",
    "timeline": {{"$type": "Timeline", "duration": 30, "tracks": []}}}}]}}]}})",
                    PlayerJson("Performer", "TimeLinePlayer", R"(, "timeLineVfx": "Sequence", "_clockScale": 2)")));
  const auto player = Get<TimeLinePlayer>("Performer");
  const Ref<Director> director = Get<Director>("Sequence");
  // A time far from 0 makes the restart visible; a sequence left where it was would still stand
  // near 12.
  director->SetTime(12);
  ASSERT_EQ(player->Open(Take(150).string()), 0);
  ASSERT_TRUE(player->Play());
  ASSERT_TRUE(StepUntil([&] { return director->IsPlaying(); }, 20));
  EXPECT_LT(director->Time(), 1) << "started again from 0";
  EXPECT_EQ(director->Speed(), 2);
  // Moves both clocks away from 0, so the equal times after the pause say something.
  Step(10);
  ASSERT_TRUE(player->Pause());
  EXPECT_FALSE(director->IsPlaying());
  EXPECT_FLOAT_EQ(static_cast<float>(director->Time()), player->GetTimeStamp());
  // No frame is stepped between Play and the check: the sequence has to resume within the call.
  ASSERT_TRUE(player->Play());
  EXPECT_TRUE(director->IsPlaying());
}

TEST_F(VolumetricEffects, TheStartExampleAndTheButtonsOfThePerformerTestWorkInASceneFromData) {
  AddResource("performer.json", PlayerJson("Performer", "QuorvaAR4DCustom"));
  AddResource("stage.json", R"({"name": "TestStage", "components": [{"$type": "Quorva4D_StageController"}]})");
  AddResource("sequence.json", R"({"name": "TestSequence", "components": [{"$type": "Director",
    "timeline": {"$type": "Timeline", "duration": 5, "tracks": []}}]})");
  Spawn(fmt::format(R"({{"name": "Root", "children": [{}, {{"name": "Starter", "components": [
    {{"$type": "Quorva4D_PlayerStartExample", "player": "Example"}}]}}]}})",
                    PlayerJson("Example", "Quorva4D_Player")));
  // The tester names its templates by resource name without the extension, so the three resources
  // above have to be added before it is used.
  Spawn(R"({"name": "Tester", "components": [{"$type": "Quorva4DTest", "performerTemplate": "performer",
    "vfx1": {"timeLine": "sequence"}, "stage1": {"stageObj": "stage"}}]})");
  Step(20);
  const auto example = Get<Quorva4D_Player>("Example");
  EXPECT_TRUE(example->IsPlaying()) << "it opened the shipped Test.mp4 and plays it";
  EXPECT_GT(example->GetFrame(), 5u);

  const auto tester = Get<Quorva4DTest>("Tester");
  tester->VFX1();
  tester->Stage1();
  Step(20);
  // Searches below the tester only, so the Example player under Root cannot be taken for the
  // performer it made.
  const Ref<QuorvaAR4DCustom> performer = Named("Tester")->GetComponentInChildren<QuorvaAR4DCustom>();
  ASSERT_TRUE(performer);
  EXPECT_TRUE(performer->IsPlaying());
  EXPECT_TRUE(performer->CurrentTimeline());
  EXPECT_TRUE(performer->CurrentStage());
  tester->NoStage();
  EXPECT_FALSE(performer->CurrentStage());
  tester->DestroyPerformer();
  // The Ref turns empty once the object is gone, which is checked after one more frame.
  Step();
  EXPECT_FALSE(performer);
}

TEST_F(VolumetricEffects, TheEditorShowsTimeAndSpeedAndItsSliderSetsBoth) {
  Spawn(fmt::format(R"({{"name": "Root", "children": [{}, {{"name": "Sequence", "components": [{{"$type": "Director",
    "timeline": {{"$type": "Timeline", "duration": 30, "tracks": []}}}}]}}, {{"name": "Editor", "components": [
      {{"$type": "TimeLineEditor", "player": "Performer", "path": "Test.mp4", "speedSlider": "Speed", "label": "Label"}}],
    "children": [{{"name": "Speed", "components": [{{"$type": "RectTransform"}}, {{"$type": "Slider", "maxValue": 3}}]}},
                 {{"name": "Label", "components": [{{"$type": "RectTransform"}}, {{"$type": "Text"}}]}}]}}]}})",
                    PlayerJson("Performer", "TimeLinePlayer", R"(, "timeLineVfx": "Sequence")")));
  const auto player = Get<TimeLinePlayer>("Performer");
  Press(Key::Space);  // not open yet: opens and plays
  Step(30);
  EXPECT_TRUE(player->IsPlaying());
  // 1.5 lies within the slider's maximum of 3. The player and the sequence are checked with no
  // step between, so the slider's change must reach both at once; only the label is given a frame
  // to catch up.
  Get<Slider>("Speed")->SetValue(1.5f);
  EXPECT_FLOAT_EQ(player->ClockScale(), 1.5f);
  EXPECT_EQ(Get<Director>("Sequence")->Speed(), 1.5);
  Step();
  EXPECT_THAT(Get<Text>("Label")->text, testing::MatchesRegex(R"(Time:[0-9]+\.[0-9][0-9] / 5\.00.Speed:1\.50)"));
  // The same key now meets a playing player and takes the other branch, a pause.
  Press(Key::Space);
  Step();
  EXPECT_FALSE(player->IsPlaying()) << "space toggles";
}

}  // namespace
}  // namespace quorva::test
