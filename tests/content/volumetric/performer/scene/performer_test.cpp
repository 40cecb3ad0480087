/*
 * Tests a performer with its stages, stage music and effect sequence, and the manager that makes
 * such a performer from bus messages. The StagedPerformer fixture stores the resources and spawns
 * a performer, to which the tests apply stage and effect records before they open a take. One test
 * records the mixed sound and searches it for the take's tune, to compare the time heard with the
 * frame shown. ManagerContent builds on the fixture: payloads go out through Send, then the
 * content start, then the anchor, upon which the manager's own performer is ready to look at.
 */
#include "samples/performer/performer.h"

#include <gmock/gmock.h>

#include "content/volumetric/flow/quorva4d_data.h"
#include "content/volumetric/flow/quorva4d_manager.h"
#include "content/volumetric/performer_contents.h"
#include "content/volumetric/register_types.h"
#include "content/volumetric/staging/stage_controller.h"
#include "content/volumetric/staging/staged_performer.h"
#include "core/bus/channels.h"
#include "platform/animation/animator.h"
#include "platform/animation/director.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/register_types.h"
#include "platform/media/sound.h"
#include "platform/physics/register_types.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "tests/content/volumetric/performer/scene/performer_take.h"
#include "tests/support/bus/bus_recorder.h"
#include "tests/support/phone/phone_test.h"

namespace quorva::test {
namespace {

using namespace volumetric;
using testing::Each;
using Bus = core::MessageCustomer_Base;

// Used twice: the fixture spawns it directly, and ManagerContent stores it as the manager's
// template.
constexpr const char* kPerformer = R"({
  "name": "Performer", "position": [0, 0, 1.8], "scale": [0.001, 0.001, 0.001],
  "components": [
    {"$type": "QuorvaAR4DCustom", "Settings": {"autoLooping": true}},
    {"$type": "MeshFilter"}, {"$type": "MeshRenderer", "materials": [{"shader": "shaders/Unlit"}]},
    {"$type": "BoxCollider"}, {"$type": "AudioSource", "playOnAwake": false}, {"$type": "Quorva4D_PlayerAudio"}],
  "children": [{"name": "Shadow", "components": [{"$type": "MeshFilter", "mesh": "builtin/quad"},
                                                 {"$type": "MeshRenderer", "materials": [{"shader": "shaders/Unlit"}]}]}]
})";

/// A stage of scale `scale` whose animator knows "Idle" and "Spin".
std::string StageJson(const std::string& name, int scale) {
  // The object's authored scale of 7 differs from each `scale` passed in, so a test can tell
  // whether the stage was seated at the controller's value. "." refers to the component on the
  // same object.
  return fmt::format(R"({{
    "name": "{}", "scale": [7, 7, 7],
    "components": [
      {{"$type": "Quorva4D_StageController", "StageAudio": ".", "StageAnimator": ".", "DefaultAnimationStateName": "Idle",
        "scale": {}}},
      {{"$type": "AudioSource", "playOnAwake": false}},
      {{"$type": "Animator", "controller": {{"$type": "AnimatorController", "states": [
        {{"name": "Idle", "clip": {{"curves": []}}}}, {{"name": "Spin", "loop": true, "clip": {{"curves": []}}}}]}}}}]
  }})",
                     name, scale);
}

