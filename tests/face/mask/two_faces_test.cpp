/*
 * Tests how the mask helper keeps one user for each face when several are listed, which a scripted
 * phone with a single face cannot show. A stub service reports exactly the faces that a test sets,
 * in its order, and a registered action writes down each user and position that it is handed. The
 * tests then change the list or a face's state, step a frame, and judge by those calls, by the bus
 * events and by a log line that counts the users made.
 */
#include "face/engine/visom_user.h"
#include "face/mask/ar_mask_manager.h"
#include "face/mask/mask_engine_helper.h"
#include "face/mask/register_types.h"
#include "platform/device/ar_service.h"
#include "platform/device/device.h"
#include "tests/face/engine/tracked_face.h"
#include "tests/support/bus/bus_recorder.h"
#include "tests/support/near.h"
#include "tests/support/scene/scene_test.h"

namespace quorva::face {
namespace {

using core::C_MSK;
using namespace testing;

/// An AR service that reports the faces that a test lists, and nothing else.
class StubARService final : public ARService {
 public:
  /// Lists them from the next frame on, in this order.
  void SetFaces(std::vector<Shared<AugmentedFace>> faces) {
    frame_.trackables.assign(faces.begin(), faces.end());
    // The frame number stays at 1, so a listed face counts as found and updated in the current
    // frame however many steps are run.
    for (const Shared<AugmentedFace>& face : faces) face->foundIn = face->updatedIn = frame_.number;
  }

  TaskOf<ServiceAvailability> CheckAvailability() override { co_return ServiceAvailability::SupportedInstalled; }
  TaskOf<InstallationStatus> RequestInstallation(bool) override { co_return InstallationStatus::Success; }
  FeatureModuleStatus ModuleStatus(FeatureModule) const override { return FeatureModuleStatus::UnknownError; }
  void InstallModule(FeatureModule) override {}
  std::vector<DeviceCameraConfig> CameraConfigs(CameraDirection) const override { return {DeviceCameraConfig{}}; }
  void Resume(CameraDirection, const DeviceCameraConfig&) override {}
  void Pause() override {}
  void Reset() override {}
  PlaybackResult SetPlaybackDataset(const std::string&) override { return PlaybackResult::ErrorSessionUnsupported; }
  PlaybackStatus GetPlaybackStatus() const override { return PlaybackStatus::None; }
  // Does nothing, so a list stays in force for each frame until SetFaces replaces it.
  void Update(const SessionConfig&) override {}
  const ARFrame& CurrentFrame() const override { return frame_; }
  std::vector<TrackableHit> Raycast(const Ray&, HitFlags) override { return {}; }
  Shared<AnchorPoint> CreateAnchor(const Pose&, Shared<Trackable>) override { return {}; }
  TaskOf<ResolvedPoint> ResolveCloudAnchor(std::string) override {
    co_return ResolvedPoint{CloudServiceResponse::ErrorInternal, {}};
  }
  AssetRef<Texture> CameraTexture() override { return nullptr; }
  Shared<LuminanceImage> Luminance() override { return {}; }
  CameraIntrinsics ImageIntrinsics() const override { return {}; }
  CameraIntrinsics TextureIntrinsics() const override { return {}; }
  bool ReadDepth(Texture2D&) override { return false; }
  SegmentationStatus ReadPersonMask(Texture2D&) override { return SegmentationStatus::Unavailable; }
  LightEstimate EstimateLight() override { return {}; }

 private:
  // The session counts as tracking from the start; a test never has to wait for it.
  ARFrame frame_{.status = SessionStatus::Tracking, .number = 1};
};

/// A phone whose only part is that service.
class StubDevice final : public Device {
 public:
  Ref<ARService> AR() override { return &service; }
  std::optional<Quat> Attitude() const override { return std::nullopt; }
  ScreenOrientation Orientation() const override { return ScreenOrientation::Portrait; }
  bool HasPermission(Permission) const override { return true; }
  Task RequestPermissions(std::vector<Permission>) override { co_return; }

  StubARService service;
};

// Makes a new object at each call, even for an id used before. When the tests see the same user
// again for such a face, the helper must have matched it by id and not by object.
Shared<AugmentedFace> Face(TrackableId id, Vec3 position, TrackingState state = TrackingState::Tracking) {
  auto face = MakeShared<AugmentedFace>();
  face->id = id;
  face->trackingState = state;
  face->centerPose = {position, Quat()};
  face->vertices = test::TrackedFace();
  return face;
}

/// The mask helper over the stub service, with an action that writes down each user that it is handed.
class TwoFaces : public test::SceneTest {
 protected:
  TwoFaces() {
    // The order matters: the bus has to run before the recorder and the request use it, and the
    // stub device has to be in place before the manager is spawned. That is also why heard is
    // optional, as it can only be made in this body.
    test::StartBus();
    RegisterMaskTypes();
    device = &scene->System<StubDevice>();
    heard.emplace(std::initializer_list<core::EventAddress>{C_MSK::Cb_OnTrackongStateChange});
    Spawn(R"({"name": "Masks", "components": [{"$type": "ARMaskManager"}]})");
    core::MessageCustomer_Base::SendEventMessage(C_MSK::Req_RegistFaceUpdate, FaceUpdateAction([this](Arguments args) {
                                                   const auto user = args[0].As<Shared<VisomUser>>();
                                                   // The position is copied because the user changes
                                                   // with the next update. The pointer serves only to
                                                   // tell users apart; it owns nothing and is not read
                                                   // through.
                                                   calls.push_back({user.Get(), Vec3(user->pos)});
                                                 }));
    Step(2);  // The request is queued.
  }

