#include "positioning/client/ar_mesh_manager.h"
#include "positioning/client/coordinates.h"
#include "positioning/client/vps_main.h"
#include "tests/support/near.h"
#include "tests/support/scene/scene_test.h"

namespace quorva::positioning {
namespace {

using test::Near;

TEST(PositioningGeometry, TheMirrorFlipsYAndIsItsOwnInverse) {
  const struct {
    Pose pose;
    Pose mirrored;
  } kCases[] = {
      {{}, {}},
      {{{1, 2, 3}, QuatXYZW(0.1f, 0.2f, 0.3f, 0.927362f)}, {{1, -2, 3}, QuatXYZW(-0.1f, 0.2f, -0.3f, 0.927362f)}},
      {{{-4, 0.5f, 0}, Euler(0, 90, 0)}, {{-4, -0.5f, 0}, Euler(0, 90, 0)}},
  };
  for (const auto& [pose, mirrored] : kCases) {
    const Pose gl = CoordinateUtils::ConvertToOpenGL(pose);
    EXPECT_THAT(gl.position, Near(mirrored.position, 1e-5f));
    EXPECT_NEAR(std::abs(glm::dot(gl.rotation, mirrored.rotation)), 1, 1e-5f);  // q and -q are one rotation.
    const Pose back = CoordinateUtils::ConvertToUnity(gl);
    EXPECT_THAT(back.position, Near(pose.position, 1e-5f));
    EXPECT_NEAR(std::abs(glm::dot(back.rotation, pose.rotation)), 1, 1e-5f);
  }
}

TEST(PositioningGeometry, VectorsKeepDoublePrecision) {
  EXPECT_EQ(Vector3d(std::vector<double>{1, 2, 3, 4}).ToArray(), (std::array<double, 3>{0, 0, 0}));
  const Vector3d turned = AngleAxis(90, {0, 0, 1}) * Vector3d(1, 0, 0);
  EXPECT_NEAR(turned.x, 0, 1e-7);
  EXPECT_NEAR(turned.y, 1, 1e-7);
  // A UTM position keeps its centimetres through a rotation, which floats would lose.
  const Vector3d far(953658.3092484606, 1951977.3660039427, 54.51);
  const Vector3d same = Quat() * far;
  EXPECT_EQ(same.x, far.x);
  EXPECT_EQ(same.y, far.y);
  EXPECT_EQ(TimeUtils::GetUnixNanoseconds() % 1'000'000, 0u);
}

class MeshMapTest : public test::SceneTest {
 protected:
  ~MeshMapTest() override { meshes.RemoveArObjectOnMeshMap(); }
  ArMeshManager& meshes = ArMeshManager::Instance();
};

TEST_F(MeshMapTest, PlacesTheMeshMapFromTheDevicesPoseInUtm) {
  const auto& [meshPosition, meshRotation] = VPSMain::SiteOf("Zuvuzo");
  // The device's frame is the mesh's own: the map lies at the AR world's origin, unturned.
  Pose pose = meshes.GetVpsTransformToUnityWorld(meshPosition, meshRotation, meshPosition, meshRotation);
  EXPECT_THAT(pose.position, Near(Vec3(0), 1e-4f));
  EXPECT_NEAR(std::abs(glm::dot(pose.rotation, Quat())), 1, 1e-5f);
  // A metre west of it, unturned: the map a metre east of the AR origin.
  pose = meshes.GetVpsTransformToUnityWorld(meshPosition - Vector3d(1, 0, 0), Quat(), meshPosition, meshRotation);
  EXPECT_THAT(pose.position, Near(Vec3(1, 0, 0), 1e-3f));
  EXPECT_EQ(ArMeshManager::mCorrPosition.x, meshPosition.x - 1);
}

TEST_F(MeshMapTest, MapsTheCameraOntoTheMinimap) {
  const auto& [meshPosition, meshRotation] = VPSMain::SiteOf("Zuvuzo");
  ArMeshManager::mCorrPosition = meshPosition;
  ArMeshManager::mCorrRotation = Quat();
  const std::array<float, 3> place = meshes.GetPositionInMiniMap({}, VPSMain::Utm2MiniMap());
  EXPECT_NEAR(place[0], 22.60547296 * meshPosition.x - 21554408.84162896, 0.01);
  EXPECT_NEAR(place[1], -22.60427499 * meshPosition.y + 44125275.72212595, 0.01);
  // The fixed matrix puts the mesh origin at pixel (3488, 2243).
  EXPECT_NEAR(place[0], 3488, 1);
  EXPECT_NEAR(place[1], 2243, 1);

  // Without a turn the camera's z is UTM's up, so it looks straight down: the heading follows its y axis (north,
  // 90 degrees), plus 180 and the last orientation offset.
  meshes.theta_offset = -90;
  EXPECT_NEAR(meshes.GetPositionInMiniMap({}, VPSMain::Utm2MiniMap())[2], -90 + 90 + 180, 1e-3);
}

TEST_F(MeshMapTest, ClosingDestroysEveryMapAndTheirObjects) {
  const Ref<SceneObject> a = SceneObject::Create("a"), b = SceneObject::Create("b"), c = SceneObject::Create("c");
  meshes.AddArObjectOnMeshMap("Zuvuzo", a, {{1, 0, 0}, Quat()}, Vec3(2));
  meshes.AddArObjectOnMeshMap("Zuvuzo", b, {}, Vec3(1));
  meshes.AddArObjectOnMeshMap("Elsewhere", c, {}, Vec3(1));
  EXPECT_EQ(a->GetTransform()->Parent()->Name(), "Zuvuzo");
  EXPECT_EQ(a->GetTransform()->LocalScale(), Vec3(2));
  EXPECT_EQ(b->GetTransform()->Parent(), a->GetTransform()->Parent());

  meshes.UpdateArMeshMapAnchor("Zuvuzo", {{0, 0, 5}, Quat()}, Vec3(1));
  EXPECT_THAT(a->GetTransform()->Position(), Near(Vec3(1, 0, 5)));
  meshes.SetDestroyMeshMap("Zuvuzo");
  meshes.RemoveArObjectOnMeshMap();
  Step();
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  EXPECT_FALSE(c);  // Another map's objects would otherwise stay over later contents.
  EXPECT_FALSE(meshes.Has("Zuvuzo"));
  EXPECT_EQ(meshes.GetArMeshMapAnchor("Zuvuzo"), Pose());
}

}  // namespace
}  // namespace quorva::positioning
