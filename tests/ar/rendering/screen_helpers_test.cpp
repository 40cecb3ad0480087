/*
 * Checks the helpers that place or draw things relative to a camera: mirror, offline background,
 * grid marker, canvas distance and screen-filling sprites. Most tests spawn a component from JSON,
 * step a frame and compare pixels at points worked out from the scene. The sprite tests share one
 * manager with one quad, and a companion object can stand in for the capture area and save or load
 * the layout.
 */
#include "ar/rendering/full_screen_sprite_setting.h"
#include "ar/rendering/mirror_reflection.h"
#include "ar/rendering/offline_core_background.h"
#include "ar/rendering/small_helpers.h"
#include "platform/render/lighting.h"
#include "platform/ui/canvas.h"
#include "tests/ar/rendering/view_fixture.h"
#include "tests/support/near.h"

namespace quorva::ar {
namespace {

using test::Near;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using ScreenHelpers = ViewTest;

TEST_F(ScreenHelpers, AMirrorShowsWhatIsAboveItAndNothingBelow) {
  Track();
  // The mirror lies at y = 0, so the red cube at y = 0.3 appears at y = -0.3. The small cube at y
  // = -0.3 would appear at y = 0.3 if the mirror let it through, and that is where beside looks.
  const Vec2 mirrored = OnScreen({0, -0.3f, 1.6f});
  const Vec2 beside = OnScreen({-0.35f, 0.3f, 1.6f});
  const Pixel floor = NextPicture().At(beside);
  const Ref<SceneObject> surface = Spawn(R"({"position": [0, 0, 1.5], "components": [
      {"$type": "MeshFilter", "mesh": "builtin/plane"},
      {"$type": "MeshRenderer", "materials": [{"shader": "shaders/AR/Mirror", "colors": {"_Color": "#FFFFFF"}}]},
      {"$type": "MirrorReflection", "m_matCopyDepth": {"shader": "shaders/Hidden/CopyDepth"},
       "m_ClipPlaneOffset": 0}]})");
  SpawnRedCube({0, 0.3f, 1.6f}, 0.2f);
  SpawnRedCube({-0.35f, -0.3f, 1.6f}, 0.1f);
  EXPECT_THAT(NextPicture().At(mirrored), Near(test::kRed));
  EXPECT_THAT(NextPicture().At(beside), Near(floor));
  EXPECT_EQ(Lighting::Get().pixelLightCount, 4);

  const auto cameraCount = [this] { return scene->FindAll<Camera>().size(); };
  Spawn(R"({"position": [0, 1, 0], "components": [{"$type": "Camera", "depth": -9}]})");
  Step(2);
  // Two viewing cameras, each with a reflection camera of its own, make four. Counting after two
  // more frames shows that reflection cameras are reused, and disabling the mirror later removes
  // both.
  EXPECT_EQ(cameraCount(), 4);
  surface->GetComponent<MirrorReflection>()->SetEnabled(false);
  EXPECT_THAT(NextPicture().At(mirrored), Not(Near(test::kRed)));
  EXPECT_EQ(cameraCount(), 2);
}

TEST_F(ScreenHelpers, TheOfflineBackgroundInvertsCullingAndLeavesTheCameraAsItWas) {
  const Ref<SceneObject> camera = Spawn(R"({"components": [{"$type": "Camera"}, {"$type": "OfflineCoreBackground",
      "BackgroundMaterial": {"shader": "shaders/Unlit", "colors": {"_Color": "#0000FF"}}}]})");
  const Ref<SceneObject> quad = SpawnShape("quad", {0, 0, 3}, 1, R"({"shader": "shaders/Unlit"})");
  EXPECT_THAT(NextPicture().Center(), Near(test::kBlue));
  // With culling inverted the quad's front is dropped and the background shows through; turned by
  // 180 degrees, its back is drawn instead.
  quad->GetTransform()->Rotate({0, 180, 0});
  EXPECT_THAT(NextPicture().Center(), Near(test::kWhite));

  camera->GetComponent<OfflineCoreBackground>()->SetEnabled(false);
  // The quad still has its back to the camera, so normal culling drops it and the clear colour is
  // left.
  EXPECT_THAT(NextPicture().Center(), Near(test::kBlack));
  Spawn(R"({"components": [{"$type": "OfflineCoreBackground"}]})");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No material assigned")));
}

TEST_F(ScreenHelpers, TheGridShowsAroundItsMarker) {
  Track();
  const test::Picture bare = NextPicture();
  SpawnShape("plane", {0, 0, 1.5f}, 1, R"({"shader": "shaders/AR/Grid", "colors": {"_Color": "#00FF00"},
                                          "floats": {"_LineWidth": 0.05}})");
  Spawn(R"({"position": [0, 0, 1.5], "components": [{"$type": "MaskPlaneCtrl"}]})");
  EXPECT_THAT(NextPicture().Center(), Near(test::kGreen));
  // This point is 1.5 - 0.8 = 0.7 from the marker, where the grid has to be gone.
  EXPECT_THAT(NextPicture().At(OnScreen({0, 0, 0.8f})), Near(bare.At(OnScreen({0, 0, 0.8f}))));
}

TEST_F(ScreenHelpers, ACanvasIsPutAtItsDistanceFromTheARCamera) {
  Track();
  const Ref<Camera> camera = ARCameraManager::ARCamera();
  // "None" keeps the canvas's own 7, "Custom" takes the offset of 2 as the distance, and "Near"
  // and "Far" add the offset to the clip distance.
  const std::pair<const char*, float> cases[] = {
      {"None", 7}, {"Custom", 2}, {"Near", camera->nearClipPlane + 2}, {"Far", camera->farClipPlane + 2}};
  for (const auto& [type, distance] : cases) {
    const Ref<SceneObject> object = Spawn(fmt::format(R"({{"components": [{{"$type": "Canvas", "planeDistance": 7}},
        {{"$type": "SetCanvasCameraAsARCamera", "overideDistanceType": "{}", "OffsetDistance": 2}}]}})",
                                                      type));
    Step();
    EXPECT_EQ(object->GetComponent<Canvas>()->worldCamera, camera);
    EXPECT_FLOAT_EQ(object->GetComponent<Canvas>()->planeDistance, distance) << type;
  }
}

