/*
 * Checks the life of an AR session on both back ends: restarts, pauses and starts, service
 * availability, and the camera pictures and image data that others read. Requests go over the bus
 * or through the fixture's Restart and BeginRestart, and take effect while the test steps time.
 * The tests then compare the camera manager's state, the device session and the recorded
 * callbacks. Waits are therefore part of each check: too short a step would look at a restart that
 * is still under way.
 */
#include "tests/support/session/session_test.h"

#include "ar/session/ar_core_api_helper.h"
#include "ar/session/ar_foundation_camera_controller.h"
#include "ar/session/ar_session_wrapper.h"
#include "ar/session/rig_parts.h"
#include "platform/base/random.h"
#include "platform/base/screen.h"
#include "platform/device/frame.h"
#include "platform/device/session.h"
#include "platform/render/graphics.h"
#include "tests/support/bus/bus_recorder.h"
#include "tests/support/near.h"

namespace quorva::ar {
namespace {

using namespace core::Channel;
using Bus = core::MessageCustomer_Base;
using ArSession = test::SessionTest;
using testing::ElementsAre;

constexpr const char* kFront = R"({"ARCameraType": "GoogleARCore_Front", "CameraDirection": "FrontFacing"})";
constexpr const char* kCrossVendor = R"({"ARCameraType": "ARFoundation"})";
constexpr const char* kCrossVendorFront = R"({"ARCameraType": "ARFoundation", "CameraDirection": "FrontFacing"})";

TEST_F(ArSession, EachRestartEndsTrackingOnTheRigThatItAskedFor) {
  struct Case {
    const char* settings;
    // Whether Cb_CameraDirectionChanged is expected, as a count of 0 or 1. It does not simply
    // follow the direction: a higher resolution brings one without a turn, and turning the
    // cross-vendor rig to the front brings none.
    bool changed;
    // The number of children under the camera manager once the restart is done.
    int rigs;
  };
  // The order matters, as each case starts from the session that the one before it left: the
  // second expects no change because it repeats the first.
  const Case cases[] = {
      {"{}", true, 1},
      {"{}", false, 1},
      {R"({"eCameraConfigType": "HighestResolution"})", true, 1},
      {kFront, true, 1},
      {R"({"ARCameraType": "GoogleARCore_Front"})", true,
       1},  // Only the direction differs, but the session is destroyed.
      {kCrossVendor, true, 2},
      {kCrossVendor, false, 2},
      {kCrossVendorFront, false, 2},
      {kFront, true, 1},
  };
  for (const auto& [settings, changed, rigs] : cases) {
    SCOPED_TRACE(settings);
    // A new recorder for each case, made before the restart, so the counts hold this restart's
    // messages alone.
    const test::BusRecorder heard({C_ARCamera::Cb_ARCameraChangeEnd, C_Native::Cb_CameraDirectionChanged});
    EXPECT_EQ(Restart(settings), "");
    StepSeconds(0.3f);
    // The presence of the key is enough, since the cases that name a direction all name the front.
    const bool front = Json::Parse(settings).Find("CameraDirection");
    EXPECT_TRUE(Bus::SendUniqueEventMessage<bool>(C_ARCamera::Req_U_ARSessionTrackingStatus));
    EXPECT_EQ(Session::Current()->Direction() == CameraDirection::FrontFacing, front);
    EXPECT_EQ(ARCameraManager::ARCameraDir() == EDeviceCameraDir::FrontFacing, front);
    EXPECT_EQ(heard.Last(C_ARCamera::Cb_ARCameraChangeEnd)[0].As<Ref<Camera>>(), ARCameraManager::ARCamera());
    EXPECT_EQ(heard.Count(C_Native::Cb_CameraDirectionChanged), changed);
    EXPECT_EQ(cameraManager->GetTransform()->ChildCount(), rigs);
  }
  EXPECT_EQ(Restart(R"({"ARCameraType": "AltFace"})"), "CurrentARCameraCtrl is null");
  // A type without a rig leaves no camera at all, rather than the one from the previous restart.
  EXPECT_FALSE(ARCameraManager::ARCamera());
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("ARCamera Data is not found")));
}

