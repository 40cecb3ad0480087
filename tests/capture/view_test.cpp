/*
 * Checks what the rig shows on the screen and puts into photos across resolution modes, camera
 * changes, window sizes and covers. Layout is measured in units of a canvas 720 wide, pictures in
 * pixels counted from the bottom left, so most expected numbers are conversions between the two.
 * One fixture starts with the camera connected, the other stops before that, while the black cover
 * still hides the view, and counts cameras and draw calls.
 */
#include "capture/rig/camera_custom_render.h"
#include "capture/rig/resolution_controller_v2.h"
#include "platform/base/screen.h"
#include "platform/render/graphics.h"
#include "platform/render/render_system.h"
#include "tests/capture/rig_fixture.h"
#include "tests/support/near.h"

namespace quorva::test {
namespace {

using core::CameraResolutionMode;
using Bus = core::MessageCustomer_Base;

class RigView : public RigTest {
 protected:
  // Moves the area's pivot from the middle to 0.4 of its height and adds a top bar for the
  // controller to move. The amendments are merged into the rig by object name, before the camera
  // is connected.
  void StartWithLowPivot(Vec2i screen) {
    StartRig(screen, R"(
        {"find": "CaptureAreaUI", "children": [{"name": "TopBar", "components": [
          {"$type": "RectTransform", "anchoredPosition": [5, 600]}, {"$type": "CanvasGroup"}]}]},
        {"find": "PhotographingManager", "components": [{"$type": "PhotographingResolutionController_V2",
          "centerPivot": [0.5, 0.4], "TopUIGroups": ["TopBar"], "topUIsAnchorPos": [[5, 600]]}]})");
    area = Get<capture::PhotographingResolutionController_V2>("PhotographingManager");
  }

  Vec2 SizeOf(std::string_view name) { return Get<RectTransform>(name)->Size(); }
  static auto Units(float x, float y) { return Near(Vec2(x, y), 0.01f); }

