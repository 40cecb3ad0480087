/*
 * Draws canvases for real and checks the pixels on the screen or in a camera's texture, and in
 * places the draw calls a canvas submits. A test shows JSON, changes fields, steps a frame so that
 * layout and drawing see them, then reads a Picture. Tests about batching collect the calls
 * through SubmitOverlay instead, which tells how panels were merged, with which material, and
 * whether a call covers the screen. The screen is 200 by 200 with y upward, and an element without
 * a size of its own is 100 by 100 in the middle, so pixel counts can be worked out by hand.
 */
#include "platform/render/render_system.h"
#include "platform/render/texture_2d.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_system.h"
#include "tests/platform/ui/ui_fixture.h"
#include "tests/support/pixels/pixels.h"

namespace quorva::test {
namespace {

class DrawingTest : public UiTest {
 protected:
  // These tests read pixels back, so frames have to be really drawn.
  DrawingTest() { Graphics::SetDrawsFrames(true); }

  // Field changes reach the screen with the next frame, so a picture taken without this Step would
  // show the old state.
  Picture Redraw() {
    Step();
    return Picture::OfScreen();
  }
};

TEST_F(DrawingTest, PanelsAndTextAreOneDrawCallInTheOrderOfTheHierarchy) {
  const Ref<Canvas> canvas = Show(R"(
      {"components": [{"$type": "UiImage", "color": "#FF0000", "cornerRadius": 30}], "children": [
        {"components": [{"$type": "Text", "text": "한A", "fontSize": 40, "color": "#00FF00"}]}]},
      {"position": [50, -50, 0], "components": [{"$type": "UiImage", "color": "#0000FF"}]})");
  const int64_t before = Graphics::DrawCallCount();
  Step();
  EXPECT_EQ(Graphics::DrawCallCount() - before, 1);
  const Picture picture = Picture::OfScreen();
  // Inside the panel's square but outside its rounded corner, so the black background shows.
  EXPECT_THAT(picture.At(52, 52), Near(kBlack));
  EXPECT_THAT(picture.At(51, 90), Near(kRed));
  // The red panel spans 50 to 150 and the blue one 100 to 200 by 0 to 100. Here they overlap, and
  // the later one in the hierarchy wins even though both are in one call.
  EXPECT_THAT(picture.At(110, 90), Near(kBlue));
  EXPECT_GT(picture.Count(kGreen), 200);

  // The mesh's revision tells whether the canvas was rebuilt. An object created elsewhere in the
  // scene must not cause that.
  const auto revision = [&] {
    DrawList calls;
    static_cast<Drawable&>(*canvas).SubmitOverlay(calls);
    return calls.at(0).mesh->Revision();
  };
  const uint64_t steady = revision();
  SceneObject::Create("Elsewhere");
  Step(2);
  EXPECT_EQ(revision(), steady);
}

TEST_F(DrawingTest, FillsCutThePicture) {
  Show(R"({"name": "Gauge", "components": [{"$type": "UiImage", "type": "Filled", "fillAmount": 0.25}]})");
  // A quarter of 100 * 100. The point at x = 60 shows that the left quarter, 50 to 75, is the one
  // kept.
  EXPECT_EQ(Picture::OfScreen().Count(kWhite), 2500);
  EXPECT_THAT(Picture::OfScreen().At(60, 100), Near(kWhite));

  UiImage& gauge = *Get<UiImage>("Gauge");
  gauge.fillMethod = FillMethod::Radial360;
  gauge.fillAmount = 0.75f;
  // Far more than half the side, so the square becomes a circle of radius 50. The outline of 20
  // then leaves a ring between radius 30 and 50.
  gauge.cornerRadius = 999;
  gauge.outlineWidth = 20;
  const Picture ring = Redraw();
  // 28 off the middle both ways is about 40 from it, within the ring. The same distance at the
  // upper left is black, being the quarter that a fill of 0.75 leaves out, and (110, 110) is in
  // the hole.
  EXPECT_THAT(ring.At(128, 128), Near(kWhite));
  EXPECT_THAT(ring.At(72, 72), Near(kWhite));
  EXPECT_THAT(ring.At(72, 128), Near(kBlack));
  EXPECT_THAT(ring.At(110, 110), Near(kBlack));
}

TEST_F(DrawingTest, SlicingKeepsTheBorderAndThePictureIsUpright) {
  const auto texture = MakeAsset<Texture2D>(3, 3);
  // Smooth filtering would mix neighbouring texels, and the counts of pure red and blue below
  // would not come out.
  texture->filterMode = FilterMode::Point;
  texture->SetPixel(0, 2, {1, 0, 0});
  texture->SetPixel(1, 1, {0, 0, 1});
  Show(R"({"name": "Frame", "components": [{"$type": "UiImage", "type": "Sliced"}]})");
  // The test keeps its own reference to the sprite and changes it after assigning it, so the next
  // frame has to pick up the border.
  const auto sprite = Get<UiImage>("Frame")->sprite = MakeAsset<Sprite>(texture);
  sprite->border = Vec4(1);
  sprite->pixelsPerUnit = 10;
  const Picture picture = Redraw();
  EXPECT_THAT(picture.At(55, 145), Near(kRed));
  // The border of one texel is drawn 10 pixels wide at this scale. The red texel in the top left
  // corner keeps that size, while the blue middle one stretches over the remaining 100 - 2 * 10
  // each way.
  EXPECT_EQ(picture.Count(kRed), 10 * 10);
  EXPECT_EQ(picture.Count(kBlue), 80 * 80);
}

TEST_F(DrawingTest, MasksAndGroupsReachAllUnderThem) {
  Show(R"({"name": "Window", "components": [{"$type": "RectMask"}, {"$type": "CanvasGroup"}], "children": [
            {"position": [50, 0, 0], "components": [{"$type": "RectMask"}], "children": [
              {"position": [0, 50, 0], "components": [{"$type": "UiImage"}]}]}]})");
  // The window shows 50 to 150, the inner mask 100 to 200 by 50 to 150, and the image spans 100 to
  // 200 both ways. What they share is 100 to 150 both ways.
  EXPECT_EQ(Picture::OfScreen().Count(kWhite), 50 * 50);
  EXPECT_TRUE(EventSystem::Get().IsOverUi({120, 120}));
  // Inside the image and the inner mask but outside the window's mask: hits are cut just as the
  // pixels are.
  EXPECT_FALSE(EventSystem::Get().IsOverUi({170, 120}));
  Get<CanvasGroup>("Window")->alpha = 0;
  EXPECT_EQ(Redraw().Count(kBlack), 200 * 200);
}

