#include "core/bus/message_customer.h"
#include "platform/base/clock.h"
#include "positioning/client/ar_mesh_manager.h"
#include "positioning/client/configs.h"
#include "positioning/client/vps_main.h"
#include "tests/positioning/client/positioning_test.h"
#include "tests/support/bus/bus_recorder.h"
#include "tests/support/near.h"

namespace quorva::test {
namespace {

using core::C_Native;
using positioning::ArMeshManager;
using positioning::Configs;
using positioning::VPSMain;

class MainLoopTest : public PositioningTest {
 protected:
  MainLoopTest() {
    // Each frame waits for the answers it asks for, so the count of requests does not hang on the machine's load.
    Time::SetLockstep(true);
    Serve();
    // Something on the site's map, so that its anchor exists.
    ArMeshManager::Instance().AddArObjectOnMeshMap("Zuvuzo", lantern, {}, Vec3(1));
  }
  ~MainLoopTest() override {
    ArMeshManager::Instance().RemoveArObjectOnMeshMap();
    Time::SetLockstep(false);
  }

  Ref<VPSMain> StartContent() {
    return Spawn(R"({"name": "VPS", "components": [{"$type": "VPSMain"}]})")->GetComponent<VPSMain>();
  }

  int Reports(std::string_view text) const {
    int count = 0;
    for (const BusRecorder::Message& message : bus.messages) {
      count += message.address == core::EventAddress(C_Native::Cb_SetNativeTessikEvent) &&
               message.args[0].Or<std::string>() == text;
    }
    return count;
  }

  /// Runs scene time, giving the server's answers the real time that they take.
  void Run(float seconds) {
    for (int frame = 0; frame < int(seconds * 30); ++frame) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  /// The site's anchor, which the lantern hangs under.
  Ref<SceneObject> Anchor() { return lantern ? lantern->GetTransform()->Parent()->Owner() : nullptr; }

  Ref<SceneObject> lantern = SceneObject::Create("Lantern");

  BusRecorder bus{{C_Native::Cb_SetNativeTessikEvent, C_Native::Cb_SetNativeUIStatus,
                   core::C_ARPlaneTracking::Cb_ClearGlobalAnchor, core::C_ContentEvent::Cb_ContentObjectDestroy}};
};

TEST_F(MainLoopTest, LocalisesOnceASecondWhileTrackedAndShowsTheMapAtHighPrecision) {
  const Ref<VPSMain> main = StartContent();
  Step(2);
  EXPECT_EQ(bus.Count(C_Native::Cb_SetNativeUIStatus), 1);
  EXPECT_TRUE(Anchor());
  EXPECT_FALSE(Anchor()->ActiveSelf());  // Hidden until an answer is precise.

  Run(0.9f);
  // About a second after the first frame the first request goes out: the channel connected meanwhile.
  EXPECT_EQ(server->Requests(), 0);
  ASSERT_TRUE(StepUntil([&] { return server->Requests() >= 1; }, 5));
  EXPECT_FALSE(log.Contains("OnError : grpcInfo=gRPC connection is not ready,-40104"));

  Run(1);
  ASSERT_GE(server->Requests(), 1);
  EXPECT_GE(Reports("precision_3"), 1);
  EXPECT_EQ(main->VpsStatus(), 3);
  EXPECT_TRUE(Anchor()->ActiveSelf());

  // The anchor lies where the answer puts the mesh map: the room's origin in the site against the mesh's.
  const auto& [meshPosition, meshRotation] = VPSMain::SiteOf("Zuvuzo");
  const samples::Site site = samples::Site::Sample();
  const glm::dquat correction = site.Correction();
  const Quat deviceRotation =
      QuatXYZW(float(correction.x), float(correction.y), float(correction.z), float(correction.w));
  const Pose expected = ArMeshManager::Instance().GetVpsTransformToUnityWorld(
      positioning::Vector3d(site.origin.x, site.origin.y, site.origin.z), deviceRotation, meshPosition, meshRotation);
  EXPECT_THAT(Anchor()->GetTransform()->Position(), Near(expected.position, 1e-2f));

  // Losing the focus hides the site until the next precise answer; losing AR tracking hides it at once. Just after
  // an answer, the next is a second away.
  const int answered = Reports("precision_3");
  ASSERT_TRUE(StepUntil([&] { return Reports("precision_3") > answered; }, 10));
  scene->SetFocused(false);
  Step();
  scene->SetFocused(true);
  Step(2);
  EXPECT_FALSE(Anchor()->ActiveSelf());
  Run(1.2f);
  EXPECT_TRUE(Anchor()->ActiveSelf());
  ChangePhone(R"({"service": {"tracking": false}})");
  Step(2);
  EXPECT_FALSE(Anchor()->ActiveSelf());
  ChangePhone(R"({"service": {"tracking": true}})");
  Run(0.5f);
  EXPECT_TRUE(Anchor()->ActiveSelf());

  // Tracked: one request a second.
  const int before = server->Requests();
  Run(5);
  EXPECT_GE(server->Requests() - before, 4);
  EXPECT_LE(server->Requests() - before, 6);
  EXPECT_GE(Reports("precision_3"), server->Requests() - 1);  // The last may still be on its way.

  // Lost: ten a second, and the map hides with the precision.
  server->Tell({{.status = "eLOST", .precision = "eMID"}});
  Run(1.2f);
  const int lostBefore = server->Requests();
  Run(2);
  EXPECT_GE(server->Requests() - lostBefore, 12);
  EXPECT_LE(server->Requests() - lostBefore, 21);
  EXPECT_FALSE(Anchor()->ActiveSelf());
}

TEST_F(MainLoopTest, AnOffsetAnswerMovesTheAnchorInTenStepsWhileTrackedAndAtOnceWhileLost) {
  StartContent();
  Run(3);
  ASSERT_GE(server->Requests(), 1);
  const Vec3 home = Anchor()->GetTransform()->Position();

  server->Tell({{.offset = {1, 0, 0}}});
  // Step by step: the anchor moves a tenth of the way each 1/100 s, so at 30 frames a second it takes 3 or 4 frames.
  std::vector<float> seen;
  for (int frame = 0; frame < 75; ++frame) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    seen.push_back(Distance(Anchor()->GetTransform()->Position(), home));
  }
  const float moved = seen.back();
  EXPECT_NEAR(moved, 1, 0.05f);  // A metre east of the room's origin moves the map a metre.
  const auto firstMove = std::ranges::find_if(seen, [](float d) { return d > 0.01f; });
  ASSERT_NE(firstMove, seen.end());
  EXPECT_LT(*firstMove, moved * 0.5f);  // Not in one jump.

