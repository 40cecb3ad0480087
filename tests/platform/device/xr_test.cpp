/*
 * Runs the manager layer, in which planes, images, faces and anchors become scene objects, against
 * the simulated phone. The fixture spawns one rig with all managers and a camera below it;
 * `Record` gathers what a manager announces, and the tests compare that with the objects
 * themselves. Positions are checked in world space, so a missing conversion from session space
 * shows as an error of 10 m.
 */
#include "platform/base/screen.h"
#include "platform/device/pose_driver.h"
#include "platform/device/xr/xr_camera.h"
#include "platform/device/xr/xr_managers.h"
#include "platform/device/xr/xr_plane_mesh.h"
#include "platform/device/xr/xr_session.h"
#include "platform/render/mesh_filter.h"
#include "tests/support/near.h"
#include "tests/support/phone/phone_test.h"

namespace quorva::test {
namespace {

/// The rig stands 10 m to the right, so that the session's space and the world's differ.
class CrossVendor : public PhoneTest {
 protected:
  // The point 1.5 m ahead in the session's space, moved by the rig's 10 m.
  static constexpr Vec3 kAhead{10, 0, 1.5f};

  CrossVendor() {
    Spawn(R"({"name": "Rig", "position": [10, 0, 0], "components": [
        {"$type": "XrSession"}, {"$type": "XrOrigin", "camera": "Camera"},
        {"$type": "XrPlaneManager", "trackableTemplate": {"components": [{"$type": "MeshFilter"}, {"$type": "XrPlaneMesh"}]}},
        {"$type": "XrFaceManager", "trackableTemplate": {"components": [{"$type": "MeshFilter"}]}},
        {"$type": "XrImageManager", "referenceLibrary": {"images": [{"name": "poster"}]}},
        {"$type": "XrRaycastManager"}, {"$type": "XrAnchorManager"}],
      "children": [{"name": "Camera", "components": [{"$type": "Camera"}, {"$type": "XrCamera"}, {"$type": "PoseDriver"}]}]})");
  }

  /// Collects what the manager announces.
  template <class Manager, class T>
  void Record(XrChanges<T>& all) {
    // The lists add up over all announcements, and the lambda keeps a reference, so the target
    // must live as long as the manager can still announce. The fixture's own members are used for
    // that.
    Get<Manager>("Rig")->changed.Connect([&all](const XrChanges<T>& changes) {
      std::ranges::copy(changes.added, std::back_inserter(all.added));
      std::ranges::copy(changes.updated, std::back_inserter(all.updated));
      std::ranges::copy(changes.removed, std::back_inserter(all.removed));
    });
  }

  XrChanges<XrPlane> planes;
  XrChanges<XrImage> images;
  XrChanges<XrFace> faces;
};

TEST_F(CrossVendor, PlanesBecomeObjectsThatRaysHitAndAResetRemoves) {
  // Connected before the first plane is found, or its announcement would be missed.
  Record<XrPlaneManager>(planes);
  StepUntilPlane();
  ASSERT_EQ(planes.added.size(), 1u);
  const Ref<XrPlane> plane = planes.added[0];
  float reach = 0;
  plane->boundaryChanged.Connect(
      [&] { reach = plane->GetComponent<MeshFilter>()->SharedMesh()->LocalBounds().Max().x; });
  StepSeconds(1);
  EXPECT_NEAR(reach, 1.5f, 1e-3f);
  EXPECT_THAT(plane->GetTransform()->Position(), Near(kAhead, 1e-3f));

  std::vector<TrackableHit> hits;
  const auto raycasts = Get<XrRaycastManager>("Rig");
  ASSERT_TRUE(raycasts->Raycast(Vec2(Screen::Width(), Screen::Height()) * 0.5f, hits, HitFlags::PlaneWithinPolygon));
  EXPECT_THAT(hits[0].pose.position, Near(kAhead, 1e-3f));
  EXPECT_EQ(Get<XrPlaneManager>("Rig")->Find(hits[0].Id()), plane);
  raycasts->SetEnabled(false);
  // Straight down onto the plane from 1 m above it: the ray would hit, but a disabled manager
  // answers no.
  EXPECT_FALSE(raycasts->Raycast(Ray(kAhead + kUp, -kUp), hits, HitFlags::AnyPlane));

  // After the reset the old object is destroyed and announced as removed once. The floor found
  // afterwards is a second addition, not the first one revived.
  Get<XrSession>("Rig")->Reset();
  Step();
  EXPECT_EQ(planes.removed.size(), 1u);
  EXPECT_FALSE(plane);
  StepUntilPlane();
  EXPECT_EQ(planes.added.size(), 2u);
}

