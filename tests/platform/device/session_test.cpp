/*
 * Drives the device session against a simulated phone, whose state is changed by JSON between
 * steps. The fixture spawns a rig, and the tests then alternate `ChangePhone` with `Step` and read
 * the outcome from `Session`, `Frame` and the trackables. Most effects need at least one step to
 * arrive, so the number of steps is part of what is tested. The last test runs without a phone and
 * expects statuses and empty results.
 */
#include "platform/device/session.h"

#include "platform/base/screen.h"
#include "platform/device/device_session.h"
#include "platform/device/frame.h"
#include "platform/device/register_types.h"
#include "platform/device/sensors.h"
#include "tests/support/near.h"
#include "tests/support/phone/phone_test.h"

namespace quorva::test {
namespace {

// Where the middle of the screen meets the floor: the camera stands at height 1.2 and the point
// lies 1.5 m in front of it.
constexpr Vec3 kAhead(0, 0, 1.5f);

Vec2 ScreenCenter() { return Vec2(Screen::Width(), Screen::Height()) * 0.5f; }

template <class T>
std::vector<Shared<T>> Found(TrackableQuery query = TrackableQuery::All) {
  std::vector<Shared<T>> found;
  Session::GetTrackables(found, query);
  return found;
}

template <class T>
Task Store(TaskOf<T> task, std::optional<T>* result) {
  *result = co_await task;
}

// The rig is spawned while the fixture is built, so each test starts with a session that has not
// yet taken a step.
class DirectSession : public PhoneTest {
 protected:
  // Runs the task on the session's component and steps until `Store` has put its value into the
  // local `result`. The task must not finish at once, which the first check holds it to. If the
  // steps run out, `value()` throws instead of giving a made-up answer.
  template <class T>
  T Await(TaskOf<T> task) {
    std::optional<T> result;
    session->StartTask(Store(std::move(task), &result));
    EXPECT_FALSE(result);
    EXPECT_TRUE(StepUntil([&] { return result.has_value(); }));
    return result.value();
  }

  Ref<DeviceSession> session = SpawnRig()->GetComponent<DeviceSession>();
};

TEST_F(DirectSession, TracksPausesAndEnds) {
  EXPECT_EQ(Session::Status(), SessionStatus::Initializing);
  const Shared<DetectedPlane> floor = StepUntilPlane();
  EXPECT_THAT(Get("Camera")->Position(), Near(Vec3(0, 1.2f, 0)));

  // Disabling only pauses: the same plane object tracks again once the component is enabled.
  session->SetEnabled(false);
  Step();
  EXPECT_EQ(floor->trackingState, TrackingState::Paused);
  EXPECT_FALSE(Frame::Raycast(ScreenCenter()));

  // Chosen while the component is off, so that the choice applies when it starts again. The last
  // configuration offered is the one with 1920 by 1080 images.
  session->cameraConfigChooser = [](std::span<const DeviceCameraConfig> offered) { return int(offered.size()) - 1; };
  session->SetEnabled(true);
  Step(5);
  EXPECT_TRUE(floor->IsTracking());
  EXPECT_EQ(Frame::ImageIntrinsics().imageDimensions, Vec2i(1920, 1080));

  // The plane is stopped at once, before any step, and both Stopped and Updated list it until the
  // next one.
  Session::Reset();
  EXPECT_EQ(floor->trackingState, TrackingState::Stopped);
  EXPECT_THAT(Found<DetectedPlane>(), testing::IsEmpty()) << "what has stopped is never listed under All";
  EXPECT_THAT(Found<DetectedPlane>(TrackableQuery::Stopped), testing::ElementsAre(floor));
  EXPECT_THAT(Found<DetectedPlane>(TrackableQuery::Updated), testing::ElementsAre(floor));
  Step();
  EXPECT_THAT(Found<DetectedPlane>(TrackableQuery::Stopped), testing::IsEmpty()) << "its stop is told once";
  // Thirty steps after the reset there is still no session; one has to be created explicitly, and
  // its floor is a new object.
  Step(29);
  EXPECT_FALSE(Session::Current());
  EXPECT_EQ(Session::Status(), SessionStatus::None);
  Session::Create(session);
  EXPECT_NE(StepUntilPlane(), floor);

  SpawnRig();
  DestroyImmediate(session);
  Step(5);
  EXPECT_TRUE(Session::IsTracking()) << "a component that has lost the session does not end it";
}

TEST_F(DirectSession, ReportsEachFailureAtOnce) {
  const std::pair<const char*, SessionStatus> cases[] = {
      {R"({"permissions": {"camera": "Denied"}})", SessionStatus::PermissionNotGranted},
      {R"({"service": {"availability": "SupportedApkTooOld"}})", SessionStatus::ApkNotAvailable},
      {R"({"service": {"error": "CameraNotAvailable"}})", SessionStatus::CameraNotAvailable}};
  for (const auto& [change, status] : cases) {
    ChangePhone(change);
    Session::Create(session);
    // The status is read before any step, so the failure must be known when `Create` returns.
    EXPECT_EQ(Session::Status(), status);
    Step(5);
    EXPECT_FALSE(Frame::AcquireLuminance());
  }
}

TEST_F(DirectSession, InstallsTheServiceAndItsModule) {
  ChangePhone(R"({"service": {"availability": "SupportedNotInstalled", "installation": "ErrorUserDeclined",
                              "lipEyeModule": "SupportedNotInstalled"}})");
  EXPECT_EQ(Await(Session::RequestInstallation(false)), InstallationStatus::ErrorUserDeclined);
  ChangePhone(R"({"service": {"installation": "Success"}})");
  // The phone would now install, but the earlier refusal is still the answer when the argument is
  // false. Passing true asks again.
  EXPECT_EQ(Await(Session::RequestInstallation(false)), InstallationStatus::ErrorUserDeclined);
  EXPECT_EQ(Await(Session::RequestInstallation(true)), InstallationStatus::Success);
  EXPECT_EQ(Await(Session::CheckAvailability()), ServiceAvailability::SupportedInstalled);

