/*
 * Tests the contents built around a volumetric performer by sending the bus messages of a node's
 * run and looking at the scene and at the messages recorded in return. Convert first posts each
 * payload under a node type; a content start, content ready or spawn message then makes the
 * content act on what it has gathered. The model and the video behaviour heed only some node
 * types, so their tests send a foreign type first and expect nothing. The last test sends no
 * messages and moves objects directly.
 */
#include <gmock/gmock.h>

#include "ar/manipulation/manipulator_type.h"
#include "content/volumetric/flow/video_behavior.h"
#include "content/volumetric/house/fbx_sync.h"
#include "content/volumetric/house/house_content.h"
#include "content/volumetric/house/volumetric_utilities.h"
#include "content/volumetric/performer_contents.h"
#include "content/volumetric/register_types.h"
#include "content/volumetric/staging/staged_performer.h"
#include "core/bus/channels.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/register_types.h"
#include "platform/physics/register_types.h"
#include "tests/content/volumetric/performer/scene/performer_take.h"
#include "tests/support/bus/bus_recorder.h"
#include "tests/support/phone/phone_test.h"

namespace quorva::test {
namespace {

using namespace volumetric;
using testing::Each;
using Bus = core::MessageCustomer_Base;
using core::C_ARPlaneSpawn;
using core::C_Native;
using core::C_QUORVA4D;

// Spawned directly by some tests and stored as performer.json for the contents that make their
// own. Its scale of 0.001 is what the model holder's 1000 cancels.
constexpr const char* kPerformer = R"({
  "name": "Performer", "scale": [0.001, 0.001, 0.001],
  "components": [
    {"$type": "QuorvaAR4DCustom", "Settings": {"autoLooping": true}},
    {"$type": "MeshFilter"}, {"$type": "MeshRenderer", "materials": [{"shader": "volumetric/Performer"}]},
    {"$type": "BoxCollider"}, {"$type": "AudioSource", "playOnAwake": false}, {"$type": "Quorva4D_PlayerAudio"}],
  "children": [{"name": "Shadow", "components": [{"$type": "MeshFilter", "mesh": "builtin/quad"},
                                                 {"$type": "MeshRenderer", "materials": [{"shader": "shaders/Transparent"}]}]}]
})";

/// A model whose one clip, "Take 001", is three seconds long: 90 frames of video.
constexpr const char* kModel = R"({"name": "Model", "components": [
  {"$type": "Animator", "controller": {"$type": "AnimatorController", "states": [{"name": "Take 001",
    "clip": {"curves": [{"property": "localPosition", "keys": [[0, 0, 0, 0], [3, 3, 0, 0]]}]}}]}},
  {"$type": "Quorva4D_FbxSync"}]})";

// Holds a running bus, a recorder of the contents' answers and the two templates. The types are
// registered first, since the JSON names its components by them, and the recorder is made after
// the bus has started.
class VolumetricContents : public PhoneTest {
 protected:
  VolumetricContents() {
    RegisterAudioTypes();
    RegisterPhysicsTypes();
    RegisterContentTypes();
    RegisterPerformerContents();
    StartBus();
    // Only the listed addresses are of interest here. The recorder sits in an optional so that a
    // test can put another in its place, with other addresses and counts that begin at zero.
    heard_.emplace(std::initializer_list<core::EventAddress>{
        C_ARPlaneSpawn::Cb_ARSpawn, C_ARPlaneSpawn::Req_ManipulatorLock, C_ARPlaneSpawn::Req_ManipulatorCreate,
        C_Native::Cb_OnSpawnSuccess, C_Native::Cb_NodeEventSuccess, C_Native::Cb_OnHideProgress, C_QUORVA4D::Cb_Spawn,
        C_QUORVA4D::Cb_SpawnTweeingAnimation});
    AddResource("performer.json", kPerformer);
    AddResource("model.json", kModel);
  }

  static std::string Take() { return PerformerTakeFile(150).string(); }

  // Wraps the payload in a property object of the given class, loads it back as a resource and
  // sends it as the node's converted data. `payload` is pasted as raw JSON, so a string has to
  // bring its own quotes, as in R"("model")".
  void Convert(const std::string& type, const std::string& tag, const std::string& payload, const char* property) {
    // The counter gives each call a resource name of its own, object1.json, object2.json and so
    // on, so several payloads can be converted within one test.
    const std::string file = fmt::format("object{}.json", ++objects_);
    AddResource(file, fmt::format(R"({{"$type": "{}", "m_VOPTag": "{}", "m_VOPData": {}}})", property, tag, payload));
    const auto vop = Resources::Require<core::IVOPDataProperty>(file);
    vop->QELdata = "dancer";
    Bus::ImmediateSendEventMessage(core::C_ContentEvent::Cb_MainVOPConvert, type, "node", vop);
  }

