/*
 * Checks the giant from its plain calculations up to the manager that runs it. The first tests
 * need no video: marks, personas, pitch, plane types, scale limits and text tables.
 * HQARPropertyTest then writes a real clip and follows playback through the player's time and the
 * counters its callbacks raise. GiantARManagerTest builds on that fixture, replaces its content
 * object and lets a manager spawn the giant when an anchor is announced. Time passes only as a
 * test steps frames, so segment ends can be checked to within one frame.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <set>

#include "content/volumetric/giant/giant_ar_manager.h"
#include "content/volumetric/giant/giant_ar_ui.h"
#include "content/volumetric/giant/giant_manipulation.h"
#include "content/volumetric/giant/giant_texts.h"
#include "content/volumetric/giant/hq_ar_property.h"
#include "content/volumetric/giant/register_types.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_output.h"
#include "platform/media/mp4_writer.h"
#include "platform/render/camera.h"
#include "platform/render/register_types.h"
#include "platform/ui/text.h"
#include "platform/video/register_types.h"
#include "shell/bridge/native_event_warpper.h"
#include "tests/support/bus/bus_recorder.h"
#include "tests/support/near.h"
#include "tests/support/scene/scene_test.h"
#include "tests/support/touch/touch.h"

namespace quorva::giant {
namespace {

using namespace testing;

TEST(GiantARMotionFrameInfo, TurnsItsMarksIntoFractionsOfTheVideo) {
  const auto fractions = [](std::vector<float> marks) {
    // Each mark is divided by the last one, which counts as the video's length: 50 / 600 = 0.0833
    // and 330 / 600 = 0.55. The last fraction is therefore 1.
    return GiantARMotionFrameInfo{.m_MotionFrame = marks}.Fractions();
  };
  const std::vector<float> cut = *fractions({50, 150, 250, 330, 400, 480, 600});
  ASSERT_EQ(cut.size(), 7u);
  const float expected[] = {0.0833f, 0.25f, 0.4167f, 0.55f, 0.6667f, 0.8f, 1.0f};
  for (int i = 0; i < 7; ++i) EXPECT_NEAR(cut[i], expected[i], 1e-4f) << i;
  // Marks that cut nothing are refused rather than read beyond their end or divided by zero.
  EXPECT_EQ(fractions({}), std::nullopt);
  EXPECT_EQ(fractions({600}), std::nullopt);
  EXPECT_EQ(fractions({50, 0}), std::nullopt);
}

TEST(GiantARPersona, FallsBackToTheFirstPersonaAndMentAndHasNoneWhenEmpty) {
  // The persona's index comes first and the ment's second, and each falls back to 0 by itself: (5,
  // 1) gives "a1" of the first persona, and (1, 9) gives "b0" of the second.
  const GiantARPersona persona{Elanguage::en, "CAT", {{"sleepy", {"a0", "a1"}}, {"proud", {"b0", "b1"}}}};
  EXPECT_EQ(persona.Get_PersonaMent(1, 1), "b1");
  EXPECT_EQ(persona.Get_PersonaMent(5, 1), "a1") << "a persona beyond the count";
  EXPECT_EQ(persona.Get_PersonaMent(1, 9), "b0") << "a motion beyond the ments";
  // The id has no such fallback for -1: the result is empty, not the first persona's id.
  EXPECT_EQ(persona.Get_CurrentPersonaId(-1), std::nullopt);
  EXPECT_EQ(persona.Get_CurrentPersonaId(1), "proud");
  // Without a persona, or with one that has no ments, there is no first entry to fall back to, so
  // the result is empty instead of a read past the end.
  EXPECT_EQ((GiantARPersona{Elanguage::en, "CAT", {}}.Get_PersonaMent(0, 0)), std::nullopt);
  EXPECT_EQ((GiantARPersona{Elanguage::en, "CAT", {{"mute", {}}}}.Get_PersonaMent(0, 0)), std::nullopt);
}

TEST(HQARBillboard, FollowsTheCameraNearLevelAndCompressesASteepTilt) {
  const HQARBillboard billboard;
  // Angles run from 0 to 360, so 350 is a tilt of 10 degrees the other way and passes unchanged,
  // just as 10 does. A steep tilt grows only with a square root: 60 becomes 15 + 7.75 = 22.75, and
  // 300 becomes 345 - 7.75 = 337.25.
  const std::pair<float, float> table[] = {
      {10, 10},   {30, 15 + std::sqrt(30.0f)},   {60, 15 + std::sqrt(60.0f)},
      {350, 350}, {320, 345 - std::sqrt(50.0f)}, {300, 345 - std::sqrt(60.0f)},
      {0, 0},
  };
  for (const auto& [camera, expected] : table) EXPECT_NEAR(billboard.LimitedPitch(camera), expected, 1e-3f) << camera;
}

TEST(TransformationUtility_GiantAR, AllowsPlaneTypesByModeAndLimitsATranslation) {
  using enum DetectedPlaneType;
  using TransformationUtility_GiantAR::IsPlaneTypeAllowed;
  // The horizontal mode takes a plane facing up or down, a floor as well as a ceiling, and refuses
  // a wall; the vertical mode is checked to do the reverse for a floor.
  EXPECT_TRUE(IsPlaneTypeAllowed(TranslationMode::Horizontal, HorizontalUpwardFacing));
  EXPECT_TRUE(IsPlaneTypeAllowed(TranslationMode::Horizontal, HorizontalDownwardFacing));
  EXPECT_FALSE(IsPlaneTypeAllowed(TranslationMode::Horizontal, Vertical));
  EXPECT_TRUE(IsPlaneTypeAllowed(TranslationMode::Vertical, Vertical));
  EXPECT_FALSE(IsPlaneTypeAllowed(TranslationMode::Vertical, HorizontalUpwardFacing));
  for (const DetectedPlaneType type : {HorizontalUpwardFacing, HorizontalDownwardFacing, Vertical}) {
    EXPECT_TRUE(IsPlaneTypeAllowed(TranslationMode::Any, type));
  }
  // The arguments are the wanted position, the present one and the greatest distance. From z = 1
  // to z = 5 is 4, more than the limit of 2, so the move stops at z = 3. The second move covers
  // only 1 and is left alone.
  EXPECT_THAT(TransformationUtility_GiantAR::LimitTranslation({0, 0, 5}, {0, 0, 1}, 2),
              test::Near(Vec3(0, 0, 3), 1e-5f));
  EXPECT_THAT(TransformationUtility_GiantAR::LimitTranslation({0, 0, 2}, {0, 0, 1}, 2),
              test::Near(Vec3(0, 0, 2), 1e-5f));
}

class GiantScaleTest : public test::SceneTest {
 protected:
  GiantScaleTest() {
    giant::RegisterTypes();
    scale = Spawn(R"({"name": "Giant", "components": [{"$type": "GiantAR_ScaleManipulator", "StartScale": 2}]})")
                ->GetComponent<GiantAR_ScaleManipulator>();
  }
  ~GiantScaleTest() override { TakeErrors(); }  // no manipulation system here

  Ref<GiantAR_ScaleManipulator> scale;
};

TEST_F(GiantScaleTest, TakesItsLimitsFromTheAuthoredValuesEachTimeItIsEnabled) {
  // Several rounds are needed to catch limits worked out from the previous round's limits, which
  // would drift with each enabling. They have to stay at 2 and 3.
  for (int enabling = 0; enabling < 3; ++enabling) {
    EXPECT_FLOAT_EQ(scale->TargetMinScale, 2) << enabling;
    EXPECT_FLOAT_EQ(scale->TargetMaxScale, 3) << enabling;
    EXPECT_FLOAT_EQ(scale->MinScale, 2);
    EXPECT_FLOAT_EQ(scale->MaxScale, 3);
    scale->SetEnabled(false);
    scale->SetEnabled(true);
  }
}

TEST_F(GiantScaleTest, StretchesSoftlyBeyondItsRangeAndSettlesWithinItsLimits) {
  // Ratios from 0 to 1 map evenly onto scales 2 to 3. An excess e beyond either end adds only 1 -
  // 1 / (0.15e + 1): the ratio 1.9 has e = 0.9 and gives 3 + 0.119, and -0.5 gives 2 - 0.070. The
  // stretch thus stays below 1 however far the pinch goes.
  const std::pair<float, float> table[] = {{0, 2},
                                           {0.5f, 2.5f},
                                           {1, 3},
                                           {1.9f, 3 + (1 - 1 / (0.9f * 0.15f + 1))},
                                           {-0.5f, 2 - (1 - 1 / (0.5f * 0.15f + 1))}};
  for (const auto& [ratio, expected] : table) EXPECT_NEAR(scale->ScaleAt(ratio), expected, 1e-5f) << ratio;
  // A scale of 5 is above the upper limit of 3. Enabling again makes the manipulator start from
  // the transform's scale, and the two seconds let it ease down.
  scale->GetTransform()->SetLocalScale(Vec3(5));
  scale->SetEnabled(false);
  scale->SetEnabled(true);
  StepSeconds(2);
  EXPECT_NEAR(scale->GetTransform()->LocalScale().x, 3, 1e-3f) << "eased back, and held to the upper limit";
}

class GiantTextsTest : public test::SceneTest {};

TEST_F(GiantTextsTest, ReadsTheGiantsTablesInEnglishUnlessTheHostSpeaksKorean) {
  test::StartBus();
  // The giant's English tables lie in a folder of their own and the Korean ones directly in
  // GiantText. The mini animals have a single table here, which must be found while the host
  // speaks Korean too.
  AddResource("GiantText/English/cat.csv", "id,text\nmeow,Meow\n");
  AddResource("GiantText/cat.csv", "id,text\nmeow,야옹\n");
  AddResource("MiniAnimal/mouse.csv", "id,text\nsqueak,Squeak\n");
  // Nothing answers the request for the language yet, so this read also shows that English is the
  // default.
  const auto english = GetstringData::Get_GiantText("cat.csv");
  ASSERT_EQ(english.size(), 1u);
  EXPECT_EQ(core::CSVReader::ToText(english[0].At("text")), "Meow");
  core::MessageCustomer_Base host("Host", 0);
  host.Subscription_UniqueEventMessage(
      core::C_Native::Req_U_SystemLanguage,
      core::EventMessageHandler<std::string>([](Arguments) { return std::string("kr"); }));
  // The host began to answer after the first read, and the same file name now gives the other
  // table. The language must therefore be asked for at each read, not remembered.
  EXPECT_EQ(core::CSVReader::ToText(GetstringData::Get_GiantText("cat.csv")[0].At("text")), "야옹");
  EXPECT_EQ(core::CSVReader::ToText(GetstringData::Get_MiniAnimalText("mouse.csv")[0].At("text")), "Squeak");
}

/// The giant's video component on a 12 s clip of 64 x 32 pixels, whose segments the usual marks cut.
class HQARPropertyTest : public test::SceneTest {
 protected:
  static constexpr double kSeconds = 12;

  HQARPropertyTest() {
    RegisterRenderTypes();
    RegisterVideoTypes();
    test::StartBus();
    giant::RegisterTypes();
    WriteClip();
    // The manager, the video's message and the giant come in this order, so the manager is there
    // when the clip's path is announced and the path is known by the time the giant exists.
    Spawn(R"({"name": "Content", "components": [{"$type": "GiantARManager"}]})");
    const auto video = MakeAsset<core::VOPDataDefaultProperty<std::string>>();
    video->VOPTag = "Video";
    video->m_VOPData = clip_.string();
    core::MessageCustomer_Base::ImmediateSendEventMessage(core::C_ContentEvent::Cb_MainVOPConvert, "GAR", "cat",
                                                          AssetRef<core::IVOPDataProperty>(video));
    Spawn(R"({"name": "Giant", "components": [{"$type": "MediaPlayer"}, {"$type": "HQARProperty", "ani": ["all"]}],
              "children": [{"name": "Surface", "components": [
                {"$type": "MeshFilter", "mesh": "builtin/quad"}, {"$type": "MeshRenderer"}, {"$type": "VideoSurface"}]}]})");
    property = Get<HQARProperty>("Giant");
    property->atm = Get<VideoSurface>("Surface");
    // Fractions of the 12 s clip: the segments end at 1, 3, 5, 6.6, 8, 9.6 and 12 s. Segment 0 is
    // the arrival and segment 1 the idle loop; the times expected in the tests follow from these.
    property->timeSeek = {0.0833333f, 0.25f, 0.4166667f, 0.55f, 0.6666667f, 0.8f, 1.0f};
    property->Idle_Act = [this] { ++idleStarts; };
    property->onFinishedPlaying = [this] { ++segmentEnds; };
    property->onError = [this] { ++errors; };
  }

  void WriteClip() {
    clip_ = dataFolder.Path() / "clip.mp4";
    // Key frames lie 0.3 s apart, so a motion's start at 5 s falls between two of them. An exact
    // seek has to decode forward from the key frame before it.
    Mp4Writer writer(clip_, {.width = 64, .height = 32, .frameRate = 30, .keyFrameInterval = 0.3},
                     Mp4Writer::WhenBehind::Wait);
    constexpr int kPerFrame = AudioOutput::kSampleRate / 30;
    for (int i = 0; i < kSeconds * 30; ++i) {
      const auto shade = static_cast<std::uint8_t>(i % 256);
      // Multiplying before dividing keeps rounding from adding up: frame 1 is at 33,333,333 ns and
      // frame 30 at exactly one second.
      const std::chrono::nanoseconds at(std::int64_t{1'000'000'000} * i / 30);
      writer.CommitFrame(Image(64, 32, {shade, shade, shade, 255}), at);
      std::vector<float> tone;  // a steady 400 Hz hum in both ears
      for (int k = 0; k < kPerFrame; ++k) {
        // The phase counts samples from the start of the clip, not of the frame, so the hum runs
        // on without a jump between frames. Each value is inserted twice, once per channel. The
        // amplitude of 0.5 is well above the 0.1 that the sound tests count as heard.
        tone.insert(tone.end(), 2, 0.5f * std::sin(2 * kPi * 400 * (i * kPerFrame + k) / AudioOutput::kSampleRate));
      }
      writer.CommitSamples(std::move(tone), at);
    }
    // The file has to be finished before a player opens it, since an MP4 is not playable until its
    // index is written.
    writer.Finish();
  }

  double Time() const { return property->mp1->CurrentTime(); }

  /// The segment's end was seen on the first frame at or after `mark`, where `before` is the time of the frame
  /// before that one.
  static void EndedAt(double before, double mark) {
    // For a mark at 1 s, the frame before may lie from about 0.9666 s up to just below 1 s. The
    // extra 1e-4 takes up rounding in the player's time.
    EXPECT_LT(before, mark);
    EXPECT_GE(before + 1.0 / 30 + 1e-4, mark);
  }

  /// Runs frames until the idle segment starts again, and gives the time of the frame before.
  double UntilIdle() {
    double before = Time();
    const int starts = idleStarts;
    // Each check that finds no new idle start notes the time. When the start comes, `before` still
    // holds the last time of the ended segment, even if the player has already moved back.
    EXPECT_TRUE(StepUntil([&] {
      if (idleStarts > starts) return true;
      before = Time();
      return false;
    }));
    return before;
  }

  std::filesystem::path clip_;
  Ref<HQARProperty> property;
  int idleStarts = 0, segmentEnds = 0, errors = 0;
};

TEST_F(HQARPropertyTest, PlaysTheArrivalThenLoopsIdleAndSeeksToEachMotionInTheOneOpenFile) {
  int firstMents = 0;
  property->First_ani([&] { ++firstMents; });
  // The callback runs once and at once, before any frame of the clip is shown, and playing on does
  // not repeat it.
  EXPECT_EQ(firstMents, 1);
  EXPECT_FALSE(property->atm->Owner()->ActiveSelf()) << "hidden until the first frame";
  ASSERT_TRUE(StepUntil([&] { return property->atm->Owner()->ActiveSelf(); }));
  EXPECT_THAT(property->atm->GetTransform()->LocalScale(), test::Near(Vec3(1, 1, 1), 1e-4f)) << "64 x 0.5 / 32";

  EndedAt(UntilIdle(), 1.0);
  EXPECT_TRUE(property->isIdle);
  EXPECT_EQ(property->CurrentMotionIndex, 1);
  // The idle start is reported as the old segment ends, so one more frame runs before the player's
  // new time is read.
  Step();
  EXPECT_NEAR(Time(), 1.0, 0.05) << "the idle segment starts";
  EndedAt(UntilIdle(), 3.0);
  Step();
  EXPECT_NEAR(Time(), 1.0, 0.05) << "and loops";

  int tapMents = 0;
  // Motion i begins where segment i - 1 ends, so motion 3 runs from 5 s to 6.6 s. Its callback,
  // too, runs within the call.
  property->VideoTotal_Play(3, [&] { ++tapMents; });
  EXPECT_EQ(tapMents, 1);
  EXPECT_FALSE(property->isIdle);
  EXPECT_NEAR(Time(), 5.0, 1e-6) << "the seek is exact";
  EndedAt(UntilIdle(), 6.6);

  // There are seven motions, 0 to 6. An index of 9 is logged and held to 6, which begins at 0.8 x
  // 12 = 9.6 s. The empty callback has to be accepted as well.
  property->VideoTotal_Play(9, {});
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Motion Video Index is Out of Range")));
  EXPECT_EQ(property->CurrentMotionIndex, 6) << "the last motion";
  EXPECT_NEAR(Time(), 9.6, 1e-4);
  // No frame lies at 12 s: the last of the 360 starts at 11.967 s. The end is therefore looked for
  // at 0.999 of the length, 11.988 s, which playback can pass.
  EndedAt(UntilIdle(), 0.999 * kSeconds);  // the last motion runs to the end of the file
  EXPECT_EQ(errors, 0);
  TakeErrors();
}

TEST_F(HQARPropertyTest, APauseMutesItAndTheResumeTakesTheMuteFromTheSoundSwitch) {
  property->First_ani({});
  ASSERT_TRUE(StepUntil([&] { return property->mp1->IsPlaying(); }));
  // The audible case runs first, so the mute in the second round comes from the volume of 0 and
  // not from a mute that was never lifted.
  const std::pair<float, bool> table[] = {{1, false}, {0, true}};  // listener volume, muted after the resume
  for (const auto& [volume, muted] : table) {
    scene->SetPaused(true);
    EXPECT_TRUE(property->mp1->IsMuted());
    EXPECT_FALSE(property->mp1->IsPlaying());
    // The volume changes during the pause, so the resume has to read it afresh; restoring the mute
    // from before the pause would fail one of the rounds.
    AudioListener::SetVolume(volume);
    scene->SetPaused(false);
    EXPECT_EQ(property->mp1->IsMuted(), muted) << volume;
    property->Owner()->SetActive(false);
    property->Owner()->SetActive(true);
    EXPECT_TRUE(property->mp1->IsPlaying()) << "enabling plays a paused player on";
  }
  // The listener's volume is shared by the whole process, so it is put back for the tests that
  // follow.
  AudioListener::SetVolume(1);
  TakeErrors();
}

/// Takes what the mixer gives the speaker, at the pace of the frame clock.
class Speaker final : public AudioOutput {
 public:
  // Each call adds one video frame's worth of sound to the running total and asks for whatever is
  // still owed. After a frame in which nothing was played, the next call asks for two frames'
  // worth. Both totals are unsigned, so the mixer must not play more than was asked for.
  std::size_t FramesWanted() override {
    wanted_ += kSampleRate / 30;
    return wanted_ - given_;
  }
  void Play(std::span<const float> block) override {
    // The channels are interleaved in the block, so its size is divided by their count to give
    // frames, the unit that the totals use.
    given_ += block.size() / kChannelCount;
    for (const float sample : block) peak_ = std::max(peak_, std::abs(sample));
  }
  /// The loudest sample since the last look.
  float TakePeak() { return std::exchange(peak_, 0.0f); }

 private:
  std::size_t wanted_ = 0;
  std::size_t given_ = 0;
  float peak_ = 0;
};

TEST_F(HQARPropertyTest, TheSoundSwitchAndTheBackgroundReachTheMix) {
  Speaker speaker;
  property->First_ani({});
  ASSERT_TRUE(StepUntil([&] { return property->mp1->IsPlaying(); }));
  // The first ten frames flush out what was mixed before the change, and their peak is thrown
  // away. The next ten decide, with the clip's hum of 0.5 far above the limit of 0.1.
  const auto heard = [&] {
    Step(10);
    speaker.TakePeak();  // what was queued before the change
    Step(10);
    return speaker.TakePeak() > 0.1f;
  };
  EXPECT_TRUE(heard());
  shell::NativeEventWarpper::ContentSoundOff();
  EXPECT_FALSE(heard());
  EXPECT_TRUE(property->mp1->IsPlaying()) << "the switch silences, it does not stop";
  shell::NativeEventWarpper::ContentSoundOn();
  EXPECT_TRUE(heard());

  scene->SetPaused(true);  // the application goes to the background, and comes back
  Step(5);
  scene->SetPaused(false);
  EXPECT_TRUE(property->mp1->IsPlaying());
  EXPECT_TRUE(heard());
  TakeErrors();
}

/// The content manager on the clip, with an anchor from the plane tracking and the giant's template.
class GiantARManagerTest : public HQARPropertyTest {
 protected:
  GiantARManagerTest() {
    AddResource("giant_prefab.json", R"({"name": "Giant", "components": [{"$type": "MediaPlayer"},
      {"$type": "HQARProperty", "ani": ["all"], "atm": "Surface"}],
      "children": [{"name": "Surface", "components": [
        {"$type": "MeshFilter", "mesh": "builtin/quad"}, {"$type": "MeshRenderer"}, {"$type": "VideoSurface"}]}]})");
    // The inherited manager is removed, and a frame run to complete that, before the new one is
    // spawned; otherwise both would receive the messages sent below.
    Destroy(Named("Content"));
    Step();
    manager = Spawn(R"({"name": "Content2", "components": [{"$type": "GiantARManager", "Prefab_Object": "giant_prefab"},
                                                      {"$type": "GiantARUIManager"}]})")
                  ->GetComponent<GiantARManager>();
    const auto video = MakeAsset<core::VOPDataDefaultProperty<std::string>>();
    video->VOPTag = "Video";
    video->m_VOPData = clip_.string();
    const auto frame = MakeAsset<GiantARFrameProperty>();
    frame->VOPTag = "Frame";
    // The marks are in seconds here, where the first test has frame numbers. Only their ratio to
    // the last mark matters: 3 / 12 and 150 / 600 are both 0.25.
    frame->m_VOPData = {.m_GiantArId = "CAT",
                        .m_MotionFrame = {1, 3, 5, 6.6f, 8, 9.6f, 12},
                        .m_MaxDistance = 2,
                        .m_MinDistance = 1,
                        .m_GiantDefaultScale = 2,
                        .m_GiantMaxScale = 3};
    const auto ments = MakeAsset<GiantARMentProperty>();
    ments->VOPTag = "Persona";
    GiantARPersona english{.m_language = Elanguage::en, .m_giantID = "CAT"};
    for (const char* id : {"sleepy", "playful", "proud"}) {
      // Seven ments for each persona, one for each motion, so no lookup in these tests needs the
      // fallback.
      english.m_PersonaData.push_back({id, std::vector<std::string>(7, std::string(id) + " ment")});
    }
    ments->m_VOPData = {english};
    for (const AssetRef<core::IVOPDataProperty>& object :
         {AssetRef<core::IVOPDataProperty>(video), AssetRef<core::IVOPDataProperty>(frame),
          AssetRef<core::IVOPDataProperty>(ments)}) {
      core::MessageCustomer_Base::ImmediateSendEventMessage(core::C_ContentEvent::Cb_MainVOPConvert, "GAR", "cat",
                                                            object);
    }
    anchor = SceneObject::Create("Anchor");
    anchor->GetTransform()->SetPosition({0, 0, 10});  // far beyond the caution band
    tracking.Subscription_UniqueEventMessage(
        core::C_ARPlaneTracking::Req_U_MainAnchor,
        core::EventMessageHandler<Ref<SceneObject>>(anchor, [this](Arguments) { return anchor; }));
  }

  // Looked up at each call, so it follows whichever giant the manager holds now. It needs the
  // anchor to have been announced, which is when the giant is spawned.
  Ref<HQARProperty> Video() { return manager->CurrentARObject->GetComponent<HQARProperty>(); }

  Ref<GiantARManager> manager;
  Ref<SceneObject> anchor;
  core::MessageCustomer_Base tracking{"Tracking", 0};
};

TEST_F(GiantARManagerTest, TapsPlayTheFiveMotionsOnceEachAndNoneWhileOneRuns) {
  // The immediate message spawns the giant within the call, so it can be checked without running a
  // frame. Its scale of 2 is the frame property's m_GiantDefaultScale.
  core::MessageCustomer_Base::ImmediateSendEventMessage(core::C_ARPlaneTracking::Cb_AnchorCreated,
                                                        anchor->GetTransform());
  ASSERT_TRUE(manager->CurrentARObject);
  EXPECT_EQ(manager->CurrentARObject->GetTransform()->Parent(), anchor->GetTransform());
  EXPECT_THAT(manager->CurrentARObject->GetTransform()->LocalScale(), test::Near(Vec3(2), 1e-5f));
  EXPECT_EQ(manager->GiantSpawnDistance(), 0);
  const Vec2 onTheView(100, 100);
  test::Tap(onTheView);
  EXPECT_EQ(Video()->CurrentMotionIndex, 0) << "a tap during the arrival does nothing";

  // Motions 0 and 1 are the arrival and the idle loop, so taps choose from 2 to 6. Five taps that
  // fill a set of five show that no motion came twice.
  std::set<int> played;
  for (int tap = 0; tap < 5; ++tap) {
    // A tap counts only while the giant idles, so each round waits for the last motion to run out.
    ASSERT_TRUE(StepUntil([&] { return Video()->isIdle; }));
    test::Tap(onTheView);
    const int motion = Video()->CurrentMotionIndex;
    EXPECT_FALSE(Video()->isIdle);
    EXPECT_GE(motion, 2);
    played.insert(motion);
    test::Tap(onTheView);
    EXPECT_EQ(Video()->CurrentMotionIndex, motion) << "a tap during a motion does nothing";
  }
  EXPECT_EQ(played, (std::set<int>{2, 3, 4, 5, 6}));

  // The sixth tap starts a new order of the five under the next persona.
  const Ref<GiantARUIManager> ui = manager->GetComponent<GiantARUIManager>();
  // Read after the first five taps, this is the persona of the finished round. The next round must
  // keep the one after it throughout, wrapping at three: 2 is followed by (2 + 1) % 3 = 0.
  const int persona = ui->m_CurrentPersona;
  ASSERT_GE(persona, 0);
  played.clear();
  for (int tap = 0; tap < 5; ++tap) {
    ASSERT_TRUE(StepUntil([&] { return Video()->isIdle; }));
    test::Tap(onTheView);
    played.insert(Video()->CurrentMotionIndex);
    EXPECT_EQ(ui->m_CurrentPersona, (persona + 1) % 3) << tap;
  }
  EXPECT_EQ(played, (std::set<int>{2, 3, 4, 5, 6}));
  TakeErrors();
}

TEST_F(GiantARManagerTest, TooCloseAsksForTheMessageThenTheButtonAndShowsBoth) {
  // The content is made anew because the popup has to be a child of it, with its two texts, from
  // the start.
  Destroy(manager->Owner());
  Step();
  manager = Spawn(R"({"name": "Content3", "components": [{"$type": "GiantARManager", "Prefab_Object": "giant_prefab"},
                        {"$type": "GiantARUIManager", "c_GiantARPopup": "Popup"}],
                      "children": [{"name": "Popup", "active": false, "components": [{"$type": "GiantARPopupUI",
                        "PopupMessage": "Message", "ButtonMessage": "Label"}],
                        "children": [{"name": "Message", "components": [{"$type": "Text"}]},
                                     {"name": "Label", "components": [{"$type": "Text"}]}]}]})")
                ->GetComponent<GiantARManager>();
  // The new manager received none of the earlier messages, so the frame is sent again. Its
  // m_MinDistance of 1 is what the user breaks: the camera is 0.5 m away along the floor. Measured
  // with its height of 1.5 m it would be 1.58 m away, so the height must not count.
  const auto frame = MakeAsset<GiantARFrameProperty>();
  frame->VOPTag = "Frame";
  frame->m_VOPData = {.m_GiantArId = "CAT",
                      .m_MotionFrame = {1, 3, 5, 6.6f, 8, 9.6f, 12},
                      .m_MaxDistance = 2,
                      .m_MinDistance = 1,
                      .m_GiantDefaultScale = 1,
                      .m_GiantMaxScale = 3};
  core::MessageCustomer_Base::ImmediateSendEventMessage(core::C_ContentEvent::Cb_MainVOPConvert, "GAR", "cat",
                                                        AssetRef<core::IVOPDataProperty>(frame));
  // The user stands half a metre from where the giant lands.
  const Ref<Camera> camera =
      Spawn(R"({"name": "ARCamera", "position": [0, 1.5, 9.5], "components": [{"$type": "Camera", "enabled": false}]})")
          ->GetComponent<Camera>();
  std::vector<std::string> asked;
  tracking.Subscription_UniqueEventMessage<Ref<Camera>>(core::C_ARCamera::Req_U_ARCamera,
                                                        [camera](Arguments) { return camera; });
  // The answer repeats the key it was asked for, so the labels below show that each text reached
  // its own place and the two were not swapped.
  tracking.Subscription_UniqueEventMessage<std::string>(core::C_Native::Req_U_GlobalText, [&](Arguments args) {
    asked.push_back(args.Or<std::string>(0));
    return "text of " + asked.back();
  });

  core::MessageCustomer_Base::ImmediateSendEventMessage(core::C_ARPlaneTracking::Cb_AnchorCreated,
                                                        anchor->GetTransform());
  ASSERT_TRUE(StepUntil([&] { return !asked.empty(); }));
  EXPECT_THAT(asked, ElementsAre("giantar_too_close", "giantar_summon_again"));
  EXPECT_TRUE(Named("Popup")->ActiveSelf());
  EXPECT_EQ(Get<Text>("Message")->text, "text of giantar_too_close");
  EXPECT_EQ(Get<Text>("Label")->text, "text of giantar_summon_again");
  EXPECT_FALSE(manager->CurrentARObject->ActiveSelf()) << "the giant is sent away";
  // With the giant gone the distance is no longer checked, so a user who stays there does not set
  // off the warning again.
  EXPECT_FALSE(manager->isDistanceCheck);
  TakeErrors();
}

TEST_F(GiantARManagerTest, TheSoundSwitchAlsoLiftsAMuteTakenWhileTheSoundWasOff) {
  Speaker speaker;
  core::MessageCustomer_Base::ImmediateSendEventMessage(core::C_ARPlaneTracking::Cb_AnchorCreated,
                                                        anchor->GetTransform());
  ASSERT_TRUE(StepUntil([&] { return Video()->mp1->IsPlaying(); }));
  shell::NativeEventWarpper::ContentSoundOff();
  scene->SetPaused(true);  // switched off, then to the background and back: the resume mutes the giant itself
  scene->SetPaused(false);
  EXPECT_TRUE(Video()->mp1->IsMuted());
  // The sound is held back twice by now, by the switch and by the video's own mute. Turning the
  // switch on has to lift both, or the giant would stay silent.
  shell::NativeEventWarpper::ContentSoundOn();
  Step(2);  // the switch's notice is queued for the frame after next
  EXPECT_FALSE(Video()->mp1->IsMuted());
  Step(10);
  // The peak so far may include sound from before the mute was lifted, so it is dropped and ten
  // fresh frames decide.
  speaker.TakePeak();
  Step(10);
  EXPECT_GT(speaker.TakePeak(), 0.1f);
  TakeErrors();
}

}  // namespace
}  // namespace quorva::giant