// The performer is spawned last, when its component types are registered and the bus runs. Its
// tests share the resources but make their own records.
class StagedPerformer : public PhoneTest {
 protected:
  StagedPerformer() {
    RegisterAudioTypes();
    RegisterPhysicsTypes();
    RegisterContentTypes();
    RegisterPerformerContents();
    StartBus();
    AddResource("stage_a.json", StageJson("StageA", 2));
    AddResource("stage_b.json", StageJson("StageB", 1000));
    AddResource("sequence.json", R"({"name": "Sequence", "components": [{"$type": "Director",
      "timeline": {"$type": "Timeline", "duration": 20, "tracks": []}}]})");
    // Both clips hold the same samples, so a test tells them apart by their names, "tone" and
    // "hum".
    Sound tone;
    tone.samples.assign(4800, 0.25f);
    const Bytes wav = EncodeWav(tone);
    AddResource("tone.wav", std::string_view(reinterpret_cast<const char*>(wav.data()), wav.size()));
    AddResource("hum.wav", std::string_view(reinterpret_cast<const char*>(wav.data()), wav.size()));
    performer = Spawn(kPerformer)->GetComponent<QuorvaAR4DCustom>();
  }

  // Makes a new record at each call. Stages are kept per record, so a test that wants the same
  // stage back has to pass the same record again, as the first test does with `a`.
  static Shared<Quorva4D_Stage_VOP> Stage(const std::string& file) {
    auto record = MakeShared<Quorva4D_Stage_VOP>();
    record->stageObj = Resources::Require<Template>(file);
    record->bgmList = {{"bgm", Resources::Require<AudioClip>("tone.wav")},
                       {"calm", Resources::Require<AudioClip>("hum.wav")}};
    return record;
  }

  static std::filesystem::path Take() { return PerformerTakeFile(150); }

  // Inactive objects are included because a hidden stage is inactive, and the whole scene is
  // searched because it no longer stands under the performer.
  int StageObjects() {
    int count = 0;
    for (const Ref<Quorva4D_StageController>& stage : scene->FindAll<Quorva4D_StageController>(Inactive::Include)) {
      if (stage) ++count;
    }
    return count;
  }

  Ref<QuorvaAR4DCustom> performer;
};

TEST_F(StagedPerformer, StagesAreMadeOncePerRecordSeatedAtTheirScaleAndHiddenOutsideThePerformer) {
  const Shared<Quorva4D_Stage_VOP> a = Stage("stage_a"), b = Stage("stage_b");
  performer->InitializeStage(nullptr);  // Nothing shown: nothing happens.
  EXPECT_EQ(StageObjects(), 0);

  performer->InitializeStage(a);
  const Ref<SceneObject> first = performer->CurrentStage();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->GetTransform()->Parent(), performer->GetTransform());
  EXPECT_EQ(first->GetTransform()->LocalScale(), Vec3(2)) << "whatever it was before";
  EXPECT_EQ(first->GetTransform()->LocalPosition(), Vec3(0));

  performer->InitializeStage(b);
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_FALSE(first->GetTransform()->Parent()) << "a hidden stage waits at the root";
  EXPECT_EQ(performer->CurrentStage()->GetTransform()->LocalScale(), Vec3(1000));

  // Record `a` again, after `b`: the count of 2 below shows that nothing was made for it a second
  // time.
  performer->InitializeStage(a);
  EXPECT_EQ(performer->CurrentStage(), first) << "the stage made first comes back";
  EXPECT_TRUE(first->ActiveSelf());
  EXPECT_EQ(StageObjects(), 2);

  performer->InitializeStage(nullptr);
  EXPECT_FALSE(first->ActiveSelf());
  // Both stages are hidden by now and stand at the root, outside the performer's hierarchy.
  // Destroying its object does not take them along by itself; the performer has to see to them.
  Destroy(performer->Owner());
  Step();
  EXPECT_EQ(StageObjects(), 0) << "all stage objects go with the performer, the hidden one too";
}

TEST_F(StagedPerformer, StageMusicLoopsTheKeysClipAndAnEmptyKeyStopsIt) {
  performer->InitializeStage(Stage("stage_a"));
  const Ref<Quorva4D_StageController> controller = performer->CurrentStage()->GetComponent<Quorva4D_StageController>();
  const Ref<AudioSource> music = controller->StageAudio;

  // Two keys in a row, without a stop between them: the second has to replace the first on the one
  // AudioSource.
  performer->SetStageAudio("bgm");
  performer->SetStageAudio("calm");
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_TRUE(music->loop);
  EXPECT_EQ(AssetRef<Asset>(music->Clip())->Name(), "hum") << "only the second plays";

  // An unknown key and an empty one are different cases: the first changes nothing, the second
  // stops the music and drops its clip.
  performer->SetStageAudio("none of its keys");
  EXPECT_EQ(AssetRef<Asset>(music->Clip())->Name(), "hum") << "an unknown key leaves the music as it is";

  performer->SetStageAudio("");
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_FALSE(music->Clip());

  // A state other than the default comes first, so the return to "Idle" can be seen.
  performer->SetStageAnimation("Spin");
  EXPECT_EQ(controller->StageAnimator->CurrentState().name, "Spin");
  performer->SetStageAnimation("");
  EXPECT_EQ(controller->StageAnimator->CurrentState().name, "Idle") << "none plays the default state";
}

