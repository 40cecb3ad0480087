/*
 * Checks the searches that place an anchor by something other than the plain plane search: a
 * tracked image, the cross-vendor rig's planes and images, and cloud anchors. A test restarts the
 * session, spawns a manager with a controller, and steps time until an anchor appears or must
 * still be missing. The poster and the cloud anchors come from the simulated phone and can change
 * in mid-search. Positions are then compared with the known room, and the messages with the
 * recorder that the fixture shares.
 */
#include "ar/tracking/cloud_anchors.h"
#include "ar/tracking/giant_spawn_distance.h"
#include "ar/tracking/image_targets.h"
#include "platform/assets/resources.h"
#include "platform/render/mesh_filter.h"
#include "tests/ar/tracking/tracking_test.h"

namespace quorva::test {
namespace {

// The poster hangs at (0.1, 0.05, 1.4); this is the floor point straight below it.
constexpr Vec3 kUnderPoster{0.1f, 0, 1.4f};

class SearchTest : public TrackingTest {
 protected:
  /// A manager and a controller of these classes, which start at once.
  void EnterSearch(std::string_view manager, std::string_view controller) {
    // The string fields name objects in the spawned tree, with "." for the object that holds the
    // component, so renaming a child means changing the field that refers to it.
    Spawn(fmt::format(R"({{"name": "Manager", "components": [
      {{"$type": "{}", "bAutoStart": true, "ARCore_PlaneController": "Controller", "m_ARUIController": "TrackingGuide",
        "TrackingStatusMgr": "."}},
      {{"$type": "QuorvaAR_PlaneTrackingStatusCheck"}}, {{"$type": "PlaneSpawner", "guideText": "Text"}}], "children": [
      {{"name": "Controller", "components": [{{"$type": "{}"}}]}},
      {{"name": "Text", "components": [{{"$type": "RectTransform"}}, {{"$type": "Text"}}]}},
      {{"name": "TrackingGuide", "children": [{{"name": "Frame"}}, {{"name": "Tick"}}],
        "components": [{{"$type": "ArUIController_Image", "m_trackingGuide": "Frame", "m_trackingSuccess": "Tick"}}]}}]}})",
                      manager, controller));
  }

  void SetPoster(bool covered) {
    ChangePhone(fmt::format(
        R"({{"images": [{{"name": "poster", "position": [0.1, 0.05, 1.4], "rotation": [0, 30, 0], "covered": {}}}]}})",
        covered));
  }

  void EnterCloudAnchors() {
    Restart();
    // Nothing here starts by itself, so a test has to send Req_StartPlaneTracking. The two ids are
    // what must resolve before the search is complete.
    Spawn(R"({"name": "Cloud", "components": [
      {"$type": "QuorvaARCloudAnchorManager", "CloudAnchorController": ".", "m_ARUIController": "TrackingGuide"},
      {"$type": "ARCoreCloudAnchorController", "arCldAncManager": ".", "planeGenerator": ".",
       "resolveAnchorIdList": ["door", "desk"]},
      {"$type": "DetectedPlaneGenerator_QuorvaAR", "DetectedPlanePrefab": "ar/plane_visual"}],
      "children": [{"name": "TrackingGuide", "template": "ar/tracking_guide"}]})");
  }

  void TearDown() override {
    // The scene goes first so that errors logged while objects are destroyed are still collected.
    // Each also accepts an empty list, so the one tolerated message need not appear.
    scene.reset();
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("PlaneGenerator is null")));
  }
};

TEST_F(SearchTest, AnObjectLandsUnderAnImageOnceThatHasBeenTrackedForASecond) {
  Restart(R"({"ARCoreImageDatabase": {"images": [{"name": "poster"}]}})");
  EnterSearch("QuorvaARImagePlaneManager", "ARCoreImagePlaneController");
  const Ref<SceneObject> statue = SceneObject::Create("Statue");
  Step();
  Send(C_ARPlaneSpawn::Cb_ARSpawn, statue);
  StepSeconds(3);
  SetPoster(false);
  // 0.7 seconds are short of the one needed, and the two covered seconds must not count. About 0.3
  // remain afterwards, so an anchor within 0.7 shows that the count was kept; a fresh count would
  // take a full second.
  StepSeconds(0.7f);
  SetPoster(true);
  StepSeconds(2);
  EXPECT_FALSE(Anchor());
  SetPoster(false);
  EXPECT_LT(StepUntilAnchor(), 0.7) << "the count goes on where it stopped";
  StepSeconds(1.3f);

  EXPECT_THAT(statue->GetTransform()->Position(), Near(kUnderPoster, 0.01f));
  EXPECT_NEAR(Anchor()->GetTransform()->EulerAngles().y, 30, 0.1);
  EXPECT_EQ(Get<ar::ARCoreImagePlaneController>("Controller")->TrackingImageName, "poster");
  const Ref<SceneObject> onImage = Get<ar::QuorvaARImagePlaneManager>("Manager")->GlobalAnchor();
  // The manager's anchor sits on the image itself, 0.05 above the floor point where the statue
  // stands.
  EXPECT_THAT(onImage->GetTransform()->Position(), Near(kUnderPoster + kUp * 0.05f, 0.01f));

  Send(Req_StartPlaneTracking);
  Step();
  EXPECT_FALSE(onImage);
  EXPECT_TRUE(Named("Frame")->ActiveSelf());
}