  StubDevice* device = nullptr;
  std::optional<test::BusRecorder> heard;
  std::vector<std::pair<const VisomUser*, Vec3>> calls;
};

TEST_F(TwoFaces, EachTrackedFaceHasItsOwnUserAndTheActionsRunForEachInListOrder) {
  // The ids are out of order on purpose of the check: a helper that ran through its users by id
  // would hand over face 3 first.
  device->service.SetFaces({Face(7, {-0.1f, 0, 0.5f}), Face(3, {0.12f, 0.02f, 0.6f})});
  Step();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_NE(calls[0].first, calls[1].first) << "a user for each face";
  EXPECT_THAT(calls[0].second, test::Near(Vec3(-0.1f, 0, 0.5f), 1e-4f)) << "in the list's order";
  EXPECT_THAT(calls[1].second, test::Near(Vec3(0.12f, 0.02f, 0.6f), 1e-4f));
  const std::array users{calls[0].first, calls[1].first};
  calls.clear();
  Step();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].first, users[0]) << "the same users in the next frame";
  EXPECT_EQ(calls[1].first, users[1]);
  // News of the tracking state is queued, so it is given time to arrive. Two faces still make one
  // change, not two.
  Step(2);
  EXPECT_EQ(heard->Count(C_MSK::Cb_OnTrackongStateChange), 1);

  // A paused face keeps its user without an update, and so does a face that drops out of the list.
  calls.clear();
  device->service.SetFaces({Face(7, {-0.1f, 0, 0.5f}, TrackingState::Paused), Face(3, {0.12f, 0.02f, 0.6f})});
  Step();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].first, users[1]);
  device->service.SetFaces({Face(3, {0.12f, 0.02f, 0.6f})});
  Step();
  device->service.SetFaces({Face(7, {-0.1f, 0, 0.5f}), Face(3, {0.12f, 0.02f, 0.6f})});
  // Clears the call that face 3 made while it was alone, so that the two below come from one
  // frame.
  calls.clear();
  Step();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].first, users[0]);
  EXPECT_EQ(calls[1].first, users[1]);
  // Still the two users from the first frame: neither the pause nor the gap in the list made
  // another.
  EXPECT_EQ(log.Count("ARMask VisomEngine Complete"), 2);
  EXPECT_EQ(heard->Count(C_MSK::Cb_OnTrackongStateChange), 1) << "a list with faces never clears the flag";
  // Only an empty list ends the tracking, and the event that follows carries false.
  device->service.SetFaces({});
  Step(3);
  EXPECT_EQ(heard->Count(C_MSK::Cb_OnTrackongStateChange), 2);
  EXPECT_FALSE(heard->Last(C_MSK::Cb_OnTrackongStateChange)[0].As<bool>());
}

TEST_F(TwoFaces, AStoppedFaceGivesUpItsUserAndComesBackWithANewOne) {
  device->service.SetFaces({Face(7, {-0.1f, 0, 0.5f})});
  Step();
  ASSERT_EQ(calls.size(), 1u);
  device->service.SetFaces({Face(7, {-0.1f, 0, 0.5f}, TrackingState::Stopped)});
  Step();
  // The count of log lines is used here, not the user's address, since a new user may be given the
  // address of a released one.
  EXPECT_EQ(log.Count("ARMask VisomEngine Complete"), 1) << "the stopped face's user is released, not remade";
  device->service.SetFaces({Face(7, {-0.1f, 0, 0.5f})});
  Step();
  EXPECT_EQ(log.Count("ARMask VisomEngine Complete"), 2) << "the face listed again starts over with a new user";
  // One call from each of the two frames in which the face was tracked.
  EXPECT_EQ(calls.size(), 2u) << "no action for the stopped face";

  device->service.SetFaces({Face(9, {0, 0, 0.4f}, TrackingState::Stopped)});
  Step();
  EXPECT_EQ(log.Count("ARMask VisomEngine Complete"), 3) << "a face first listed stopped is made and released at once";
  // The stopped listing left no user behind, so the paused face needs a new one, the fourth. It is
  // made although the face is not tracked, but no action runs for it.
  device->service.SetFaces({Face(9, {0, 0, 0.4f}, TrackingState::Paused)});
  Step();
  EXPECT_EQ(log.Count("ARMask VisomEngine Complete"), 4);
  EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
}  // namespace quorva::face
