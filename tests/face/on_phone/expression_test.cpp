/*
 * Scripts a phone's face and checks that the blend weights and position worked out from its mesh
 * and pose match the script. The phone is changed before the rig is spawned.
 */
#include "face/engine/arcore_ext.h"
#include "face/engine/visom_engine.h"
#include "face/engine/visom_user.h"
#include "platform/device/session.h"
#include "tests/support/near.h"
#include "tests/support/phone/phone_test.h"

namespace quorva::face {
namespace {

using FacialEngine = test::PhoneTest;

TEST_F(FacialEngine, RecoversTheExpressionThatThePhonesUserIsScriptedToMake) {
  ChangePhone(R"({"face": {"position": [0.02, -0.01, 0.45], "rotation": [5, -15, 0], "script": [
      {"time": 1.5, "expression": {}}, {"time": 2, "expression": {"jawOpen": 0.6, "eyeBlink_L": 1}}]}})");
  SpawnRig(R"({"cameraDirection": "FrontFacing", "config": {"augmentedFaceMode": "Mesh"}})");
  VisomEngine_GoogleARCore engine;
  VisomUser user(engine);
  const auto follow = [&](int frames) {
    // A frame without a tracked face still uses up one of the count, so the checks depend on when
    // tracking starts.
    for (std::vector<Shared<AugmentedFace>> faces; frames-- > 0;) {
      Step();
      Session::GetTrackables(faces);
      if (faces.empty()) continue;
      const Pose& head = faces[0]->centerPose;
      user.Update(ARcore_ext::MakeSM(faces[0]->vertices), Position(head.position), Orientation(head.rotation));
    }
  };

  using enum BlendShapeEnum;
  follow(44);
  EXPECT_NEAR(user.BlendWeight()[jawOpen], 0, 0.05);
  follow(30);
  EXPECT_NEAR(user.BlendWeight()[jawOpen], 0.6, 0.05);
  EXPECT_NEAR(user.BlendWeight()[eyeBlink_L], 1, 0.05);
  // The script never names the right eye, so this catches a left and right mix-up.
  EXPECT_NEAR(user.BlendWeight()[eyeBlink_R], 0, 0.05);
  EXPECT_THAT(user.pos.vec3(), test::Near(Vec3(0.02f, -0.01f, 0.45f), 0.005f));
}

}  // namespace
}  // namespace quorva::face