TEST_F(DrawingTest, ACameraCanvasFillsTheViewAndTheTargetOfItsCamera) {
  // The camera is moved and turned so that the canvas can only fill the view by following it.
  const Ref<Camera> camera = Spawn(R"({"position": [1, 2, 3], "rotation": [20, 70, 10],
                                       "components": [{"$type": "Camera"}]})")
                                 ->GetComponent<Camera>();
  const Ref<Canvas> canvas = Show(R"({"components": [{"$type": "UiImage"},
      {"$type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0.5, 1], "sizeDelta": [0, 0]}]})");
  canvas->renderMode = RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = camera;
  // The anchors take the left half and the upper half of whatever the canvas is fitted to: 100 by
  // 100 on the screen.
  EXPECT_EQ(Redraw().Count(kWhite), 100 * 100);
  EXPECT_TRUE(EventSystem::Get().IsOverUi({95, 105}));
  EXPECT_FALSE(EventSystem::Get().IsOverUi({105, 105}));

  camera->targetTexture = MakeAsset<RenderTexture>(80, 40);
  // The canvas is fitted again to the 80 by 40 target, where the same quarter is 40 by 20 at the
  // upper left.
  camera->Render();
  const Picture picture(camera->targetTexture);
  EXPECT_EQ(picture.Count(kWhite), 40 * 20);
  EXPECT_THAT(picture.At(5, 35), Near(kWhite));
}