/// Keeps all that the mixer gives the speaker, at the pace of the frame clock.
class Recorder final : public AudioOutput {
 public:
  // Each call raises the total by a thirtieth of a second and asks for what has not yet arrived,
  // so a short delivery is made up later. At 48000 frames a second that is 1600 per call; if only
  // 1500 came, the next call asks for 1700. The difference is unsigned, so no more may be
  // delivered than was asked for.
  std::size_t FramesWanted() override {
    wanted_ += kSampleRate / 30;
    return wanted_ - heard.size() / kChannelCount;
  }
  void Play(std::span<const float> block) override { heard.insert(heard.end(), block.begin(), block.end()); }

  std::vector<float> heard;  ///< Interleaved.

 private:
  std::size_t wanted_ = 0;
};

/// How much of a sine of `hertz` is in the left channel of `samples` from frame `from` on, over `count` frames.
double Amplitude(const std::vector<float>& samples, std::size_t from, std::size_t count, double hertz) {
  // Projects the samples on a cosine and a sine of the given pitch and takes the length of the two
  // sums, which makes the result independent of the tone's phase.
  double re = 0, im = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double phase = 2 * M_PI * hertz * static_cast<double>(i) / AudioOutput::kSampleRate;
    re += samples[2 * (from + i)] * std::cos(phase);
    im += samples[2 * (from + i)] * std::sin(phase);
  }
  // A sine times itself averages one half, hence the factor 2. A tone of 0.1 over 9600 frames sums
  // to 480, and 2 * 480 / 9600 gives 0.1 again.
  return 2 * std::hypot(re, im) / static_cast<double>(count);
}