TEST_F(ArSession, OfOverlappingRestartsTheLastOneHolds) {
  const char* const choices[] = {"{}", kFront, kCrossVendor, kCrossVendorFront};
  Screen::SetSize(18, 32);
  // A fixed seed makes every run draw the same interleavings. Adding or moving a Random call
  // changes all the rounds after it.
  Random::Seed(1);
  for (int round = 0; round < 60; ++round) {
    std::vector<TaskHandle> restarts;
    const char* last = nullptr;
    for (int i = 0; i < 3; ++i) {
      // One of the three requests in a round is a pause, and its place shifts with the round, so a
      // pause comes before the first, middle and last restart in turn.
      Bus::SendEventMessage(i == round % 3 ? C_ARCamera::Req_ARSessionPause : C_ARCamera::Req_ARSessionStart, nullptr);
      Step(Random::Range(0, 4));
      // One time in four the previous restart is stopped from outside as well. The last one is
      // never stopped, as its settings are what the round checks.
      if (!restarts.empty() && Random::Range(0, 4) == 0) restarts.back().Stop();
      restarts.push_back(BeginRestart(last = choices[Random::Range(0, 4)]));
    }
    StepSeconds(1.5f);
    // When round % 3 is 2 the pause came just before the last restart, so the session is started
    // again before tracking is expected.
    Bus::SendEventMessage(C_ARCamera::Req_ARSessionStart, nullptr);
    StepSeconds(0.5f);
    ASSERT_TRUE(std::ranges::none_of(restarts, &TaskHandle::IsRunning)) << round;
    ASSERT_TRUE(Session::IsTracking()) << round;
    // Comparing pointers is enough here, because last was taken from choices, which holds these
    // same constants.
    ASSERT_EQ(Session::Current()->Direction() == CameraDirection::FrontFacing,
              last == kFront || last == kCrossVendorFront);
    ASSERT_EQ(Camera::All().size(), 1);
  }
  // A start that meets a rig between the end of its session and its replacement fails, and says so.
  EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("ARSession Controll Fail")));
}

TEST_F(ArSession, AStartThatNeverTracksHoldsUpNoRestart) {
  ChangePhone(R"({"service": {"tracking": false}})");
  const TaskHandle covered = BeginRestart(kCrossVendor);
  StepSeconds(1);
  EXPECT_TRUE(covered.IsRunning());
  // The first restart is still waiting for tracking that never comes. A newer one has to end that
  // wait and also finish itself, with its own rig in place although nothing tracks.
  const TaskHandle next = BeginRestart("{}");
  StepSeconds(0.5f);
  EXPECT_FALSE(covered.IsRunning() || next.IsRunning());
  EXPECT_EQ(ARCameraManager::ARType(), EARCamera::GoogleARCore_Back);
}

TEST_F(ArSession, TheServiceIsUsableOnceItIsInstalled) {
  // The second value is the answer after any installation. An outdated service still counts as
  // usable because that case sets no installation error, while a declined installation makes a
  // supported phone unusable.
  const std::pair<const char*, bool> cases[] = {
      {R"("availability": "SupportedInstalled")", true},
      {R"("availability": "UnsupportedDeviceNotCapable")", false},
      {R"("availability": "UnknownTimedOut")", false},
      {R"("availability": "SupportedApkTooOld")", true},
      {R"("availability": "SupportedNotInstalled", "installation": "ErrorUserDeclined")", false},
  };
  for (const auto& [service, usable] : cases) {
    ChangePhone(fmt::format(R"({{"service": {{{}}}}})", service));
    std::vector<bool> answers;
    // The callback holds answers by reference, so the task has to finish within the half second
    // below. ElementsAre then also proves that it answered exactly once.
    StartOwnerlessTask(ARCoreAPIHelper::CheckCopmatibility(true, [&](bool answer) { answers.push_back(answer); }));
    StepSeconds(0.5f);
    EXPECT_THAT(answers, ElementsAre(usable)) << service;
  }
}

