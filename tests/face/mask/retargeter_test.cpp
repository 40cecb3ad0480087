/*
 * Runs a simulated face through the solver and onto a wire mesh, then checks pose, expression,
 * vertices and the drawn picture. The test plays the helper's part: in each frame it updates one
 * user from the tracked face and hands it to the retargeter.
 */
#include "face/engine/retargeter.h"

#include "face/engine/arcore_ext.h"
#include "face/engine/register_types.h"
#include "face/engine/visom_engine.h"
#include "face/engine/visom_user.h"
#include "face/mask/mask_engine_helper.h"
#include "platform/device/session.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh.h"
#include "tests/support/near.h"
#include "tests/support/pixels/pixels.h"
#include "tests/support/session/session_test.h"

namespace quorva::face {
namespace {

using test::Near;

using Retargeter = test::SessionTest;

TEST_F(Retargeter, DrawsTheEnginesReconstructionAtTheUsersPose) {
  RegisterEngineTypes();
  ChangePhone(R"({"face": {"position": [0.03, 0.01, 0.45], "rotation": [0, 20, 0], "expression": {"jawOpen": 0.8}}})");
  ASSERT_EQ(
      Restart(
          R"({"ARCameraType": "GoogleARCore_Front", "CameraDirection": "FrontFacing", "AugmentedFaceMode": "Mesh"})"),
      "");
  const Ref<GoogleARCore_WireFrame_Retargeter> wire =
      Spawn(R"({"name": "Wire", "components": [{"$type": "MeshFilter"}, {"$type": "MeshRenderer"},
                {"$type": "GoogleARCore_WireFrame_Retargeter", "UniqueName": "wire"}]})")
          ->GetComponent<GoogleARCore_WireFrame_Retargeter>();
  // Before a face is seen, the mesh already has its full size: 1220 vertices, all at the origin,
  // and 6912 indexes, which make 2304 triangles. Retargeting then only has to move vertices.
  const AssetRef<Mesh> mesh = wire->GetComponent<MeshFilter>()->SharedMesh();
  ASSERT_EQ(mesh->Data().vertices.size(), 1220u);
  EXPECT_TRUE(std::ranges::all_of(mesh->Data().vertices, [](Vec3 v) { return v == Vec3(0); }));
  EXPECT_EQ(mesh->Data().Triangles().size(), 6912u);
  EXPECT_TRUE(wire->GetComponent<MeshRenderer>()->SharedMaterial());

  VisomUser user(ARCoreMaskHelper::Engine());
  std::vector<Shared<AugmentedFace>> faces;
  for (int frame = 0; frame < 40; ++frame) {
    Step();
    Session::GetTrackables(faces);
    // The first frames may list no face yet; they are skipped, so fewer than 40 updates may run.
    if (faces.empty()) continue;
    const Pose& head = faces[0]->centerPose;
    user.Update(ARcore_ext::MakeSM(faces[0]->vertices), Position(head.position), Orientation(head.rotation));
    wire->Retarget(user);
  }
  // The last Retarget came after its frame's step, so one more step is needed for the picture to
  // show it.
  Step();
  EXPECT_THAT(wire->GetTransform()->Position(), Near(Vec3(0.03f, 0.01f, 0.45f), 0.01f));
  // The wire takes the face's rotation as it is, without the half turn that a mask gets.
  EXPECT_THAT(wire->GetTransform()->Rotation(), Near(Euler(0, 20, 0), 0.05f));
  EXPECT_NEAR(user.BlendWeight()[BlendShapeEnum::jawOpen], 0.8, 0.1);
  EXPECT_EQ(mesh->Data().vertices, user.reconSM().shape.ToUVector3Array());
  Graphics::SaveScreenshot(std::filesystem::path(PICTURE_FOLDER) / "retargeted_face.png");  // To look at.
  EXPECT_GT(test::Picture::OfScreen().Count(Pixel{77, 255, 153, 255}, 40), 500) << "its net is drawn";
}

}  // namespace
}  // namespace quorva::face