  // The listener's volume is static and outlives the fixture. One test sets it to 0, which would
  // keep performers of later tests from playing.
  ~VolumetricContents() override { AudioListener::SetVolume(1); }

  BusRecorder& heard() { return *heard_; }

  std::optional<BusRecorder> heard_;
  int objects_ = 0;
};

TEST_F(VolumetricContents, TheModelFollowsTheVideosFramesOnlyForAVolumetricNode) {
  Spawn(R"({"name": "Content", "components": [{"$type": "Quorva4D_FBXBehavior"}]})");
  const auto performer = Spawn(kPerformer)->GetComponent<QuorvaAR4DCustom>();
  // The same payload is sent here as for the real node below, so only the type can be the reason
  // that no model appears.
  Convert("FAC", "SyncFBX", R"("model")", "VOPGameObjectProperty");
  Bus::SendEventMessage(C_QUORVA4D::Cb_Spawn, performer);
  Step(2);
  EXPECT_FALSE(performer->GetTransform()->Find("FBXParent")) << "not a node whose type starts with 4DP";

  Convert("4DP", "SyncFBX", R"("model")", "VOPGameObjectProperty");
  Bus::SendEventMessage(C_QUORVA4D::Cb_Spawn, performer);
  Step(2);
  // A second spawn message for the same performer, to see that its model is replaced and not
  // joined by another.
  Bus::SendEventMessage(C_QUORVA4D::Cb_Spawn, performer);
  Step(2);
  // Under a performer of scale 0.001, a holder of scale 1000 gives 1, so the model keeps its own
  // size.
  const Ref<Transform> holder = performer->GetTransform()->Find("FBXParent");
  ASSERT_TRUE(holder);
  EXPECT_EQ(holder->LocalScale(), Vec3(1000));
  EXPECT_EQ(performer->GetComponentsInChildren<Quorva4D_FbxSync>().size(), 1u) << "each spawn replaces the model";
  const Ref<Quorva4D_FbxSync> sync = performer->GetComponentInChildren<Quorva4D_FbxSync>();
  EXPECT_FLOAT_EQ(sync->length, 90) << "the first clip's seconds at 30 frames a second";

  // A negative speed is used on purpose: the video's clock must take its size, 2, without the
  // sign.
  sync->playbackSpeed = -2;
  ASSERT_EQ(performer->Open(Take()), 0);
  ASSERT_TRUE(performer->Play());
  // At clock 2, one second gives at most about 60 video frames. That is inside the clip's 90, so
  // the pose still lies on the clip's straight line.
  StepSeconds(1);
  EXPECT_FLOAT_EQ(performer->ClockScale(), 2) << "the speed's size sets the video's clock";
  EXPECT_EQ(sync->currentFrame, performer->GetFrame());
  // The clip moves x from 0 to 3 over 90 frames, so frame 45 stands at 1.5 and one frame is worth
  // 0.033. The tolerance of 0.11 allows about three frames of difference.
  const float x = sync->GetTransform()->LocalPosition().x;
  EXPECT_NEAR(x, 3.0f * performer->GetFrame() / 90, 0.11f) << "the model shows the pose of the video's frame";

  Bus::ImmediateSendEventMessage(core::C_ContentEvent::Cb_ContentReady, "4DP", "next");
  Step();
  EXPECT_FALSE(performer->GetTransform()->Find("FBXParent")) << "a node's start takes the model away";
  // No payload was converted for the new node, so a model that appeared now could only come from
  // the previous node's data.
  Bus::SendEventMessage(C_QUORVA4D::Cb_Spawn, performer);
  Step(2);
  EXPECT_FALSE(performer->GetTransform()->Find("FBXParent")) << "and forgets it";
}