TEST_F(StagedPerformer, TheMixCarriesTheTakesTuneInStepWithItsFramesAndTheStageTune) {
  // The stage's tune: a high whistle that the take's tune never reaches.
  constexpr double kWhistle = 6000;
  Sound whistle;
  whistle.channelCount = 2;
  // One second holds 6000 whole periods of eight frames each, so the clip loops without a jump
  // that would add other pitches. Each value is inserted twice, once per channel.
  for (int i = 0; i < 48000; ++i) {
    const auto value = static_cast<float>(0.1 * std::sin(2 * M_PI * kWhistle * i / 48000));
    whistle.samples.insert(whistle.samples.end(), {value, value});
  }
  const Bytes wav = EncodeWav(whistle);
  AddResource("whistle.wav", std::string_view(reinterpret_cast<const char*>(wav.data()), wav.size()));
  // Built by hand and not with Stage(), as its key has to lead to the whistle.
  auto record = MakeShared<Quorva4D_Stage_VOP>();
  record->stageObj = Resources::Require<Template>("stage_a");
  record->bgmList = {{"bgm", Resources::Require<AudioClip>("whistle.wav")}};

  Recorder speaker;
  performer->Settings.engineAudio = true;
  ASSERT_EQ(performer->Open(Take().string()), 0);
  performer->InitializeStage(record);
  performer->SetStageAudio("bgm");
  performer->Play();
  // Ends near frame 60 of 150, well before the take loops, so what was heard last has one place in
  // the tune.
  ASSERT_TRUE(StepUntil([&] { return performer->GetFrame() > 30; }));
  Step(30);

  // Where the take's tune lies in what was heard: the lag at which the two match best.
  const std::vector<float> tune = samples::PerformerTune({.frameCount = 150});
  // Samples are interleaved in pairs, so half their number is the number of frames.
  const std::size_t heardFrames = speaker.heard.size() / 2;
  ASSERT_GT(heardFrames, 48000u);
  // 9600 frames are 0.2 s at 48000 a second. The window ends with the last sound heard, the one to
  // compare with the frame on show.
  constexpr std::size_t kWindow = 9600;
  const std::size_t from = heardFrames - kWindow;
  double best = -1;
  std::ptrdiff_t lag = 0;
  // Tries places in the tune eight frames apart, about 0.17 ms, which is far finer than the tenth
  // of a second allowed below. The bound keeps the whole window inside the tune.
  for (std::ptrdiff_t at = 0; at + kWindow < tune.size() / 2; at += 8) {
    double dot = 0, energy = 0;
    // Every second frame of the left channel is enough for the match. The heard energy further
    // down is summed over the same frames, or the two could not be compared.
    for (std::size_t i = 0; i < kWindow; i += 2) {
      dot += speaker.heard[2 * (from + i)] * tune[2 * (at + i)];
      energy += tune[2 * (at + i)] * tune[2 * (at + i)];
    }
    // Dividing by the root of the tune's energy keeps a loud passage from winning by its loudness
    // alone. Silent stretches have no energy and are skipped, which also avoids a division by
    // zero.
    if (energy > 0 && dot / std::sqrt(energy) > best) best = dot / std::sqrt(energy), lag = at;
  }
  double own = 0;
  for (std::size_t i = 0; i < kWindow; i += 2) own += speaker.heard[2 * (from + i)] * speaker.heard[2 * (from + i)];
  // The quotient is the cosine between the two signals, whatever their volumes: 1 for the same
  // shape, 0 for nothing in common. Above 0.8, the tune accounts for more than 0.64 of the energy
  // heard.
  EXPECT_GT(best / std::sqrt(own), 0.8) << "the take's tune is most of what is heard";

  // The last sound heard belongs to the frame shown, give or take the buffers queued and a frame.
  const double soundTime = static_cast<double>(lag + kWindow) / AudioOutput::kSampleRate;
  // The time stamp counts ten million units to the second.
  const double frameTime = performer->GetLastFrameInfo().timeStamp / 1e7;
  EXPECT_NEAR(soundTime, frameTime, 0.1) << "in step with the frames";

  EXPECT_NEAR(Amplitude(speaker.heard, from, kWindow, kWhistle), 0.1, 0.03) << "the stage's tune is in the mix";
  // A control at 6700 Hz, where neither tune should sound. Over 0.2 s both pitches complete whole
  // periods, 1200 and 1340, so the whistle does not leak into this reading.
  EXPECT_LT(Amplitude(speaker.heard, from, kWindow, kWhistle + 700), 0.01);
}

TEST_F(StagedPerformer, TheEffectSequenceIsMadeAnewAndFollowsTheFramesFromTheStreamsStart) {
  auto vfx = MakeShared<Quorva4D_VFX_VOP>();
  vfx->timeLine = Resources::Require<Template>("sequence");
  performer->InitializeVFX(vfx);
  const Ref<Director> first = performer->CurrentTimeline();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->GetTransform()->Parent(), performer->GetTransform());
  performer->InitializeVFX(vfx);
  // The old sequence's Ref is checked after a frame, when its destruction has taken effect.
  Step();
  EXPECT_FALSE(first) << "the record applied again destroys the sequence and makes a new one";
  const Ref<Director> sequence = performer->CurrentTimeline();
  ASSERT_TRUE(sequence);

  ASSERT_EQ(performer->Open(Take().string()), 0);
  ASSERT_TRUE(performer->Play());
  // Three seconds stay inside the five-second take, so no loop sets the frame back. The check for
  // more than 60 frames leaves up to a second for the stream to start.
  StepSeconds(3);
  EXPECT_TRUE(sequence->IsPlaying()) << "the stream's start plays it";
  EXPECT_GT(performer->GetFrame(), 60u);
  // Set to the frame's time in each frame, and played on by that frame's time step.
  EXPECT_NEAR(sequence->Time(), performer->GetFrame() / 30.0, 1 / 30.0 + 1e-6) << "the sequence shows the frame's time";

  // A null record takes the sequence away without putting another in its place.
  performer->InitializeVFX(nullptr);
  Step();
  EXPECT_FALSE(sequence);
  EXPECT_FALSE(performer->CurrentTimeline());
}