// The layout phase has fitted and checked every canvas, but code that runs as the frame is drawn may still write a
// plain field, or capture a camera's canvas into a target of another size: what is drawn after that is what it left.
TEST_F(DrawingTest, WhatChangesBetweenTheLayoutAndTheDrawingIsDrawn) {
  const Ref<Camera> camera = Spawn(R"({"components": [{"$type": "Camera"}]})")->GetComponent<Camera>();
  const Ref<Canvas> inCamera = Spawn(R"({"components": [{"$type": "Canvas"}], "children": [
      {"components": [{"$type": "UiImage"}, {"$type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [1, 0.5],
                       "sizeDelta": [0, 0]}]}]})")
                                   ->GetComponent<Canvas>();
  inCamera->renderMode = RenderMode::ScreenSpaceCamera;
  inCamera->worldCamera = camera;
  Show(R"({"name": "Panel", "components": [{"$type": "UiImage", "color": "#FF0000"},
           {"$type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0.5, 1], "sizeDelta": [0, 0]}]})");
  ASSERT_EQ(Redraw().Count(kRed), 100 * 100);

  const AssetRef<RenderTexture> capture = MakeAsset<RenderTexture>(40, 80);
  // This runs after the layout and before the canvases are drawn, so the color below is written
  // too late for any layout to see it.
  RenderSystem::Get().drawingTextures.Connect([&] {
    Get<UiImage>("Panel")->color = {0, 0, 1, 1};
    camera->targetTexture = capture;
    camera->Render();
    // Back to the screen before the frame's own drawing, which then needs the canvas at 200 by 200
    // and not at the capture's size.
    camera->targetTexture = nullptr;
  });
  const Picture screen = Redraw();
  EXPECT_EQ(screen.Count(kBlue), 100 * 100) << "the field written after the layout";
  EXPECT_EQ(screen.Count(kRed), 0);
  EXPECT_EQ(screen.Count(kWhite), 100 * 100) << "the camera's canvas at the screen's size again";
  const Picture captured(capture);
  // The lower right quarter of 40 by 80.
  EXPECT_EQ(captured.Count(kWhite), 20 * 40) << "the camera's canvas at the capture's size";
  EXPECT_THAT(captured.At(35, 5), Near(kWhite));
}

TEST_F(DrawingTest, AWorldCanvasHidesBehindThingsAndIsHitThroughTheMainCamera) {
  Spawn(R"({"tag": "MainCamera", "components": [{"$type": "Camera", "fieldOfView": 90}]})");
  // At distance 1 a field of view of 90 degrees shows 2 units over 200 pixels, so this unit quad
  // covers x from 100 to 200. It writes depth alone, so what it hides stays black.
  Spawn(R"({"position": [0.5, 0, 1], "components": [{"$type": "MeshFilter", "mesh": "builtin/quad"},
            {"$type": "MeshRenderer", "materials": [{"shader": "shaders/DepthOnly.shader"}]}]})");
  // 100 units at scale 0.02 are 2 units wide. At distance 2 the view is 4 units across, so the
  // canvas spans pixels 50 to 150, and the quad hides its right half.
  Spawn(R"({"position": [0, 0, 2], "scale": [0.02, 0.02, 0.02],
            "components": [{"$type": "Canvas", "renderMode": "WorldSpace"}, {"$type": "UiImage"}]})");
  EXPECT_EQ(Redraw().Count(kWhite), 50 * 100);
  EXPECT_TRUE(EventSystem::Get().IsOverUi({55, 55}));
  // Just left of the canvas's edge at 50. The hit goes through the camera tagged MainCamera.
  EXPECT_FALSE(EventSystem::Get().IsOverUi({45, 55}));
}

/// One overlay canvas with this child.
class Cover : public DrawingTest, public testing::WithParamInterface<std::pair<std::string, bool>> {};

/// Over the whole screen, or as much less as `sizeDelta` says.
std::string Whole(std::string_view components, std::string_view sizeDelta = "0, 0",
                  std::string_view rotation = "0, 0, 0") {
  // Doubled braces are literal ones for fmt, and the single pairs take the arguments in order:
  // rotation, size, components.
  return fmt::format(R"({{"rotation": [{}], "components": [{{"$type": "RectTransform", "anchorMin": [0, 0],
                          "anchorMax": [1, 1], "sizeDelta": [{}]}}, {}]}})",
                     rotation, sizeDelta, components);
}

TEST_P(Cover, IsOnlyAPlainPanelOrAnOpaqueMaterialAtFullAlphaOverEveryPixel) {
  const auto& [child, covers] = GetParam();
  // Added before the canvas is shown, since the child's JSON may name them as its material.
  AddResource("opaque.json", R"({"$type": "Material", "shader": "shaders/Hidden/Copy", "depthTest": "Always"})");
  AddResource("blended.json", R"({"$type": "Material", "shader": "shaders/Transparent", "depthTest": "Always"})");
  const Ref<Canvas> canvas = Show(child);
  DrawList calls;
  static_cast<Drawable&>(*canvas).SubmitOverlay(calls);
  // One element must give one call. The flag is read from the list directly, without looking at
  // pixels.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].coversScreen, covers);
}