TEST_F(VolumetricContents, TheHouseIsSpawnedTurnedAndLockedAgainstScalingWithItsAuthoredPerformerInside) {
  AddResource("house.json", R"({"name": "House"})");
  // The controller has both a video and a pose of its own. The checks at the end tell these from
  // the node's video and from the template's scale.
  Spawn(fmt::format(R"({{"name": "Content", "components": [{{"$type": "Quorva4D_House_Manager"}},
    {{"$type": "Quorva4D_House_VideoController", "video_Prefab": "performer", "currentVideoPath": "{}",
      "loadedPoseData": {{"position": [0, 0.02, 0.3], "eulerAngles": [0, 180, 0], "localScale": [0.0008, 0.0008, 0.0008]}}}}]}})",
                    Take()));
  Convert("4DS-VID", "GameObject", R"("house")", "VOPGameObjectProperty");
  Convert("4DS-VID", "Video", R"("elsewhere.mp4")", "VOPStringProperty");  // known, and not taken
  Bus::ImmediateSendEventMessage(core::C_ContentEvent::Cb_ContentStart, "4DS-VID", "node", "");
  Step(2);
  // Last reads a recorded message, so the counts are asserted before it is used. They also show
  // that the two steps sent each message once.
  ASSERT_EQ(heard().Count(C_ARPlaneSpawn::Req_ManipulatorLock), 1);
  EXPECT_TRUE(heard().Last(C_ARPlaneSpawn::Req_ManipulatorLock)[0].As<bool>());
  EXPECT_EQ(heard().Last(C_ARPlaneSpawn::Req_ManipulatorLock)[1].As<ar::EManipulatorType>(), ar::EManipulatorType::S);
  ASSERT_EQ(heard().Count(C_ARPlaneSpawn::Cb_ARSpawn), 1);
  EXPECT_TRUE(heard().Last(C_ARPlaneSpawn::Cb_ARSpawn)[1].As<bool>()) << "turned to the user";

  // The house carries the suffix of a spawned copy, and the performer is looked for beneath it,
  // not in the whole scene.
  const Ref<SceneObject> house = Named("House(Clone)");
  const Ref<QuorvaAR4DCustom> performer = house->GetComponentInChildren<QuorvaAR4DCustom>();
  ASSERT_TRUE(performer);
  EXPECT_EQ(performer->GetTransform()->LocalPosition(), Vec3(0, 0.02f, 0.3f));
  // The template's scale is 0.001, so 0.0008 can only come from the authored pose.
  EXPECT_EQ(performer->GetTransform()->LocalScale(), Vec3(0.0008f));
  EXPECT_EQ(performer->GetUrl(), Take()) << "the authored video, not the package's";
}

TEST_F(VolumetricContents, TheVideoBehaviourWaitsForItsSpawnPlaysOnlyWhenHeardAndAnswersNoLocalNode) {
  // With isImmediatelySpawn off, a content start only readies the video; the performer is made
  // when StartVideoSpawn is called.
  Spawn(R"({"name": "Content", "components": [{"$type": "Quorva4D_VideoBehavior", "isImmediatelySpawn": false,
    "useManipulator": false, "Video_Prefab": "performer"}]})");
  const auto behaviour = Get<Quorva4D_VideoBehavior>("Content");
  // The path is put in quotes because Convert takes the payload as JSON.
  Convert("FAC", "Video", fmt::format("\"{}\"", Take()), "VOPStringProperty");
  Bus::ImmediateSendEventMessage(core::C_ContentEvent::Cb_ContentStart, "FAC", "node", "");
  Step(2);
  EXPECT_FALSE(behaviour->GetCurrentVideo()) << "no \"4DP\" node, no video";

  Convert("4DP", "Video", fmt::format("\"{}\"", Take()), "VOPStringProperty");
  Bus::ImmediateSendEventMessage(core::C_ContentEvent::Cb_ContentStart, "4DP", "node", "");
  Step(2);
  EXPECT_FALSE(behaviour->GetCurrentVideo()) << "the spawn waits";

  // Muted before the spawn, because whether the new performer plays is decided when it is made.
  AudioListener::SetVolume(0);
  behaviour->StartVideoSpawn();
  Step(2);
  const Ref<QuorvaAR4DCustom> performer = behaviour->GetCurrentVideo();
  ASSERT_TRUE(performer);
  EXPECT_EQ(performer->Owner()->Name(), "Performer") << "named like its template, for its pose record";
  EXPECT_FALSE(performer->IsPlaying()) << "the host's sound is off";
  EXPECT_EQ(heard().Count(C_Native::Cb_OnSpawnSuccess), 1);
  EXPECT_EQ(heard().Count(C_QUORVA4D::Cb_SpawnTweeingAnimation), 1);
  EXPECT_EQ(heard().Count(C_Native::Cb_NodeEventSuccess), 0) << "a local open sends no node result";

  AudioListener::SetVolume(1);
  behaviour->VideoPlay();
  EXPECT_TRUE(performer->IsPlaying());
  behaviour->VideoPause();
  EXPECT_FALSE(performer->IsPlaying());
  // "n" tells of a resume and "y" of a pause. The performer was paused by VideoPause and not by
  // the application, so this resume must leave it alone.
  Bus::SendEventMessage(C_Native::Cb_ApplicationPause, std::string("n"));
  Step(2);
  EXPECT_FALSE(performer->IsPlaying()) << "a resume plays only what was playing";
  // The other half of the rule: it is playing when the application pauses, so the pause stops it
  // and the following resume starts it again.
  behaviour->VideoPlay();
  Bus::SendEventMessage(C_Native::Cb_ApplicationPause, std::string("y"));
  Step(2);
  EXPECT_FALSE(performer->IsPlaying());
  Bus::SendEventMessage(C_Native::Cb_ApplicationPause, std::string("n"));
  Step(2);
  EXPECT_TRUE(performer->IsPlaying());
}