TEST_F(ArSession, PausesAndStartsRunInTurnOnBothBackEnds) {
  for (const char* settings : {"{}", kCrossVendor}) {
    Restart(settings);
    const test::BusRecorder heard({C_ARCamera::Cb_ARCameraPause, C_ARCamera::Cb_ARCameraStart});
    // All four requests are sent without a step between them. The second start finds the session
    // running and brings no callback, so three callbacks come from four requests, and the last
    // pause holds.
    for (const C_ARCamera request : {C_ARCamera::Req_ARSessionPause, C_ARCamera::Req_ARSessionStart,
                                     C_ARCamera::Req_ARSessionStart, C_ARCamera::Req_ARSessionPause}) {
      Bus::SendEventMessage(request, nullptr);
    }
    StepSeconds(1);
    EXPECT_THAT(heard.Keys(), ElementsAre("Cb_ARCameraPause", "Cb_ARCameraStart", "Cb_ARCameraPause"));
    EXPECT_FALSE(Session::IsTracking());
    EXPECT_EQ(Time::TargetFrameRate(), 30);
    Bus::SendEventMessage(C_ARCamera::Req_ARSessionStart, nullptr);
    StepSeconds(1);
    EXPECT_THAT(ARCameraManager::ARCamera()->GetTransform()->Position(), test::Near(Vec3(0, 1.2f, 0), 0.05f));
    EXPECT_TRUE(Session::IsTracking());
  }
}

TEST_F(ArSession, ARestartStripsWhatOthersGaveTheCamera) {
  Restart();
  const Ref<Camera> camera = ARCameraManager::ARCamera();
  const Ref<ARCameraTextureHelper> helper = camera->AddComponent<ARCameraTextureHelper>();
  const Ref<Camera> follower = SceneObject::Create("Follower", camera->GetTransform())->AddComponent<Camera>();
  // The follower needs the matrix, not a picture of its own; disabled, it cannot draw over the one
  // that is compared below.
  follower->SetEnabled(false);
  Bus::SendEventMessage(C_ARCamera::Req_ARProjectionMatrix, follower);
  StepSeconds(0.5f);
  EXPECT_EQ(follower->ProjectionMatrix(), camera->ProjectionMatrix());
  const auto copied = helper->CameraTexture()->ReadPixels().At(300, 900), shown = Graphics::Screenshot().At(300, 900);
  // Rules out two black pictures, which would agree with each other just as well.
  EXPECT_GT(copied.r, 30);
  EXPECT_NEAR(copied.r, shown.r, 2);

  camera->cullingMask = LayerMask::None();
  Restart();
  // The restart keeps neither the added component nor the child camera, so both references read as
  // null, and it undoes the emptied culling mask.
  EXPECT_TRUE(!helper && !follower && camera->cullingMask.Contains(kDefaultLayer));
}