// The cases that fail miss by little: alpha FE is one step below full, -2 leaves a column of one
// pixel open at either side, and a turn of one degree uncovers the corners. A texture counts as
// not covering even when it is plain white, so the decision does not rest on what its texels hold.
INSTANTIATE_TEST_SUITE_P(
    DrawingTest, Cover,
    testing::Values(std::pair(Whole(R"({"$type": "UiImage", "color": "#102030"})"), true),
                    std::pair(Whole(R"({"$type": "RawImage", "material": "opaque.json"})"), true),
                    std::pair(Whole(R"({"$type": "UiImage", "color": "#102030FE"})"), false),
                    std::pair(Whole(R"({"$type": "UiImage"}, {"$type": "CanvasGroup", "alpha": 0.99})"), false),
                    std::pair(Whole(R"({"$type": "UiImage", "cornerRadius": 4})"), false),
                    std::pair(Whole(R"({"$type": "RawImage", "texture": "builtin/white"})"), false),
                    std::pair(Whole(R"({"$type": "RawImage", "material": "blended.json"})"), false),
                    std::pair(Whole(R"({"$type": "UiImage"})", "-2, 0"), false),
                    std::pair(Whole(R"({"$type": "UiImage"})", "0, 0", "0, 0, 1"), false)));

TEST_F(DrawingTest, APlainPanelAtFullAlphaIsDrawnWithoutBlendingAndAloneOverTheScreenItIsTheClear) {
  // The order in the hierarchy is the order of drawing: the red picture, the green panel over its
  // right half, and the cover over everything.
  const Ref<Canvas> canvas = Show(R"(
      {"components": [{"$type": "RawImage", "texture": "builtin/white", "color": "#FF0000"}]},
      {"name": "Fading", "position": [50, 0, 0], "components": [{"$type": "UiImage", "color": "#00FF00"}]},
      {"name": "Cover", "components": [{"$type": "UiImage", "color": "#102030"},
        {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}]})");
  // Submits afresh at each use, so a list shows the canvas as its last frame left it.
  const auto calls = [&] {
    DrawList calls;
    static_cast<Drawable&>(*canvas).SubmitOverlay(calls);
    return calls;
  };
  ASSERT_EQ(calls().size(), 2u) << "the red picture, and the two plain panels";
  EXPECT_EQ(calls()[1].material->blend, BlendMode::Opaque);
  EXPECT_TRUE(calls()[1].coversScreen);
  // A call can stand for the clear only if the covering panel is alone in it. Here the green panel
  // would be lost.
  EXPECT_FALSE(calls()[1].fillColor) << "the green panel is in the same call, before it";

  Get<UiImage>("Fading")->color.a = 0.5f;
  Step();
  ASSERT_EQ(calls().size(), 2u);
  // One half-transparent panel makes the whole batch blend, but the cover in it is still opaque,
  // so the call still covers the screen.
  EXPECT_NE(calls()[1].material->blend, BlendMode::Opaque);
  EXPECT_TRUE(calls()[1].coversScreen);

  // Alone in its call, and so the first on the screen: a camera on the screen under it is not drawn either.
  Spawn(R"({"components": [{"$type": "Camera", "backgroundColor": "#FF0000"}]})");
  const Ref<Camera> intoTexture =
      Spawn(R"({"components": [{"$type": "Camera", "backgroundColor": "#FF0000"}]})")->GetComponent<Camera>();
  // The two cameras differ only in their target. This one does not draw to the screen, so the
  // cover must not stop it.
  intoTexture->targetTexture = MakeAsset<RenderTexture>(20, 20);
  std::vector<AssetRef<RenderTexture>> drawn;
  RenderSystem::Get().cameraRendered.Connect([&](Ref<Camera> camera) { drawn.push_back(camera->targetTexture); });
  Get<UiImage>("Fading")->SetEnabled(false);
  // As the first sibling the cover is drawn before the red picture, and with the green panel off
  // it has a call to itself.
  Get<UiImage>("Cover")->Owner()->GetTransform()->SetSiblingIndex(0);
  Step();
  // Checked after a single frame, as another one would add a second entry. A camera on the screen
  // would have added a null target.
  EXPECT_THAT(drawn, testing::ElementsAre(intoTexture->targetTexture)) << "the camera on the screen is hidden";
  ASSERT_EQ(calls().size(), 2u);
  EXPECT_EQ(calls()[0].fillColor, (Color32{0x10, 0x20, 0x30, 255}.ToColor()));
  const int64_t before = Graphics::DrawCallCount();
  const Picture screen = Redraw();
  // Two calls are submitted but one is drawn: the first became the color the screen is cleared to.
  EXPECT_EQ(Graphics::DrawCallCount() - before, 1) << "the red panel; the cover is the clear";
  // A tolerance of 0: the clear must give the very color of the panel. The red picture ends just
  // before 150, so this pixel shows the cover.
  EXPECT_THAT(screen.At(150, 150), Near(Pixel{0x10, 0x20, 0x30, 255}, 0));
  EXPECT_THAT(screen.At(100, 100), Near(kRed));
  EXPECT_THAT(Picture(intoTexture->targetTexture).Center(), Near(kRed)) << "a camera into a texture still draws";
}

TEST_F(DrawingTest, ABlendedPlainBatchOnTheScreenReadsNoTextureAndGivesTheAtlasMaterialsPixels) {
  AddResource("blended.json", R"({"$type": "Material", "shader": "shaders/Transparent", "depthTest": "Always"})");
  // Both tints fill the screen and use the same color, so they differ only in the way they are
  // drawn.
  const auto whole = [](std::string_view name, std::string_view component) {
    return fmt::format(R"({{"name": "{}", "components": [{{"$type": "RectTransform", "anchorMin": [0, 0],
                          "anchorMax": [1, 1], "sizeDelta": [0, 0]}}, {}]}})",
                       name, component);
  };
  // Four opaque panels of 100 by 100 tile the screen, which gives the tint four different colors
  // to blend with.
  const Ref<Canvas> canvas = Show(R"(
      {"position": [-50, -50, 0], "components": [{"$type": "UiImage", "color": "#5A3C96"}]},
      {"position": [50, -50, 0], "components": [{"$type": "UiImage", "color": "#F0A01E"}]},
      {"position": [-50, 50, 0], "components": [{"$type": "UiImage", "color": "#01FE80"}]},
      {"position": [50, 50, 0], "components": [{"$type": "UiImage", "color": "#FFFFFF"}]},)" +
                                  whole("Tint", R"({"$type": "UiImage", "color": "#14181F90"})") + "," +
                                  whole("Reference", R"({"$type": "RawImage", "enabled": false,
                                        "texture": "builtin/white", "material": "blended.json", "color": "#14181F90"})"));
  const auto calls = [&] {
    DrawList calls;
    static_cast<Drawable&>(*canvas).SubmitOverlay(calls);
    return calls;
  };
  // Draws a frame, then copies the raw pixels, so two frames can be compared exactly and without a
  // tolerance.
  const auto screen = [&] {
    Step();
    return Graphics::ScreenTarget()->ReadPixels();
  };
  ASSERT_EQ(calls().size(), 1u) << "the panels and the tint over them";
  // Flat rectangles need no texture even when one of them blends, so the batch on the screen gets
  // the solid material.
  EXPECT_EQ(calls()[0].material, UiSystem::Get().SolidMaterial());
  const Image tinted = screen();

  // The same tint as a white texture's texels, blended by the texture's material.
  Get<UiImage>("Tint")->SetEnabled(false);
  Get<RawImage>("Reference")->SetEnabled(true);
  const Image reference = screen();
  // The reference has a material of its own and cannot join the panels, hence a second call.
  ASSERT_EQ(calls().size(), 2u);
  EXPECT_EQ(calls()[0].material, UiSystem::Get().PlainMaterial(false, false)) << "the opaque panels alone";
  // Equal in every pixel: leaving the texture out must not change even the rounding of the blend.
  EXPECT_EQ(tinted, reference);

  // A rounded corner takes the atlas's soft texels.
  Get<RawImage>("Reference")->SetEnabled(false);
  Get<UiImage>("Tint")->SetEnabled(true);
  Get<UiImage>("Tint")->cornerRadius = 4;
  Step();
  ASSERT_EQ(calls().size(), 1u);
  // One rounded element is enough to move the whole batch, flat panels included, to the material
  // that reads the atlas.
  EXPECT_EQ(calls()[0].material, UiSystem::Get().PlainMaterial(false, true));
}

TEST_F(DrawingTest, TextSurvivesTheGrowthOfTheAtlas) {
  Show(R"({"components": [{"$type": "Text", "text": "가A", "fontSize": 30, "color": "#00FF00"}]})");
  const int before = Picture::OfScreen().Count(kGreen);
  // Ten new glyphs at size 250 make the atlas grow, and the text sits 900 lower to keep out of the
  // picture. The first text's glyphs must still be found in the larger atlas, or its count of
  // green pixels would change.
  Show(
      R"({"position": [0, -900, 0], "components": [{"$type": "Text", "text": "나다라마바사아자차카", "fontSize": 250}]})");
  EXPECT_EQ(Picture::OfScreen().Count(kGreen), before);
}

}  // namespace
}  // namespace quorva::test
