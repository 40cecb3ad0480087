/*
 * Checks when a mesh's box lets it be drawn, which mesh a filter calls its own, and in what order
 * cameras report. The tests add objects to the render fixture's scene, which has a camera already.
 * Results are read from the middle of the screen or from the objects after a frame.
 */
#include <gmock/gmock.h>

#include "platform/render/mesh_filter.h"
#include "platform/render/render_system.h"
#include "tests/platform/render/render_fixture.h"

namespace quorva::test {
namespace {

using MeshBounds = RenderTest;

TEST_F(MeshBounds, SetBoundsStandThroughChangesAndCullWithNegativeExtents) {
  const Ref<MeshRenderer> quad = Quad({0, 0, 0}, Color::White());
  const AssetRef<Mesh> mesh = quad->GetComponent<MeshFilter>()->OwnMesh();
  const Bounds computed = mesh->LocalBounds();

  // A box beside the camera's view culls the quad; one with a negative extent over it does not.
  mesh->SetBounds(Bounds{{10, 0, 0}, {1, 1, 1}});
  mesh->Edit();  // The vertices change: the set box stays.
  EXPECT_EQ(mesh->LocalBounds().center, Vec3(10, 0, 0));
  Graphics::SetDrawsFrames(true);
  Step();
  EXPECT_THAT(Picture::OfScreen().Center(), Near(kBlack));
  // The box lies over the quad again, but its height is negative. Culling must not take that for a
  // box that is nowhere.
  mesh->SetBounds(Bounds{{0, 0, 0}, {1, -0.5f, 1}});
  Step();
  EXPECT_THAT(Picture::OfScreen().Center(), Near(kWhite));

  // Without a set box the mesh goes back to the one computed from its vertices.
  mesh->SetBounds(std::nullopt);
  EXPECT_EQ(mesh->LocalBounds().size, computed.size);
}

TEST_F(MeshBounds, OwnMeshIsAFreshOneOnceItsOwnWasDestroyed) {
  const Ref<MeshFilter> filter = Quad({0, 0, 0}, Color::White())->GetComponent<MeshFilter>();
  const AssetRef<Mesh> own = filter->OwnMesh();
  EXPECT_EQ(filter->OwnMesh(), own);
  own->Destroy();
  const AssetRef<Mesh> fresh = filter->OwnMesh();
  ASSERT_TRUE(fresh);
  // The new mesh starts empty and takes nothing over from the destroyed one.
  EXPECT_TRUE(fresh->Data().vertices.empty());
  EXPECT_EQ(filter->OwnMesh(), fresh);
}

TEST_F(MeshBounds, EveryCameraTellsWhenItHasRendered) {
  // The greater depth makes this camera render after the fixture's own.
  Spawn(R"({"name": "Second", "components": [{"$type": "Camera", "depth": 1}]})");
  std::vector<std::string> rendered;
  RenderSystem::Get().cameraRendered.Connect([&](Ref<Camera> camera) { rendered.push_back(camera->Name()); });
  Graphics::SetDrawsFrames(true);
  Step();
  EXPECT_THAT(rendered, testing::ElementsAre("Camera", "Second"));
}

}  // namespace
}  // namespace quorva::test