/// The manager's content, with a template for its performer and no anchor: the performer stands under the manager.
class ManagerContent : public StagedPerformer {
 protected:
  // The base fixture's performer stands in this scene too, so tests must reach the manager's
  // through manager->Performer() and not by searching for the type.
  ManagerContent() {
    AddResource("performer.json", kPerformer);
    Spawn(R"({"name": "Content", "components": [{"$type": "Quorva4D_Data"},
      {"$type": "Quorva4DManager", "ContentVOPData": ".", "Video_Prefab": "performer"}]})");
    manager = Get<Quorva4DManager>("Content");
  }

  // Stores the payload as a property object of class `type`, loads it, marks it with its package
  // and sends it as data of a "4DM" node. The payload is raw JSON, so strings bring their own
  // quotes and objects go in as they are.
  void Send(const std::string& tag, const std::string& package, const std::string& payload, const char* type) {
    const std::string file = fmt::format("object{}.json", ++objects_);
    AddResource(file, fmt::format(R"({{"$type": "{}", "m_VOPTag": "{}", "m_VOPData": {}}})", type, tag, payload));
    const auto vop = Resources::Require<core::IVOPDataProperty>(file);
    vop->QELdata = package;
    Bus::ImmediateSendEventMessage(core::C_ContentEvent::Cb_MainVOPConvert, "4DM", "node", vop);
  }

  // Stands in for plane tracking by sending the manager's own transform as the anchor, then steps
  // two frames for the manager to make its performer.
  void AnchorCreated() {
    Bus::ImmediateSendEventMessage(core::C_ARPlaneTracking::Cb_AnchorCreated, manager->GetTransform());
    Step(2);
  }

  Ref<Quorva4DManager> manager;
  int objects_ = 0;
};

TEST_F(ManagerContent, APerformerMadeAgainAfterItWasLostStandsOnItsStageAgain) {
  Send("Video", "dancer", fmt::format("\"{}\"", Take().string()), "VOPStringProperty");
  Send("Stage", "dancer", R"({"stageObj": "stage_a", "bgmList": []})", "Quorva4D_Stage_VOP_Property");
  Send("Video", "dancer", R"("second.mp4")", "VOPStringProperty");  // the package's first video stays
  // The start alone is not followed by a look at the performer; that comes after the anchor.
  Bus::ImmediateSendEventMessage(core::C_ContentEvent::Cb_ContentStart, "4DM", "node", "");
  AnchorCreated();
  const Ref<QuorvaAR4DCustom> first = manager->Performer();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->GetUrl(), Take().string());
  ASSERT_TRUE(first->CurrentStage());

  EXPECT_TRUE(first->IsPlaying()) << "made while the listener is heard, it plays";
  // Checked without a step between, so both sound messages have to act while they are being sent.
  Bus::ImmediateSendEventMessage(core::C_Native::Cb_ContentSoundOff);
  EXPECT_FALSE(first->IsPlaying());
  Bus::ImmediateSendEventMessage(core::C_Native::Cb_ContentSoundOn);
  EXPECT_TRUE(first->IsPlaying());

  // The performer goes with its anchor; the next anchor brings a new one, which must get the stage again.
  Destroy(first->Owner());
  // Lets the destruction take effect before the next anchor, so the manager finds its performer
  // gone and makes another.
  Step();
  AnchorCreated();
  const Ref<QuorvaAR4DCustom> again = manager->Performer();
  ASSERT_TRUE(again);
  EXPECT_NE(again, first);
  // Nothing was sent again since the first performer, so the stage must come from the data the
  // manager kept.
  ASSERT_TRUE(again->CurrentStage());
  EXPECT_EQ(again->CurrentStage()->GetTransform()->Parent(), again->GetTransform());
  // Without an anchor in this scene the manager says so, and puts the performer under itself.
  EXPECT_THAT(log.Errors(), Each(testing::HasSubstr("Plane tracking anchor is null")));
  // Each also accepts an empty log, so the check above only bars other errors. The expected ones
  // are then cleared from the fixture's log.
  log.Clear();
}

}  // namespace
}  // namespace quorva::test