TEST_F(SearchTest, TheCrossVendorControllerAnchorsOnAFeatheredPlane) {
  Restart(R"({"ARCameraType": "ARFoundation"})");
  // Set before the search begins, so that the planes it finds are made from the feathered
  // template.
  scene->Find<XrPlaneManager>()->trackableTemplate = Resources::Load<Template>("ar/feathered_plane");
  EnterSearch("QuorvaARPlaneManager", "ARFoundationPlaneController");
  EXPECT_NEAR(StepUntilAnchor(), 2, 0.2);
  Step(3);
  EXPECT_THAT(Anchor()->GetTransform()->Position(), Near(kFloorAhead, 0.01f));
  EXPECT_EQ(Anchor()->GetComponent<XrAnchor>()->State(), XrTrackingState::Tracking);

  const Ref<Behaviour> plane = scene->Find<ar::ArFoundationPlaneMeshVisualizer>();
  const MeshData& mesh = plane->GetComponent<MeshFilter>()->SharedMesh()->Data();
  // The last vertex is the centre, with uv2 at 0, and the first lies on the outer edge. There uv2
  // is radius / (radius - 0.2), so the value reaches 1 where the feather begins, 0.2 inside the
  // edge; a radius of 1 gives 1.25.
  const float radius = Length(mesh.vertices.front() - mesh.vertices.back());
  EXPECT_NEAR(mesh.uv2.at(0).x * (radius - 0.2f), radius, 1e-4);
  EXPECT_EQ(mesh.uv2.back().x, 0);

  const Ref<ar::ARRaycastMangerController> rays = Named("Manager")->AddComponent<ar::ARRaycastMangerController>();
  Step();
  EXPECT_TRUE(rays->PlaneOf(rays->Raycast(Ray(kFloorAhead + kUp, -kUp), HitFlags::PlaneWithinPolygon).value()));
}

TEST_F(SearchTest, TheCrossVendorGiantControllerAnchorsBeyondTheAimedPoint) {
  const std::pair<std::optional<float>, float> table[] = {{std::nullopt, 1}, {2.5f, 2.5f}};  // hook, metres beyond
  for (const auto& [hook, beyond] : table) {
    ar::GiantSpawnDistance = [hook] { return hook; };
    Restart(R"({"ARCameraType": "ARFoundation"})");
    EnterSearch("QuorvaARPlaneManager", "Giant_ARFoundationPlaneController");
    StepUntilAnchor();
    Step(3);
    EXPECT_THAT(Anchor()->GetTransform()->Position(), Near(kFloorAhead + kForward * beyond, 0.01f)) << beyond;
    // The next round spawns objects with the same names, so this manager has to be gone before
    // lookups by name run again.
    DestroyImmediate(Named("Manager"));
    Step();
  }
  // The hook is global and would otherwise reach the tests that run after this one.
  ar::GiantSpawnDistance = nullptr;
}

TEST_F(SearchTest, TheCrossVendorImageControllerWaitsForAnImage) {
  Restart(R"({"ARCameraType": "ARFoundation", "ARFoundationImageDatabase": {"images": [{"name": "poster"}]}})");
  EnterSearch("QuorvaARPlaneManager", "ARFoundationImagePlaneController");
  StepSeconds(3);
  EXPECT_FALSE(Anchor());
  SetPoster(false);
  // Here the image needs no second of tracking, and the anchor follows almost at once.
  EXPECT_LT(StepUntilAnchor(), 0.5);
  EXPECT_THAT(Anchor()->GetTransform()->Position(), Near(kUnderPoster, 0.01f));
  EXPECT_NEAR(Anchor()->GetTransform()->EulerAngles().y, 30, 0.1);
}

TEST_F(SearchTest, CloudAnchorsAreAskedForUntilAllResolve) {
  EnterCloudAnchors();
  ChangePhone(R"({"cloudAnchors": [{"id": "door", "position": [1, 0, 2]}]})");
  Send(Req_StartPlaneTracking);
  StepSeconds(4);
  EXPECT_EQ(heard.Count(Cb_AnchorCreated), 1);
  // One of two ids has resolved, so its own message has come but not the one for all of them.
  EXPECT_EQ(heard.Count(Cb_CloudAnchorAllCreated), 0);
  const auto door = Bus::SendUniqueEventMessage<Ref<SceneObject>>(Req_U_CloudAnchorForId, "door");
  EXPECT_THAT(door->GetTransform()->Position(), Near(Vec3(1, 0, 2)));
  EXPECT_FALSE(Bus::SendUniqueEventMessage<bool>(Req_U_AnchorTrackingStatus, "desk"));

  // No new start is sent: the controller has to ask again for the missing id by itself. The door
  // must not be announced a second time, so the count goes from 1 to 2.
  ChangePhone(R"({"cloudAnchors": [{"id": "door"}, {"id": "desk"}]})");
  StepSeconds(1);
  EXPECT_EQ(heard.Count(Cb_AnchorCreated), 2);
  EXPECT_EQ(heard.Last(Cb_AnchorCreated)[0].As<std::string>(), "desk");
  EXPECT_EQ(heard.Count(Cb_CloudAnchorAllCreated), 1);
  EXPECT_TRUE(Bus::SendUniqueEventMessage<bool>(Req_U_AnchorTrackingStatus, "desk"));

  Send(Req_StartPlaneTracking);
  StepSeconds(3);
  EXPECT_EQ(heard.Count(Cb_CloudAnchorAllCreated), 1) << "a start is refused while there are anchors";
  Get<ar::ARCoreCloudAnchorController>("Cloud")->RemoveCloudAnchor({"door"});
  Step();
  // Removing one id destroys its object, so the reference reads as null, and leaves the other
  // anchor in the list.
  EXPECT_FALSE(door);
  EXPECT_EQ(ar::QuorvaARCloudAnchorManager::CloudAnchors().size(), 1);
}

}  // namespace
}  // namespace quorva::test