TEST_F(CrossVendor, AnchorsAreAddedEitherWayAndRemoved) {
  Step(5);
  const auto manager = Get<XrAnchorManager>("Rig");
  const Ref<XrAnchor> added = manager->AddAnchor({kAhead, {}});
  // The other way to make an anchor: the component on a spawned object, which the manager also
  // moves and can remove.
  const auto authored =
      Spawn(R"({"position": [1, 2, 3], "components": [{"$type": "XrAnchor", "destroyOnRemoval": false}]})")
          ->GetComponent<XrAnchor>();
  ChangePhone(R"({"now": {"shiftAnchors": [0, 1, 0]}})");
  Step();
  EXPECT_THAT(added->GetTransform()->Position(), Near(kAhead + kUp));
  EXPECT_THAT(authored->GetTransform()->Position(), Near(Vec3(1, 3, 3)));

  // Removal destroys the object of the first anchor. The authored one has `destroyOnRemoval` off,
  // so its object stays and its state falls to None.
  EXPECT_TRUE(manager->RemoveAnchor(added) && manager->RemoveAnchor(authored));
  Step(2);
  EXPECT_FALSE(added);
  EXPECT_EQ(authored->State(), XrTrackingState::None);
  EXPECT_EQ(manager->Count(), 0);
}

TEST_F(CrossVendor, AnImageMovesOnlyIfAllowedAndIsLimitedOutOfSight) {
  Record<XrImageManager>(images);
  ChangePhone(R"({"images": [{"name": "poster"}]})");
  Step(5);
  const Ref<XrImage> image = images.added.at(0);
  ChangePhone(R"({"images": [{"name": "poster", "position": [0, 0, 2]}]})");
  Step();
  // No moving images have been requested yet, so the object stays where the poster was first seen,
  // although the phone now has it at 2 m.
  EXPECT_THAT(image->GetTransform()->Position(), Near(kAhead));
  Get<XrImageManager>("Rig")->requestedMaxNumberOfMovingImages = 1;
  ChangePhone(R"({"images": [{"name": "poster", "covered": true}]})");
  Step();
  // With one moving image allowed, the object catches up with the earlier move: 0 + 10 to the
  // right and 2 ahead. Being covered limits its state but does not remove it.
  EXPECT_THAT(image->GetTransform()->Position(), Near(Vec3(10, 0, 2)));
  EXPECT_EQ(image->State(), XrTrackingState::Limited);
}

TEST_F(CrossVendor, TurningToTheUserTradesPlanesForAFaceBeforeTheCamera) {
  Record<XrFaceManager>(faces);
  StepUntilPlane();
  Get<PoseDriver>("Camera")->SetEnabled(false);
  Get<XrCamera>("Camera")->requestedFacingDirection = CameraDirection::FrontFacing;
  Step(6);
  EXPECT_EQ(Get<XrSession>("Rig")->State(), XrTrackingState::Tracking);
  // Planes do not survive the change to the front camera.
  EXPECT_EQ(Get<XrPlaneManager>("Rig")->Count(), 0);
  const Ref<XrFace> face = faces.added.at(0);
  // Measured in the camera's own space, so the camera's place in the world does not matter: the
  // face is 0.42 m straight ahead.
  EXPECT_THAT(Get("Camera")->InverseTransformPoint(face->GetTransform()->Position()), Near(Vec3(0, 0, 0.42f)));
  EXPECT_EQ(face->GetComponent<MeshFilter>()->SharedMesh()->Data().vertices.size(), 468u);
  EXPECT_FALSE(faces.updated.empty());
}

}  // namespace
}  // namespace quorva::test
