/*
 * Checks through rendered pixels how light estimates tint the scene and how a content node's
 * profile grades the camera picture. The tests change the simulated phone, restart the session
 * with Track, and compare centre pixels of later frames, along with the shader globals and
 * lighting settings behind them. In the post-processing tests bus messages select the node, and
 * its profile has to arrive before the node's start message.
 */
#include "ar/rendering/ar_light_estimation_controller.h"
#include "ar/rendering/post_processing.h"
#include "platform/render/lighting.h"
#include "platform/render/post_process.h"
#include "tests/ar/rendering/view_fixture.h"
#include "tests/support/bus/bus_recorder.h"
#include "tests/support/near.h"

namespace quorva::ar {
namespace {

using namespace core::Channel;
using test::Near;
using Bus = core::MessageCustomer_Base;

class LightEstimation : public ViewTest {
 protected:
  LightEstimation() { SpawnShape("cube", {0, 0.2f, 1.3f}, 0.4f, R"({"shader": "shaders/Lit"})"); }

  // Member initializers run before the constructor body, so the controller exists before the cube
  // is spawned; ViewTest's constructor has registered the rendering types by then.
  const Ref<ArLightEstimationController> controller =
      Spawn(R"({"components": [{"$type": "ArLightEstimationController"}]})")
          ->GetComponent<ArLightEstimationController>();
};

TEST_F(LightEstimation, TheAmbientEstimateTintsObjectsAndIsClamped) {
  Track();
  const Pixel neutral = NextPicture().Center();

  // Colour times intensity is (2, 1, 0.5), which clamps to (1, 1, 0.5): red stays as it was and
  // blue is halved. The intensity itself is published unclamped, as 2.
  ChangePhone(R"({"light": {"intensity": 2, "color": [1, 0.5, 0.25, 1]}})");
  const Pixel tinted = NextPicture().Center();
  EXPECT_THAT(Shader::Globals().GetVector("_GlobalColorCorrection"), Near(Vec4(1, 1, 0.5f, 1)));
  EXPECT_FLOAT_EQ(Shader::Globals().GetFloat("_GlobalLightEstimation"), 2);
  EXPECT_NEAR(tinted.r, neutral.r, 2);
  EXPECT_LT(tinted.b, neutral.b * 0.6);

  controller->bARMode = false;
  EXPECT_THAT(NextPicture().Center(), Near(neutral, 1));
}

TEST_F(LightEstimation, AnHdrEstimateBecomesTheSurroundingsOnce) {
  ChangePhone(R"({"light": {"color": "#40FF40"}})");
  Track(R"({"LightEstimationMode": "Environmental_HDR_With_Reflections"})");
  const Pixel lit = NextPicture().Center();
  EXPECT_GT(lit.g, lit.r * 2);
  EXPECT_TRUE(Lighting::Get().customReflection);

  // A marker value: if the controller wrote the surroundings again during the next two frames,
  // Gradient would be overwritten.
  Lighting::Get().ambientMode = AmbientMode::Gradient;
  Step(2);
  EXPECT_EQ(Lighting::Get().ambientMode, AmbientMode::Gradient);
}

TEST_F(LightEstimation, RestsWhileTheCrossVendorRigRuns) {
  Track(R"({"ARCameraType": "ARFoundation"})");
  StepSeconds(1.5f);
  EXPECT_FALSE(controller->Enabled());
  Track();
  StepSeconds(1.1f);
  EXPECT_TRUE(controller->Enabled());
}

class PostProcessing : public ViewTest {
 protected:
  /// A node's sequence, with a profile that drains all colour if it has a package.
  void SelectNode(std::optional<std::string> package) {
    const std::string node = "1";
    if (package) {
      const char* const json = R"({"$type": "PostProcessingProperty", "m_VOPTag": "PostProcessing",
                                   "m_VOPData": {"colorGrading": {"saturation": 0}}})";
      const auto vop = Resources::Source().Parse(json, "profile.json").As<core::IVOPDataProperty>();
      vop->QELdata = *package;
      Bus::ImmediateSendEventMessage(C_ContentEvent::Cb_MainVOPConvert, node, node, vop);
    }
    Bus::ImmediateSendEventMessage(C_ContentEvent::Cb_ContentStart, node, node, node);
  }

  bool IsGrey() {
    const Pixel pixel = NextPicture().Center();
    // Without saturation the channels are equal, and a difference of 2 levels is left for
    // rounding.
    return std::abs(pixel.r - pixel.b) <= 2;
  }
};

TEST_F(PostProcessing, TheProfileLastsUntilANodeComesWithoutOne) {
  Spawn(R"({"components": [{"$type": "QuorvaAR_PostProcessing"}]})");
  Track();
  EXPECT_FALSE(IsGrey());
  SelectNode("a");
  EXPECT_TRUE(IsGrey());
  EXPECT_TRUE(ARCameraManager::ARCamera()->GetComponent<PostProcessLayer>());
  SelectNode("a");
  // The second selection of the same package finds its profile in place, so success is logged
  // once.
  EXPECT_EQ(log.Count("Setting Success"), 1);
  SelectNode({});
  EXPECT_FALSE(IsGrey());
}

TEST_F(PostProcessing, TheFrontCameraGetsACameraOfItsOwnAfterAnyRestart) {
  Spawn(R"({"components": [{"$type": "QuorvaAR_PostProcessing"}]})");
  const test::BusRecorder heard({C_Photography::Req_AddNewSubCamera});
  for (const char* settings : {"{}", kFront, kFront}) {
    Track(settings);
    // A restart drops the grading, even from front to front, until the node is selected again.
    EXPECT_FALSE(IsGrey());
    SelectNode("a");
    EXPECT_TRUE(IsGrey());
  }
  const Ref<Camera> own = Get<Camera>("Post-Processiong Camera");
  EXPECT_EQ(heard.Last(C_Photography::Req_AddNewSubCamera)[0].As<Ref<Camera>>(), own);
  EXPECT_FALSE(ARCameraManager::ARCamera()->GetComponent<PostProcessLayer>());
  SelectNode({});
  // IsGrey steps a frame before own is read, so the removed camera has gone by then.
  EXPECT_FALSE(IsGrey() || own);
}

TEST_F(PostProcessing, TheLocalVariantKeepsItsCamera) {
  Spawn(R"({"components": [{"$type": "QuorvaAR_PostProcessing_LocalBuildTest", "PostCameraPrefab":
      {"name": "Post", "components": [{"$type": "Camera", "clearFlags": "Depth"}]}}]})");
  Track();
  SelectNode("");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("postProcessingKey is null")));
  SelectNode("a");
  SelectNode({});
  EXPECT_TRUE(IsGrey());
  // Unlike the component above, this one keeps its grading when a node comes without a profile. It
  // takes the destruction of the node's content to end it, and the camera cloned from the prefab
  // stays.
  Bus::ImmediateSendEventMessage(C_ContentEvent::Cb_ContentObjectDestroy, std::string("1"));
  EXPECT_FALSE(IsGrey());
  EXPECT_TRUE(Get<Camera>("Post(Clone)"));
}

}  // namespace
}  // namespace quorva::ar