  session->config.augmentedFaceMode = AugmentedFaceMode::MeshImprovedLipEye;
  Step();
  EXPECT_EQ(Session::Status(), SessionStatus::SessionConfigurationNotSupported);
  // The session recovers by itself once the module is there, with no new `Create`.
  Session::RequestModuleInstallImmediate(std::array{FeatureModule::AugmentedFaceImprovedLipEye});
  Step(5);
  EXPECT_TRUE(Session::IsTracking());
}

TEST_F(DirectSession, FindsPlanesOfTheKindAskedForAndGrowsThem) {
  Step(5);
  EXPECT_FALSE(Frame::Raycast(ScreenCenter()).value().HitPlane()) << "only a feature point so far";
  const Shared<DetectedPlane> floor = StepUntilPlane();
  // New holds for the step in which the plane appeared, so this has to be asked before stepping
  // on.
  EXPECT_EQ(Found<DetectedPlane>(TrackableQuery::New).size(), 1u);
  const TrackableHit hit = Frame::Raycast(ScreenCenter()).value();
  EXPECT_EQ(hit.HitPlane(), floor);
  EXPECT_THAT(hit.pose.position, Near(kAhead, 1e-3f));
  EXPECT_THAT(hit.pose.rotation, Near(Quat(), 0.1f));

  // Points straight down from 1 m up and meets the floor 1 m to the right of the plane's centre.
  // That is beyond the plane's early outline and bounds, so only its endless extension is hit, and
  // a reach of 0.9 m falls short.
  const Ray aside({1, 1, 1.5f}, -kUp);
  EXPECT_FALSE(Frame::Raycast(aside, HitFlags::PlaneWithinPolygon | HitFlags::PlaneWithinBounds));
  EXPECT_TRUE(Frame::Raycast(aside, HitFlags::PlaneWithinInfinity));
  EXPECT_FALSE(Frame::Raycast(aside, HitFlags::PlaneWithinInfinity, 0.9f));
  StepSeconds(1);
  // The plane has grown past that point by now, about the same centre.
  EXPECT_TRUE(Frame::Raycast(aside, HitFlags::PlaneWithinPolygon));
  EXPECT_THAT(floor->centerPose.position, Near(kAhead, 1e-3f));
  // Growth is over, so the plane still exists but no longer counts as updated.
  EXPECT_TRUE(Found<DetectedPlane>(TrackableQuery::Updated).empty());
  EXPECT_EQ(Found<DetectedPlane>().size(), 1u);

  // The mode is changed on the running session, and the camera is levelled to face a wall.
  session->config.planeFindingMode = PlaneFindingMode::Vertical;
  ChangePhone(R"({"camera": {"rotation": [0, 0, 0]}})");
  StepSeconds(1);
  const TrackableHit wall = Frame::Raycast(ScreenCenter()).value();
  EXPECT_EQ(wall.HitPlane()->type, DetectedPlaneType::Vertical);
  // A hit's up axis is the surface normal, which for this wall points back at the camera.
  EXPECT_THAT(wall.pose.Up(), Near(-kForward));
}

// What the camera sees is worked out again when the room changes, though the phone is held still.
TEST_F(DirectSession, ABoxPutUnderAStillPhoneGetsAPlaneOnItsTop) {
  StepUntilPlane();
  ChangePhone(R"({"room": {"obstacles": [{"center": [0, 0.3, 1], "size": [0.8, 0.6, 0.8], "plane": true}]}})");
  StepSeconds(2);
  const std::vector<Shared<DetectedPlane>> planes = Found<DetectedPlane>();
  // The box is centred at 0.3 and 0.6 high, so its top is at 0.3 + 0.3 = 0.6, well apart from the
  // floor at 0.
  EXPECT_TRUE(std::ranges::any_of(
      planes, [](const Shared<DetectedPlane>& plane) { return std::abs(plane->centerPose.position.y - 0.6f) < 1e-3f; }))
      << planes.size() << " planes, none on the box";
}