  Ref<capture::PhotographingResolutionController_V2> area;
};

TEST_F(RigView, SquareModeDimsAllButTheArea) {
  StartWithLowPivot({108, 234});
  EXPECT_THAT(Picture::OfScreen().At(5, 2), Near(kBlue));
  Announce(Req_SetSquareScreen);
  EXPECT_EQ(host->Last(Cb_EndResolutionChange)[0].As<CameraResolutionMode>(), CameraResolutionMode::Square);
  EXPECT_EQ(Bus::SendUniqueEventMessage<CameraResolutionMode>(Req_U_GetResolutionMode), CameraResolutionMode::Square);
  // The screen is 720 * 234 / 108 = 1560 units high. The square's pivot lies on the middle, 780,
  // with 0.4 * 720 = 288 units below it and 432 above.
  EXPECT_NEAR(Bus::SendUniqueEventMessage<float>(Req_U_GetSquareBottomH), 780 - 288, 0.01f);
  StepSeconds(0.4f);

  EXPECT_THAT(SizeOf("CenterUI"), Units(720, 720));
  EXPECT_THAT(SizeOf("StickerFrame"), Units(720, 720));
  EXPECT_NEAR(core::IPhotographingResolutionController::OfRig->GetTopDimHeightRatio(), (780 - 432) / 1560.0, 1e-4);
  const Picture screen = Picture::OfScreen();
  // At 720 / 108 = 6.67 units a pixel the square runs from 492 / 6.67 = 73.8 to 1212 / 6.67 =
  // 181.8. Each pair of rows lies just outside and just inside one of these edges.
  EXPECT_LT(screen.At(5, 71).b, 100);
  EXPECT_THAT(screen.At(5, 76), Near(kBlue));
  EXPECT_THAT(screen.At(5, 179), Near(kBlue));
  EXPECT_LT(screen.At(5, 184).b, 100);
}

TEST_F(RigView, ScreenAndCaptureDisagreeOnANearlySquareScreenAndFixRatioHasNoHeight) {
  StartWithLowPivot({100, 122});
  area->SetResolutionMode(CameraResolutionMode::Square);
  // On this screen the visible area keeps the configured pivot, while the one used for capturing
  // is centred.
  EXPECT_THAT(Get<RectTransform>("CenterUI")->Pivot(), Units(0.5f, 0.4f));
  EXPECT_THAT(area->GetAreaPivot(), Units(0.5f, 0.5f));

  area->SetResolutionMode(CameraResolutionMode::FixRatio);
  EXPECT_THAT(area->GetAreaSize(720, 1600), Units(720, 1280));
  EXPECT_THAT(area->GetAreaPivot(), Units(0, 0));
  EXPECT_THAT(SizeOf("StickerFrame"), Units(720, 0));
  // Calling the controller directly announces nothing, unlike Req_SetSquareScreen, which is
  // answered with Cb_EndResolutionChange.
  EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(RigView, TableModeMovesTheViewUpAndTheTopGroupsDownWhileTheInterfaceIsShown) {
  StartWithLowPivot({90, 160});
  area->SetTableUI(true);
  StepSeconds(0.15f);
  // The top bar fades out and in again around its move, so early on it must be almost invisible.
  EXPECT_LT(Get<CanvasGroup>("TopBar")->alpha, 0.3f);
  StepSeconds(0.4f);
  EXPECT_EQ(Get<CanvasGroup>("TopBar")->alpha, 1);
  // Down by 640 units, half of the 1280 that this screen is high. The view shrinks to half its
  // size and sits in the upper half, so row 100 shows it and row 60 is black.
  EXPECT_THAT(Get<RectTransform>("TopBar")->AnchoredPosition(), Units(5, -40));
  EXPECT_THAT(SizeOf("RTForUI"), Units(360, 640));
  EXPECT_THAT(Picture::OfScreen().At(40, 100), Near(kBlue));
  EXPECT_THAT(Picture::OfScreen().At(40, 60), Near(kBlack));

  area->Hide_UI();
  StepSeconds(0.5f);
  EXPECT_THAT(Get<RectTransform>("TopBar")->AnchoredPosition(), Units(5, 600));
  EXPECT_THAT(SizeOf("RTForUI"), Units(720, 1280));
}

TEST_F(RigView, WithoutModeChangesTheWholeFrameIsCaptured) {
  StartRig({90, 160}, R"({"find": "PhotographingManager", "components": [
      {"$type": "PhotographingManager", "EnableResolutionChangeMode": false}]})");
  Announce(Req_SetSquareScreen);
  // The square request is ignored, and 720 * 160 / 90 = 1280 is the height of the full frame.
  EXPECT_EQ(TakePhoto().Height(), 1280);
}

TEST_F(RigView, TheChainIsRebuiltForAnotherCameraOrOtherSettingsButNotForAnotherPhotoFormat) {
  StartRig();
  const AssetRef<RenderTexture> first = rig->RT();
  // Only the photo's pixel format differs, and that does not touch the render textures.
  ChangeCamera({.Format = TextureFormat::RGB24}, false);
  EXPECT_EQ(rig->RT(), first);
  ChangeCamera({.RDFormat = RenderTextureFormat::ARGBHalf}, false);
  EXPECT_EQ(camera->targetTexture->Format(), RenderTextureFormat::ARGBHalf);
  // The replaced texture has to be released, even though this test still holds a reference to it.
  EXPECT_FALSE(first->IsCreated());
  EXPECT_TRUE(log.Contains("ReCreated RT Setting - RDFormat:ARGBHalf"));
  EXPECT_THAT(Picture(TakePhoto()).Center(), Near(kBlack)) << "the camera has not drawn on the new texture yet";
  EXPECT_THAT(Picture(TakePhoto()).Center(), Near(kBlue));

  // A change that brings no camera must leave the rig able to run another frame.
  camera = nullptr;
  ChangeCamera({}, true);
  Step();
}

TEST_F(RigView, DisabledTheCameraDrawsOnTheScreenItselfAndTheLoadingCoverFollowsItsRequests) {
  StartRig();
  // Answers the rig when it asks for the current camera.
  Bus session("Session", 0);
  session.Subscription_UniqueEventMessage(core::C_ARCamera::Req_U_ARCamera, &session,
                                          [&](Arguments) { return camera; });
  const auto screenAfter = [&](auto... message) {
    Announce(message...);
    Step();
    return Picture::OfScreen().Center();
  };
  EXPECT_THAT(screenAfter(Req_DisablePhotography), Near(kBlue));
  EXPECT_FALSE(camera->targetTexture);
  EXPECT_THAT(screenAfter(Req_EnablePhotography), Near(kBlue));
  EXPECT_EQ(camera->targetTexture, rig->RT());

  EXPECT_THAT(screenAfter(Req_U_SetActiveLoadingUI, true), Near(kBlack));
  // Without an argument the cover is shown, just as with true; a null argument removes it.
  EXPECT_THAT(screenAfter(Req_U_SetActiveLoadingUI), Near(kBlack));
  EXPECT_THAT(screenAfter(Req_U_SetActiveLoadingUI, nullptr), Near(kBlue));
}

/// Before the first camera change, with photographing enabled as the shell does first.
class RigUnderCover : public RigTest {
 protected:
  void Start(std::string_view amendments = "") {
    SpawnRig({90, 160}, amendments);
    // The answer to the camera request has to be in place before photographing is enabled.
    session.Subscription_UniqueEventMessage(core::C_ARCamera::Req_U_ARCamera, &session,
                                            [&](Arguments) { return camera; });
    Announce(Req_EnablePhotography);
    RenderSystem::Get().cameraRendered.Connect(
        [this](Ref<Camera> drawn) { cameras.push_back(drawn->Owner()->Name()); });
    Step();
  }