// The helper trades its texels to the first reader of a picture; every other reader of that picture must get it too,
// and a reader that holds it already must not trade again for what the helper holds now.
TEST_F(ArSession, TheCameraTextureHelperHandsEachPictureToEveryReaderOnce) {
  Restart();
  const Ref<Camera> camera = ARCameraManager::ARCamera();
  const Ref<ARCameraTextureHelper> helper = camera->AddComponent<ARCameraTextureHelper>();
  StepSeconds(0.5f);
  // Read before any handing over, because the helper gives its texels away to the first reader.
  const Image drawn = helper->CameraTexture()->ReadPixels();
  ASSERT_GT(drawn.At(300, 900).r, 30);
  const auto texture = [](Vec2i size) { return MakeAsset<RenderTexture>(size.x, size.y); };
  const Vec2i screen(Screen::Width(), Screen::Height());
  const auto first = texture(screen), second = texture(screen), small = texture(screen / 2);
  // The third call repeats the first reader, which must keep its picture instead of trading again.
  // The last reader is half the size, so it cannot trade and needs a scaled copy.
  for (const auto& reader : {first, second, first, small}) helper->HandPictureTo(reader);
  EXPECT_TRUE(first->ReadPixels() == drawn);
  EXPECT_TRUE(second->ReadPixels() == drawn) << "the second reader's picture comes from the first";
  const auto scaled = texture(screen / 2);
  Graphics::Blit(first, scaled);
  EXPECT_TRUE(small->ReadPixels() == scaled->ReadPixels()) << "a texture of another size gets a copy";

  // A picture whose holder was drawn on is lost: others keep theirs until the camera draws the next one.
  Step();
  helper->HandPictureTo(first);
  first->Clear({1, 0, 0, 1});
  helper->HandPictureTo(second);
  EXPECT_TRUE(second->ReadPixels() == drawn);
  Step();
  const Image next = helper->CameraTexture()->ReadPixels();
  helper->HandPictureTo(second);
  EXPECT_TRUE(second->ReadPixels() == next) << "the camera's next picture";
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(ArSession, TheCrossVendorManagersFollowTheSettings) {
  Restart(
      R"({"ARCameraType": "ARFoundation", "PlaneFindingMode": "Disabled", "ARFoundationImageDatabase": {"images": [{"name": "a"}]}})");
  const auto rig = ARCameraManager::CurrentARCameraCtrl().As<ARFoundationCameraController>();
  EXPECT_FALSE(rig->ARRaycastMgr->Enabled() || rig->ARFaceMgr->Enabled());
  Restart(kCrossVendorFront);
  // The same rig object serves both restarts, so the reference from the first stays valid. Image
  // tracking has to be on although these settings name no image database.
  StepSeconds(1);
  EXPECT_TRUE(rig->ARTrackingImg->Enabled() && rig->GetTrackingARFaceOrNull());
  EXPECT_EQ(rig->ARFoundationCameraMgr()->lightEstimationMode, LightEstimationMode::Disabled);
}

TEST_F(ArSession, TheCrossVendorRigLetsALostFaceGoAndTakesTheOneThatComesBack) {
  // The checks come 0.5, 1.7 and 3.2 seconds after the restart, so each of the later two leaves
  // about 0.2 seconds after a scripted change at 1.5 and 3.
  ChangePhone(R"({"face": {"position": [0, 0, 0.42],
                           "script": [{"time": 1.5, "present": false}, {"time": 3, "present": true}]}})");
  Restart(kCrossVendorFront);
  const auto rig = ARCameraManager::CurrentARCameraCtrl().As<ARFoundationCameraController>();
  StepSeconds(0.5f);
  const Ref<XrFace> first = rig->GetTrackingARFaceOrNull();
  ASSERT_TRUE(first);
  const TrackableId firstId = first->GetTrackableId();

  StepSeconds(1.2f);
  EXPECT_FALSE(rig->GetTrackingARFaceOrNull());
  EXPECT_FALSE(first) << "the lost face was reported removed, and its object went with it";

  StepSeconds(1.5f);
  const Ref<XrFace> second = rig->GetTrackingARFaceOrNull();
  ASSERT_TRUE(second);
  EXPECT_NE(second->GetTrackableId(), firstId);
}

TEST_F(ArSession, PositioningGetsTheSmallestImageWithItsIntrinsics) {
  // Width alone does not decide: 2000 by 400 is the widest but has 800,000 pixels against
  // 2,073,600 for 1920 by 1080. Of the two equal smallest sizes the one at index 3, with 60 as its
  // third value, is chosen.
  const DeviceCameraConfig offered[] = {
      {{1280, 720}}, {{1920, 1080}}, {{640, 480}}, {{640, 480}, {}, 60}, {{2000, 400}}};
  const ResolutionExtremes extremes(offered);
  EXPECT_EQ(std::pair(extremes.lowest, extremes.highest), std::pair(3, 1));

  CameraDataContainer large, small;
  EXPECT_FALSE(ARSessionWrapper::Instance().GetLatestCameraData(large));
  Restart(R"({"eCameraConfigType": "HighestResolution"})");
  StepSeconds(0.3f);
  ASSERT_TRUE(ARSessionWrapper::Instance().GetLatestCameraData(large));
  // Switches the running session to the smaller image without a restart.
  ARSessionWrapper::Instance().SetCameraConfig();
  StepSeconds(0.3f);
  ASSERT_TRUE(ARSessionWrapper::Instance().GetLatestCameraData(small));
  EXPECT_LT(small.imageSize.x, large.imageSize.x);
  // The intrinsics have to belong to the small image: a principal point left over from the large
  // one would lie well away from this centre.
  EXPECT_THAT(small.principalPoint, test::Near(small.imageSize * 0.5f, 1));
}

}  // namespace
}  // namespace quorva::ar