TEST_F(DirectSession, AnAnchorOutlivesAMergeAndCanBeLost) {
  const Shared<DetectedPlane> floor = StepUntilPlane();
  const Ref<DeviceAnchor> anchor = Session::CreateAnchor({kAhead, {}}, floor);
  // Turned by hand, away from the pose it was made with; the merge below must not undo this.
  anchor->GetTransform()->SetRotation(Euler(0, 40, 0));
  ChangePhone(R"({"now": {"mergePlanes": true}})");
  Step(2);
  // The merged floor drops out of the list and the plane that took it in stands there alone, while
  // the anchor made on the old one goes on tracking.
  EXPECT_THAT(Found<DetectedPlane>(), testing::ElementsAre(floor->subsumedBy));
  EXPECT_EQ(anchor->State(), TrackingState::Tracking);
  EXPECT_THAT(anchor->GetTransform()->Rotation(), Near(Euler(0, 40, 0), 0.1f));

  // The steps build on each other, so their order matters. The shift comes with the second one and
  // must still show in the position after the anchor has stopped.
  const std::pair<const char*, TrackingState> steps[] = {
      {R"({"service": {"tracking": false}})", TrackingState::Paused},
      {R"({"service": {"tracking": true}, "now": {"shiftAnchors": [0.1, 0, 0]}})", TrackingState::Tracking},
      {R"({"now": {"anchors": "Paused"}})", TrackingState::Paused},
      {R"({"now": {"anchors": "Tracking"}})", TrackingState::Tracking},
      {R"({"now": {"anchors": "Stopped"}})", TrackingState::Stopped}};
  for (const auto& [change, state] : steps) {
    ChangePhone(change);
    Step(2);
    EXPECT_EQ(anchor->State(), state) << change;
    // The anchor's object is active just while it tracks, so what hangs on it disappears with lost
    // tracking.
    EXPECT_EQ(anchor->Owner()->ActiveSelf(), state == TrackingState::Tracking) << change;
  }
  EXPECT_THAT(anchor->GetTransform()->Position(), Near(kAhead + kRight * 0.1f));
}

TEST_F(DirectSession, FollowsAListedImageWhileItIsInSight) {
  ChangePhone(R"({"images": [{"name": "unlisted"}, {"name": "poster", "rotation": [0, 30, 0]}]})");
  Destroy(session->Owner());
  // This rig's database lists the poster alone, so the other image is in view but must not be
  // found.
  SpawnRig(R"({"config": {"imageDatabase": {"images": [{"name": "poster"}]}}})");
  Step(5);
  const auto images = Found<AugmentedImage>(TrackableQuery::Updated);
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0]->trackingMethod, ImageTrackingMethod::FullTracking);
  const Ref<DeviceAnchor> anchor = Session::CreateAnchor(images[0]->centerPose, images[0]);

  ChangePhone(R"({"images": [{"name": "poster", "position": [0.2, 0, 1.5]}]})");
  Step();
  // The anchor belongs to the image and moves with it, within a single step.
  EXPECT_THAT(anchor->GetTransform()->Position(), Near(Vec3(0.2f, 0, 1.5f)));
  // Halfway between the camera at (0, 1.2, 0) and the image at (0.2, 0, 1.5), so the box blocks
  // the line of sight.
  ChangePhone(R"({"room": {"obstacles": [{"center": [0.1, 0.6, 0.75]}]}})");
  Step();
  EXPECT_EQ(images[0]->trackingMethod, ImageTrackingMethod::LastKnownPose);
}

TEST_F(DirectSession, ResolvesCloudAnchors) {
  // Three outcomes: "a" resolves, "b" is refused with the response given here, and "c" is not in
  // the list at all.
  ChangePhone(R"({"cloudAnchors": [{"id": "a"}, {"id": "b", "response": "ErrorNotAuthorized"}]})");
  Step(5);
  EXPECT_THAT(Await(Session::ResolveCloudAnchor("a")).anchor->GetTransform()->Position(), Near(kAhead));
  EXPECT_EQ(Await(Session::ResolveCloudAnchor("b")).response, CloudServiceResponse::ErrorNotAuthorized);
  EXPECT_EQ(Await(Session::ResolveCloudAnchor("c")).response, CloudServiceResponse::ErrorCloudIdNotFound);
}

using NoDevice = SceneTest;

TEST_F(NoDevice, ASessionReportsThatAndHarmsNothing) {
  // Comes before the spawn, whose description names device components by type.
  RegisterDeviceTypes();
  Spawn(R"({"components": [{"$type": "DeviceSession"}, {"$type": "Camera"}, {"$type": "CameraBackground"},
                           {"$type": "PoseDriver"}]})");
  Step(2);
  EXPECT_EQ(Session::Status(), SessionStatus::ApkNotAvailable);
  EXPECT_FALSE(Frame::Raycast(ScreenCenter()));
  EXPECT_FALSE(Frame::CameraTexture());
  EXPECT_FALSE(Gyroscope::IsSupported());
}

}  // namespace
}  // namespace quorva::test