class ScreenSprites : public ViewTest {
 protected:
  ScreenSprites() {
    Track();
    Spawn(R"({"name": "BackGroundManager", "components": [{"$type": "FullScreenSpriteManager", "bPositionMove": true,
        "screenObjectInfoList": [{"quadObject": "Quad", "textureSize": [200, 100], "quadMoveData": [0.05, 0],
          "screenPosPersent_FullScreen": [20, 50], "screenPosPersent_SquareScreen": [70, 90],
          "screenSizePersent_FullScreen": [0, 10], "screenSizePersent_SquareScreen": [0, 5]}]}],
      "children": [{"name": "Quad", "components": [{"$type": "MeshFilter", "mesh": "builtin/quad"},
        {"$type": "MeshRenderer", "materials": [{"shader": "shaders/Unlit", "colors": {"_Color": "#00FF00"}}]}]}]})");
    manager = Get<FullScreenSpriteManager>("BackGroundManager");
  }

  /// A mock capture area with bands of 0.2 below and 0.1 above.
  Ref<FullScreenSpriteManager_Setting_ForEditor> SpawnCompanion() {
    // The bands follow from the heights: 200 / 1000 = 0.2 below and 100 / 1000 = 0.1 above.
    Spawn(R"({"name": "Companion", "components": [{"$type": "FullScreenSpriteManager_Setting_ForEditor",
        "mainCamera": "Eye", "testEditorUI": "Area", "uiCanvas": "Area", "bottomDIm": "Bottom", "topDIm": "Top"}],
      "children": [
        {"name": "Eye", "rotation": [10, 70, 0], "components": [{"$type": "Camera", "enabled": false}]},
        {"name": "Area", "components": [{"$type": "RectTransform", "sizeDelta": [500, 1000]}]},
        {"name": "Bottom", "components": [{"$type": "RectTransform", "sizeDelta": [500, 200]}]},
        {"name": "Top", "components": [{"$type": "RectTransform", "sizeDelta": [500, 100]}]}]})");
    return Get<FullScreenSpriteManager_Setting_ForEditor>("Companion");
  }

  /// In fractions of the view, from its centre.
  Vec2 QuadOffset() { return (Vec2(manager->cam->WorldToViewportPoint(Get("Quad")->Position())) - 0.5f) * 0.99f; }

  Ref<FullScreenSpriteManager> manager;
};

TEST_F(ScreenSprites, AQuadKeepsItsPlaceAndSizeHoweverThePhoneTurns) {
  for (const char* change : {"{}", R"({"camera": {"rotation": [5, 120, 20]}})"}) {
    ChangePhone(change);
    const test::Picture picture = NextPicture();
    // The full-screen x of 20 percent plus the move of 0.05 puts the quad's centre at 0.25.
    EXPECT_THAT(picture.AtFraction(0.25f, 0.5f), Near(test::kGreen));
    // The quad is twice as wide as it is high, like its 200 by 100 texture, which makes about 2520
    // pixels. The tolerance leaves room for edge pixels that change when the phone rolls.
    EXPECT_NEAR(picture.Count(test::kGreen), 35.5 * 71, 110);
  }
}

TEST_F(ScreenSprites, ASquareAreaMovesOnlyQuadsThatFollowIt) {
  SpawnCompanion()->testEditorCameraResolutionMode = core::CameraResolutionMode::Square;
  Step();
  // The x is 0.70 - 0.5 + 0.05 = 0.25. The y of 0.05 equals the middle of the area between the
  // bands, which runs from 0.2 to 0.9 and so is centred on 0.55.
  EXPECT_THAT(QuadOffset(), Near(Vec2(0.25f, 0.05f), 1e-3f));
  const float squareHeight = Get("Quad")->LocalScale().y;
  manager->bPositionMove = false;
  Step();
  // Without bPositionMove the full-screen values apply: 0.20 - 0.5 + 0.05 = -0.25, so quadMoveData
  // still counts. The height goes from 5 percent back to 10, hence the factor of 2.
  EXPECT_THAT(QuadOffset(), Near(Vec2(-0.25f, 0), 1e-3f));
  EXPECT_NEAR(Get("Quad")->LocalScale().y / squareHeight, 2, 1e-3f);
}

TEST_F(ScreenSprites, ALayoutIsSavedAndLoadedInsideTheDataFolder) {
  const auto companion = SpawnCompanion();
  std::vector<ScreenObjectInfo>& list = manager->screenObjectInfoList;
  // Nothing has been saved yet, so this load gives the first of the errors expected at the end.
  companion->LoadSpriteSetting();
  companion->SaveSpriteSetting();
  list[0].textureSize = Vec2(1);
  companion->LoadSpriteSetting();
  EXPECT_EQ(list[0].textureSize, Vec2(200, 100));
  // The saved layout has to lead back to the quad in the scene, not just restore the numbers.
  EXPECT_EQ(list[0].quadObject, Named("Quad"));

  // The list now has two entries against one in the file, which the next load reports.
  list.emplace_back();
  companion->LoadSpriteSetting();
  companion->fixPath = "..";
  companion->SaveSpriteSetting();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("json file not found!!"), HasSubstr("Loaded Data Count !="),
                                        HasSubstr("outside the data folder")));
}

}  // namespace
}  // namespace quorva::ar
