/*
 * Checks what may cover what on screen: real obstacles and people against virtual objects, and a
 * mesh bound to the user's face. The tests work out screen points from world positions, take a
 * reference pixel before the virtual object can affect it, and see whether later frames show the
 * real or the virtual colour there. Missing tracking or masks are provoked through ChangePhone,
 * and the errors are read back with TakeErrors.
 */
#include "ar/rendering/ar_core_depth_effect.h"
#include "ar/rendering/ar_core_segmentation_renderer.h"
#include "ar/rendering/augmented_face_mesh_filter.h"
#include "ar/rendering/lip_eye_module.h"
#include "tests/ar/rendering/view_fixture.h"
#include "tests/support/near.h"

namespace quorva::ar {
namespace {

using test::Near;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Occlusion = ViewTest;

TEST_F(Occlusion, AnObstacleHidesWhatStandsBehindIt) {
  ChangePhone(R"({"room": {"obstacles": [{"center": [-0.3, 0.45, 0.9], "size": [0.6, 0.9, 0.1]}]}})");
  Track();
  const Ref<Camera> camera = ARCameraManager::ARCamera();
  const Ref<ARCoreDepthEffect> effect = camera->AddComponent<ARCoreDepthEffect>();
  // The cube spawned below has its front face at z = 1.6 - 0.25 = 1.35, so both points lie on it.
  // The obstacle spans x from -0.6 to 0 and stands nearer, so it covers the left point and leaves
  // the right one open.
  const Vec2 hidden = OnScreen({-0.15f, 0.2f, 1.35f});
  const Vec2 open = OnScreen({0.15f, 0.2f, 1.35f});
  const Pixel obstacle = NextPicture().At(hidden);

  SpawnRedCube({0, 0.25f, 1.6f}, 0.5f);
  EXPECT_THAT(NextPicture().At(hidden), Near(obstacle));
  EXPECT_THAT(NextPicture().At(open), Near(test::kRed));
  EXPECT_EQ(camera->CommandBufferCount(), 3) << "the background's, and each of the effect's once";

  effect->SetEnabled(false);
  EXPECT_THAT(NextPicture().At(hidden), Near(test::kRed));
  effect->SetEnabled(true);
  effect->OcclusionTransparency = 0;
  EXPECT_THAT(NextPicture().At(hidden), Near(test::kRed));
  effect->OcclusionTransparency = 1;
  // Occlusion comes back gradually: one frame after the change the cube still shows through, and
  // 1.5 seconds later the obstacle hides it fully.
  EXPECT_THAT(NextPicture().At(hidden), Not(Near(obstacle)));
  StepSeconds(1.5f);
  EXPECT_THAT(NextPicture().At(hidden), Near(obstacle));

  ChangePhone(R"({"service": {"tracking": false}})");
  EXPECT_THAT(NextPicture().At(hidden), Near(test::kRed));
}

TEST_F(Occlusion, WithoutABackgroundOnlyTheMapIsMade) {
  const Ref<Camera> camera =
      Spawn(R"({"tag": "MainCamera", "components": [{"$type": "Camera"}]})")->GetComponent<Camera>();
  // This camera has no background renderer, so the effect reports that and attaches one command
  // buffer, for the map, instead of the two it adds beside a background.
  camera->AddComponent<ARCoreDepthEffect>();
  Step();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("requires ARCoreBackgroundRenderer")));
  EXPECT_EQ(camera->CommandBufferCount(), 1);
  EXPECT_TRUE(Shader::Globals().GetTexture("_OcclusionMapBlurred"));
  EXPECT_FALSE(Shader::Globals().GetTexture("_BackgroundTexture"));
}

TEST_F(Occlusion, ThePersonMaskKeepsTheUserBeforeABackdrop) {
  Track(kFront);
  const Pixel face = NextPicture().Center();
  SpawnShape("quad", {0, 0, 2}, 10, R"({"shader": "shaders/AR/BehindPeople", "colors": {"_Color": "#00FF00"}})");
  EXPECT_THAT(NextPicture().Center(), Near(test::kGreen));

  Spawn(R"({"components": [{"$type": "ARCoreSegmentationRenderer"}]})");
  EXPECT_THAT(NextPicture().Center(), Near(face));
  EXPECT_THAT(NextPicture().AtFraction(0.05f, 0.95f), Near(test::kGreen));

  ChangePhone(R"({"service": {"segmentation": "NoMask"}})");
  // Asking again within the same frame reuses the mask already acquired, so the failure surfaces
  // one frame later, and that frame still shows the face.
  SegmentationTexture::PersonMask();
  EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "this frame's mask is there already";
  EXPECT_THAT(NextPicture().Center(), Near(face));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("AcquirePersonMask failed with error NoMask")));
}

TEST_F(Occlusion, TheFaceMeshFollowsTheFace) {
  const Ref<SceneObject> mask = SpawnRedCube({0, 0, -5}, 1);
  mask->AddComponent<AugmentedFaceMeshFilter>()->AutoBind = true;
  Track();
  // With the default settings no face is bound, so the mesh stays where it was spawned.
  EXPECT_THAT(mask->GetTransform()->Position(), Near(Vec3(0, 0, -5)));

  Track(kFront);
  EXPECT_THAT(NextPicture().Center(), Near(test::kRed));
  ChangePhone(R"({"face": {"position": [0, 0.14, 0.42]}})");
  EXPECT_THAT(NextPicture().Center(), Not(Near(test::kRed)));
  EXPECT_THAT(NextPicture().At(OnScreen({0, 0.14f, 0.42f})), Near(test::kRed));
}

TEST_F(Occlusion, TheFinerFaceModesNeedTheirModule) {
  const SessionConfig fine{.augmentedFaceMode = AugmentedFaceMode::MeshImprovedEye};
  EXPECT_TRUE(LipEyeModule::IsCompatibleWithSessionConfig({}, {}));
  EXPECT_TRUE(LipEyeModule::IsCompatibleWithSessionConfig({.LipEyeModuleEnabled = true}, fine));
  // A finer mode without the module is the one refused pair, and the source of the single error
  // below.
  EXPECT_FALSE(LipEyeModule::IsCompatibleWithSessionConfig({}, fine));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("LipEyeModule should be enabled")));
}

}  // namespace
}  // namespace quorva::ar