TEST_F(VolumetricContents, AStreamReopenedWhileItOpensFailsOnceForItsNode) {
  Spawn(R"({"name": "Content", "components": [{"$type": "Quorva4D_VideoBehavior", "isImmediatelySpawn": false,
    "useManipulator": false, "Video_Prefab": "performer"}]})");
  // Takes the place of the fixture's recorder, which does not listen for failures or for the
  // progress display.
  heard_.emplace(std::initializer_list<core::EventAddress>{C_Native::Cb_NodeEventFail, C_Native::Cb_OnShowProgress,
                                                           C_Native::Cb_NodeEventSuccess});
  // Nothing listens there, so each open fails at once with a network error.
  Bus::ImmediateSendEventMessage(core::C_ContentEvent::Cb_ContentStart, "4DP", "stream", "http://127.0.0.1:9/a.m3u8");
  Get<Quorva4D_VideoBehavior>("Content")->StartVideoSpawn();
  // The companions' answer comes before the first open has ended: it closes, which cancels it, and opens anew.
  Bus::ImmediateSendEventMessage(C_QUORVA4D::Cb_VideoPlay, true, std::string("http://127.0.0.1:9/b.m3u8"));
  ASSERT_TRUE(StepUntil([&] { return heard().Count(C_Native::Cb_NodeEventFail) > 0; }, 20));
  // Gives the cancelled open time to report as well. Without this second, a count of one might
  // only mean that the other failure had not come yet.
  StepSeconds(1);
  // Both opens show their progress, so two shows stand against a single failure.
  EXPECT_EQ(heard().Count(C_Native::Cb_OnShowProgress), 2);
  EXPECT_EQ(heard().Count(C_Native::Cb_NodeEventFail), 1) << "the cancelled open reports nothing";
  EXPECT_EQ(heard().Count(C_Native::Cb_NodeEventSuccess), 0);
  // The failure names the node given at the content start, though the address that failed came
  // with the later message.
  EXPECT_EQ(heard().Last(C_Native::Cb_NodeEventFail)[0].As<std::string>(), "stream");
  // The given-up open ends unheard whenever the workers come to it, before the newer one or after it.
  EXPECT_THAT(log.Errors(), Each(testing::AnyOf(testing::HasSubstr("OnStreamingOpenError - StreamingNetworkError"),
                                                testing::HasSubstr("unable to OpenCapture()"))));
  // These errors were provoked and have been checked, so they are not left in the fixture's log.
  log.Clear();
}

TEST_F(VolumetricContents, TheControllerMovesAPerformerOrAnyObjectAndStopsWhatMovedItBefore) {
  const auto performer = Spawn(kPerformer)->GetComponent<QuorvaAR4DCustom>();
  const Ref<SceneObject> box = Spawn(R"({"name": "Box", "position": [1, 0, 0]})");
  // The performer overload moves in world space: from z 0 to 2 within a second, well inside the
  // 1.5 s that are stepped in all.
  Quorva4D_Controller::Move4DObject(performer, Vec3(0, 0, 2), 1, Ease::Linear);
  Quorva4D_Controller::LocalMove4DObject(box, Vec3(0, 1, 0), 1, Ease::Linear);
  // Halfway through its local move the box stands near (0.5, 0.5, 0), so the next move takes over
  // from a y that is not 0.
  StepSeconds(0.5f);
  Quorva4D_Controller::Move4DObject(box, Vec3(-1, 0, 0), 0.5f, Ease::Linear);  // takes over from the first
  // Runs past the end of both moves. Had the first one gone on, it would have pulled the box's y
  // towards 1 and its x towards 0.
  StepSeconds(1);
  EXPECT_THAT(performer->GetTransform()->Position().z, testing::FloatNear(2, 1e-4f));
  EXPECT_THAT(box->GetTransform()->Position().x, testing::FloatNear(-1, 1e-4f));
  EXPECT_THAT(box->GetTransform()->Position().y, testing::FloatNear(0, 1e-4f))
      << "the local move, stopped, pulls no more";
  Quorva4D_Controller::Move4DObject(Ref<SceneObject>(), Vec3(0), 1, Ease::Linear);  // none: nothing
}

}  // namespace
}  // namespace quorva::test