  /// Runs a frame, and gives the draw calls of its drawing.
  std::int64_t Frame() {
    // The list grows with every camera drawn, so it is emptied to hold this frame's only.
    cameras.clear();
    const std::int64_t before = Graphics::DrawCallCount();
    Step();
    return Graphics::DrawCallCount() - before;
  }

  Bus session{"Session", 0};
  std::vector<std::string> cameras;  ///< Those that drew in the last frame.
};

TEST_F(RigUnderCover, TheScreenUnderTheBlackScreenIsNotDrawnYetEveryCaptureShowsTheViewAndItIsDrawnOnceTheCoverFades) {
  Start();
  const std::string ar = camera->Owner()->Name();
  EXPECT_EQ(Frame(), 2) << "the camera's square into the capture and the main camera's picture of it; the cover is "
                           "the screen's clear";
  EXPECT_THAT(cameras, ElementsAre(ar, "StickerCamera"));
  EXPECT_THAT(Picture::OfScreen().Center(), Near(kBlack));

  // The square spans 0.05 to 0.25 heights right of and above the middle: 424 to 680 across and up.
  const Picture photo(TakePhoto());
  EXPECT_THAT(photo.At(550, 830), Near(kGreen));
  EXPECT_THAT(photo.At(200, 300), Near(kBlue));
  // As for each frame of a recording.
  rig->Start_CameraTexture();
  Frame();
  EXPECT_THAT(cameras, ElementsAre(ar, "StickerCamera", "PreviewCamera"));
  // Once the texture is released the preview camera stops drawing and the count is back to two.
  rig->Release_CameraTexture();
  EXPECT_EQ(Frame(), 2);
  EXPECT_THAT(Picture::OfScreen().Center(), Near(kBlack));

  ChangeCamera({}, true);
  EXPECT_EQ(Frame(), 4) << "the square, the main camera's picture of it, the user's picture of that and the cover";
  EXPECT_THAT(cameras, ElementsAre(ar, "StickerCamera"));
  StepSeconds(0.4f);
  EXPECT_THAT(Picture::OfScreen().At(5, 5), Near(kBlue));
  EXPECT_THAT(Picture::OfScreen().At(65, 100), Near(kGreen));
}

class PartialCover : public RigUnderCover, public testing::WithParamInterface<const char*> {};

TEST_P(PartialCover, LeavesTheViewDrawn) {
  // A full cover leaves two draw calls. Each of these covers lets something through, so the user's
  // picture must be drawn as well. The first is 16 units narrower, which at 720 / 90 = 8 units a
  // pixel is one pixel on either side.
  Start(GetParam());
  EXPECT_GE(Frame(), 3) << "the user's picture of the view is drawn too";
  EXPECT_THAT(cameras, ElementsAre(camera->Owner()->Name(), "StickerCamera"));
}

INSTANTIATE_TEST_SUITE_P(
    RigUnderCover, PartialCover,
    // A pixel short at each side, a shade transparent, and switched off.
    testing::Values(R"({"find": "BlackScreen", "components": [{"$type": "RectTransform", "sizeDelta": [-16, 0]}]})",
                    R"({"find": "BlackScreen", "components": [{"$type": "CanvasGroup", "alpha": 0.99}]})",
                    R"({"find": "BlackScreen", "components": [{"$type": "UiImage", "enabled": false}]})"));

TEST_F(RigView, AnExtraCameraDrawsIntoTheCaptureHoweverOftenItIsAdded) {
  StartRig();
  const auto extra =
      Spawn(R"({"position": [0, 9, 0], "components": [{"$type": "Camera", "depth": 1, "backgroundColor": "#FF0000"}]})")
          ->GetComponent<Camera>();
  Announce(Req_AddNewSubCamera, extra);
  // The repeated request must not attach a second CameraCustomRender. The camera's greater depth
  // makes it draw after the main one, so its red background fills the photo.
  Announce(Req_AddNewSubCamera, extra);
  Step(2);
  EXPECT_EQ(extra->GetComponents<capture::CameraCustomRender>().size(), 1u);
  EXPECT_THAT(Picture(TakePhoto()).Center(), Near(kRed));

  // A missing camera and an argument of another type each log their own error.
  Announce(Req_AddNewSubCamera);
  Announce(Req_AddNewSubCamera, "a camera");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Subcameras is null"), HasSubstr("camera convert fail")));
}

TEST_F(RigView, TheChainAndEveryCameraDrawingIntoItFollowTheWindowsSize) {
  StartRig();
  const auto extra = Spawn(R"({"components": [{"$type": "Camera", "depth": 1, "clearFlags": "Nothing"}]})");
  Announce(Req_AddNewSubCamera, extra->GetComponent<Camera>());
  // Switched off only after it was added, so that the rebuild has to find it among the rig's
  // cameras and not among the active ones.
  extra->SetActive(false);
  const AssetRef<RenderTexture> first = rig->RT();

  Screen::SetSize(120, 160);
  Step();
  ASSERT_EQ(rig->RT()->Size(), Vec2i(120, 160));
  EXPECT_FALSE(first->IsCreated());
  EXPECT_EQ(camera->targetTexture, rig->RT());
  EXPECT_EQ(extra->GetComponent<Camera>()->targetTexture, rig->RT()) << "an inactive extra camera is kept too";
  EXPECT_EQ(Get<Camera>("StickerCamera")->targetTexture->Size(), Vec2i(120, 160));

  // The square spans 0.05 to 0.25 heights right of the middle: 408 to 600 of 960 high, not stretched from 90 wide.
  StepSeconds(0.5f);
  const Image photo = TakePhoto();
  ASSERT_EQ(Vec2i(photo.Width(), photo.Height()), Vec2i(720, 960));
  // A picture stretched from 90 to 120 wide would show the square from 424 to 680, so both points
  // would fail: 415 would be blue and 640 green. The screen points 70 and 110 tell the two apart
  // in the same way.
  EXPECT_THAT(Picture(photo).At(415, 620), Near(kGreen));
  EXPECT_THAT(Picture(photo).At(640, 620), Near(kBlue));
  EXPECT_THAT(Picture::OfScreen().At(70, 100), Near(kGreen));
  EXPECT_THAT(Picture::OfScreen().At(110, 100), Near(kBlue));
}

}  // namespace
}  // namespace quorva::test