  server->Tell({{.status = "eLOST", .precision = "eHIGH", .offset = {0, 0, 0}}});
  seen.clear();
  for (int frame = 0; frame < 45; ++frame) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    seen.push_back(Distance(Anchor()->GetTransform()->Position(), home));
  }
  const auto jump = std::ranges::find_if(seen, [](float d) { return d < 0.5f; });
  ASSERT_NE(jump, seen.end());
  EXPECT_LT(*jump, 0.05f);  // In one step.
}

TEST_F(MainLoopTest, CommandsDriveItAndCloseEndsIt) {
  const Ref<VPSMain> main = StartContent();
  Run(3);
  ASSERT_GE(server->Requests(), 1);

  const struct {
    const char* command;
    bool dynamic;
    float distance;
    float angle;
  } kCommands[] = {{"arobject_true_-1_-5", false, 50, 280}, {"xx arobject_false_30_90", true, 30, 90}};
  for (const auto& [command, dynamic, distance, angle] : kCommands) {
    core::MessageCustomer_Base::SendEventMessage(C_Native::Cb_SetNativeTessikEvent, std::string(command));
    Step(3);
    EXPECT_EQ(Configs::isDynamicArObjects, dynamic) << command;
    EXPECT_EQ(Configs::arObjectDistance, distance) << command;
    EXPECT_EQ(Configs::arObjectAngle, angle) << command;
  }
  // A bad command changes nothing.
  core::MessageCustomer_Base::SendEventMessage(C_Native::Cb_SetNativeTessikEvent, std::string("arobject_true_x_1"));
  Step(3);
  EXPECT_TRUE(Configs::isDynamicArObjects);
  EXPECT_EQ(Configs::arObjectDistance, 30);
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("\"x\" is not a number")));
  Configs::isDynamicArObjects = true;
  Configs::arObjectDistance = 50;
  Configs::arObjectAngle = 280;

  // Disabled and enabled again, it hears each command once.
  main->SetEnabled(false);
  main->SetEnabled(true);
  core::MessageCustomer_Base::SendEventMessage(C_Native::Cb_SetNativeTessikEvent, std::string("Close"));
  Step(3);
  EXPECT_EQ(log.Count(">> NativeTessikEvent : Close"), 1);

  core::MessageCustomer_Base::SendEventMessage(C_Native::Cb_SetNativeTessikEvent, std::string("close"));
  Step(4);
  // The content's own report comes after the rest of the close sequence.
  EXPECT_EQ(bus.Count(core::C_ARPlaneTracking::Cb_ClearGlobalAnchor), 1);
  EXPECT_EQ(bus.Count(core::C_ContentEvent::Cb_ContentObjectDestroy), 1);
  EXPECT_EQ(bus.Last(C_Native::Cb_SetNativeTessikEvent)[0].Or<std::string>(), "close");
  EXPECT_FALSE(Anchor());
  const int requests = server->Requests();
  Run(3);
  EXPECT_EQ(server->Requests(), requests);
  EXPECT_LE(Reports("precision_3"), requests);  // Late answers change nothing.
}

}  // namespace
}  // namespace quorva::test
