/*
 * Drives the intro manager through whole runs: a node is sent with or without a guide model and
 * its record, and the tests follow the order in which the content hears of the intro and of its
 * own start. Welcome stands in for a real content and logs both callbacks in one string, so their
 * order can be compared at once, while TakeCalls yields what the host was told. The preset arrives
 * inactive, and the timings count from the moment a test activates it.
 */
#include "content/sitetour/trail/base/bugaksan_ar_content_manager.h"
#include "content/sitetour/trail/intro/bugaksan_intro_manager.h"
#include "platform/animation/register_types.h"
#include "platform/reflect/type_builder.h"
#include "tests/content/sitetour/trail/trail_test.h"
#include "tests/support/bus/bus_recorder.h"

namespace quorva::trail {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Welcome final : public BugaksanARContentManager {
 public:
  void OnIntroStart(Ref<SceneObject> character) override { story += character ? "intro;" : "intro without one;"; }
  void ARContentStart() override { story += "start;"; }
  std::string story;

  QUORVA_DESCRIBE(Welcome, BugaksanARContentManager);
};

/// The guide plays "Intro" (1 s) and then "Outro" (2 s); the intro ends half a second into the outro.
class TrailIntro : public TrailTest {
 protected:
  TrailIntro() {
    RegisterAnimationTypes();
    Register<Welcome>();
    for (const char* clip : {"Intro", "Outro"}) {
      // The clips differ in the time of their second key, 1 or 2, which sets their length.
      // Comparing through std::string compares the text; two const char pointers would be compared
      // by address.
      AddResource(std::string(clip) + ".json", R"({"$type": "AnimationClip", "curves": [{"path": "", "property":
        "localPosition", "keys": [[0, 0, 0, 0], [)" +
                                                   std::string(clip == std::string("Intro") ? "1" : "2") +
                                                   R"(, 0, 1, 0]]}]})");
    }
    AddResource("guide.json", R"({"$type": "AnimatorController", "states": [
        {"name": "Intro", "clip": "Intro", "transitions": [{"to": "Outro", "exitTime": 1, "duration": 0}]},
        {"name": "Outro", "clip": "Outro"}]})");
    AddResource("preset.json", R"({"name": "Preset", "components": [{"$type": "AnimationEventController"}]})");
    AddResource("record.json", R"({"$type": "BugaksanCharacterDataVOPProperty", "m_VOPTag": "Bug_Intro_Preset",
        "m_VOPData": {"animatorController": "guide", "animPresetPrefab": "preset", "destroyTime": 0.5}})");
    content = Spawn(R"({"name": "Content", "components": [
        {"$type": "BugaksanIntroManager", "arContentManager": "Content"},
        {"$type": "Welcome", "CONTENT_TYPE": "FNW-NAR"}]})")
                  ->GetComponent<Welcome>();
    SetAnchor(true);
  }

  AssetRef<core::IVOPDataProperty> Model() {
    return TemplateObject(
        "Bug_Char_Model",
        R"({"name": "Guide", "children": [{"name": "Body", "components": [{"$type": "Animator"}]}]})");
  }
  AssetRef<core::IVOPDataProperty> Record() { return Resources::Require<core::IVOPDataProperty>("record"); }

  Ref<Welcome> content;
};

TEST_F(TrailIntro, WithoutIntroDataTheContentStartsAtOnceAfterTheHostHearsOfIt) {
  SendNode("FNW-NAR", "n");
  EXPECT_EQ(content->story, "start;");
  EXPECT_THAT(TakeCalls(), ElementsAre("onStartContent(FNW-NAR)", "onIntroComplete(FNW-NAR,)"));
}

TEST_F(TrailIntro, TheGuideLandsAndTheContentStartsHalfASecondIntoItsOutro) {
  // The recorder has to listen before the node is sent, because the spawn request follows within
  // two frames.
  test::BusRecorder spawns({core::C_ARPlaneSpawn::Cb_ARSpawn});
  SendNode("FNW-NAR", "n", {}, {Model(), Record()});
  EXPECT_EQ(content->story, "intro;");
  const Ref<SceneObject> preset = Named("Preset(Clone)");
  EXPECT_EQ(preset->GetTransform()->Parent(), anchor->GetTransform());
  EXPECT_FALSE(preset->ActiveSelf());
  EXPECT_TRUE(Named("Guide"));
  Step(2);
  ASSERT_EQ(spawns.Count(core::C_ARPlaneSpawn::Cb_ARSpawn), 1);
  EXPECT_EQ(spawns.Last(core::C_ARPlaneSpawn::Cb_ARSpawn)[0].As<Ref<SceneObject>>(), preset);

  preset->SetActive(true);  // As the plane spawner does.
  TakeCalls();
  // 1.3 s is 0.3 s into the outro, short of destroyTime 0.5. Another 0.4 s makes 1.7 s, past the
  // mark at 1.5 s.
  StepSeconds(1.3f);
  EXPECT_EQ(content->story, "intro;");
  StepSeconds(0.4f);
  EXPECT_EQ(content->story, "intro;start;");
  EXPECT_THAT(TakeCalls(), ElementsAre("onIntroComplete(FNW-NAR,)"));
  // One frame lets the destruction take effect, after which the Ref reads as null.
  Step();
  EXPECT_FALSE(preset);
}

TEST_F(TrailIntro, InContentTestModeTheGuideStays) {
  Bridge()->OnSetContentTest("y");
  SendNode("FNW-NAR", "n", {}, {Model(), Record()});
  const Ref<SceneObject> preset = Named("Preset(Clone)");
  preset->SetActive(true);
  // Past the mark at 1.5 s the content has started as usual, but here destroyTime does not remove
  // the preset.
  StepSeconds(2);
  EXPECT_EQ(content->story, "intro;start;");
  EXPECT_TRUE(preset);
}

// The record alone still announces the intro, with a null character, but neither the start nor
// onIntroComplete follows, although 3 s would cover both clips.
TEST_F(TrailIntro, IntroDataWithoutAModelNeverStartsTheContent) {
  SendNode("FNW-NAR", "n", {}, {Record()});
  StepSeconds(3);
  EXPECT_EQ(content->story, "intro without one;");
  EXPECT_THAT(TakeCalls(), ElementsAre("onStartContent(FNW-NAR)"));
}

}  // namespace
}  // namespace quorva::trail
