/*
 * Checks the face video from its arithmetic up to the running scene. The first tests pass plain
 * numbers to the mesh, skin sample, device offset and field of view functions and need no scene.
 * The rest spawn the shipped content template with a small timeline, then a video whose controller
 * settings change from test to test. The manager takes the video up once its player is prepared,
 * so tests of layout, face meshes or skin wait for Prepared() first and often step some more
 * frames for the camera picture to arrive.
 */
#include <cmath>

#include "content/face/register_types.h"
#include "content/face/video/ar_video_content_manager.h"
#include "content/face/video/ar_video_controller.h"
#include "content/face/video/ar_video_manager.h"
#include "content/face/video/callibration_via_pixel_size.h"
#include "content/face/video/real_face_mesh_filter.h"
#include "core/behaviour/vop_data_property.h"
#include "platform/base/error.h"
#include "platform/base/screen.h"
#include "platform/host/application.h"
#include "platform/render/graphics.h"
#include "platform/storage/folders.h"
#include "shell/register_types.h"
#include "tests/support/near.h"
#include "tests/support/session/session_test.h"

namespace quorva::content::face {
namespace {

using namespace testing;
using test::Near;

TEST(FaceMeshEdit, TheNoseIsDrawnTowardTheDepthOfItsBases) {
  struct Case {
    std::vector<int> nose, bases;
    float expected;
  };
  // Vertices 0 and 1 are the bases (z 0.02 and 0.04), 2 is the nose (z 0.05).
  for (const Case& c : {Case{{2}, {0, 1}, 0.04f}, Case{{2}, {}, 0.05f}, Case{{2, 468, -1}, {0, 1, 900}, 0.04f}}) {
    std::vector<Vec3> vertices{{0, 0, 0.02f}, {0, 0, 0.04f}, {0.1f, 0.2f, 0.05f}};
    face_mesh_edit::FlattenNose(vertices, c.nose, c.bases, 0.5f);
    EXPECT_THAT(vertices[2], Near(Vec3(0.1f, 0.2f, c.expected), 1e-6f));
    EXPECT_FLOAT_EQ(vertices[0].z, 0.02f);
  }
}

TEST(FaceMeshEdit, MouthEntriesReadThePositionsBeforeAnyMoved) {
  std::vector<Vec3> vertices{{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}};
  std::vector<VertexCorrectionData> entries{{.targetIndex = 1, .refenceStartIndex = 0, .refenceEndIndex = 2},
                                            {.targetIndex = 2, .refenceStartIndex = 1, .refenceEndIndex = 3},
                                            {.targetIndex = 0, .refenceStartIndex = 3, .refenceEndIndex = 468}};
  face_mesh_edit::CorrectMouth(vertices, entries);
  EXPECT_THAT(vertices[1], Near(Vec3(2, 0, 0), 1e-6f));
  EXPECT_THAT(vertices[2], Near(Vec3(4, 0, 0), 1e-6f)) << "the second entry reads vertex 1 as it was";
  EXPECT_THAT(vertices[0], Near(Vec3(0, 0, 0), 1e-6f)) << "an entry outside the mesh is skipped";
}

TEST(FaceMeshEdit, TheBorderGrowsOutwardOnlyFromTwoPairsOn) {
  const std::vector<Vec3> face{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 2, 0}};
  const std::vector<Vec3> normals{{0, 0, -1}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}};
  struct Case {
    std::vector<int> pairs;
    std::vector<Vec3> grown;
  };
  // Each pair is an inner and an outer vertex, and adds two points one and two steps further along
  // the same line: from (0, 1, 0) and (0, 2, 0) come (0, 3, 0) and (0, 4, 0). One pair alone adds
  // nothing, and an odd entry at the end is ignored. With 500 outside the mesh its pair is
  // dropped, but the four entries still count as two pairs, so the first pair grows.
  for (const Case& c : {Case{{0, 1}, {}}, Case{{0, 1, 2, 3}, {{2, 0, 0}, {3, 0, 0}, {0, 3, 0}, {0, 4, 0}}},
                        Case{{0, 1, 2, 3, 0}, {{2, 0, 0}, {3, 0, 0}, {0, 3, 0}, {0, 4, 0}}},
                        Case{{0, 1, 2, 500}, {{2, 0, 0}, {3, 0, 0}}}}) {
    std::vector<Vec3> vertices = face;
    std::vector<Vec3> grownNormals = normals;
    face_mesh_edit::GrowBorder(vertices, grownNormals, c.pairs);
    ASSERT_EQ(vertices.size(), face.size() + c.grown.size());
    ASSERT_EQ(grownNormals.size(), vertices.size());
    for (std::size_t i = 0; i < c.grown.size(); ++i) EXPECT_THAT(vertices[face.size() + i], Near(c.grown[i], 1e-6f));
    if (!c.grown.empty()) {
      // Grown points take the normal of the pair's outer vertex: vertex 1 has (1, 0, 0), while
      // vertex 0 has (0, 0, -1).
      EXPECT_THAT(grownNormals[face.size() + 1], Near(Vec3(1, 0, 0), 1e-6f));
    }
  }
}

TEST(SkinSample, TheBlockStartsAtTheSamplesPixelAndIsCutAtTheEdge) {
  struct Case {
    Vec2 viewport;
    Vec2i from, size;
  };
  // A picture of 1000 x 800 pixels, blocks of 10 on a side.
  for (const Case& c : {Case{{0.5f, 0.5f}, {500, 400}, {10, 10}}, Case{{0.999f, 0.5f}, {999, 400}, {1, 10}},
                        Case{{0.995f, 0.9951f}, {995, 796}, {5, 4}}, Case{{1.3f, 0.2f}, {999, 160}, {1, 10}},
                        Case{{-0.004f, -0.5f}, {0, 0}, {10, 10}}}) {
    const PixelBlock block = SkinSampleBlock(c.viewport, {1000, 800}, 5);
    EXPECT_EQ(block.from, c.from) << c.viewport.x << " " << c.viewport.y;
    EXPECT_EQ(block.size, c.size) << c.viewport.x << " " << c.viewport.y;
  }
}

TEST(DeviceOffset, TheFirstMatchingModelGivesTheOffset) {
  const std::vector<DeviceAnimationOffset> offsets{{.model = "sm-g991n", .offset = 1},
                                                   {.model = "sm-g99", .offset = 3, .isContain = true},
                                                   {.model = "pixel", .offset = 5}};
  // "sm-g991n" also contains the second entry's "sm-g99", so the order of the list decides between
  // 1 and 3. A narrow entry must stand before a wide one to have an effect.
  EXPECT_EQ(DeviceOffsetFor(offsets, "sm-g991n"), 1);
  EXPECT_EQ(DeviceOffsetFor(offsets, "sm-g998b"), 3);
  EXPECT_EQ(DeviceOffsetFor(offsets, "pixel 7"), 0) << "without isContain the model must be equal";
  EXPECT_EQ(DeviceOffsetFor({}, "sm-g991n"), 0);
}

TEST(Callibration, FocalLengthsFollowTheField) {
  // The value is twice the tangent of half the field, the height seen at distance 1: about 1.155
  // for 60 degrees. The horizontal one is multiplied by the aspect, so 90 degrees at 0.5 gives 2 x
  // 1 x 0.5 = 1.
  EXPECT_NEAR(CallibrationViaPixelSize::GetFocalLengthWith(60), 2 * std::tan(3.14159265f / 6), 1e-5f);
  EXPECT_NEAR(CallibrationViaPixelSize::GetHorizontalFocalLengthWith(90, 0.5f), 1, 1e-5f);
}

constexpr const char* kFrontCamera =
    R"({"ARCameraType": "GoogleARCore_Front", "CameraDirection": "FrontFacing", "AugmentedFaceMode": "Mesh"})";

/// The face video's scene as the content ships it, on the simulated front camera with a face before it, on a phone
/// of 1080 x 1920 pixels; the videos are the balloon clip.
class FaceVideoScene : public test::SessionTest {
 protected:
  /// The balloon clip, as the sample generator wrote it for the sample cloud.
  static std::string Clip() { return (InstallationPath() / "samples/products/balloon.mp4").string(); }

  FaceVideoScene() {
    // The screen gets its size before the session restarts and the scene spawns, because the
    // camera picture and the canvases are measured from it. The size outlives the scene, so the
    // destructor puts the default back for the tests that follow.
    Screen::SetSize(1080, 1920);
    shell::RegisterTypes();
    RegisterContentTypes();
    EXPECT_EQ(Restart(kFrontCamera), "");
    // Track names and kinds matter here: two animation tracks without a binding, one that Video()
    // binds to the hat, and an activation track that takes no face.
    AddResource("video_timeline.json", R"({"$type": "Timeline", "duration": 4, "tracks": [
        {"name": "Face Animation", "clips": [{"clip": "face_clip.json"}]},
        {"name": "Hat Animation", "clips": [{"clip": "face_clip.json"}]},
        {"name": "Ball", "kind": "Activation", "clips": [{"start": 0, "duration": 4}]},
        {"name": "Animation 2", "clips": [{"clip": "face_clip.json"}]}]})");
    // Both keys hold the same place, so an animated face mesh stands still at (0.02, 0, 0.5)
    // whatever the time. Tests can then compare its position without knowing the frame.
    AddResource("face_clip.json", R"({"$type": "AnimationClip", "curves": [{"path": "", "property": "localPosition",
        "keys": [[0, 0.02, 0, 0.5], [4, 0.02, 0, 0.5]]}]})");
    content = Spawn(R"({"template": "content/face_video"})");
    manager = Get<ARVideoManager>("VideoStage");
  }
  ~FaceVideoScene() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

  /// A video template instance: `settings` go into its controller.
  Ref<ARVideoController> Video(const std::string& settings, bool bindHat = true) {
    // The settings are pasted into the controller's JSON behind a comma, so they must be bare
    // members without braces. An empty string adds no comma.
    const std::string url = Clip();
    const Ref<SceneObject> video = Spawn(fmt::format(R"({{"name": "Video", "components": [
        {{"$type": "VideoPlayer", "url": "{}", "isLooping": true, "playOnAwake": false, "renderMode": "RenderTexture"}},
        {{"$type": "Director", "timeline": "video_timeline.json"{}}},
        {{"$type": "ARVideoController"{}}}], "children": [{{"name": "Hat", "components": [{{"$type": "Animator"}}]}}]}})",
                                                     url, bindHat ? R"(, "bindings": {"Hat Animation": "Hat"})" : "",
                                                     settings.empty() ? "" : ", " + settings));
    return video->GetComponent<ARVideoController>();
  }

  bool Prepared(const Ref<ARVideoController>& video) {
    // The manager is asked only after the player is prepared, and both must hold in the same
    // check. The result is false when the wait runs out, so callers assert it.
    return StepUntil([&] { return video->Player()->IsPrepared() && manager->UpdateMeshSwitch(); });
  }

  Ref<SceneObject> content;
  Ref<ARVideoManager> manager;
};

TEST_F(FaceVideoScene, EachUnboundAnimationTrackGetsAFaceMesh) {
  const Ref<ARVideoController> video = Video("");
  EXPECT_EQ(video->FaceCount(), 2);
  const Ref<Director> director = video->PlayableDirector();
  // Mesh numbers count only the tracks that need a face, in timeline order. Hat Animation and Ball
  // lie between the two, yet Animation 2 gets number 1, not 3.
  EXPECT_EQ(director->GetBinding("Face Animation"), manager->GetFaceMeshAnimator(0));
  EXPECT_EQ(director->GetBinding("Animation 2"), manager->GetFaceMeshAnimator(1));
  EXPECT_EQ(director->GetBinding("Hat Animation"), Ref<SceneThing>(Named("Hat"))) << "a bound track stays bound";
  EXPECT_FALSE(director->GetBinding("Ball"));
  EXPECT_TRUE(Named("Loading")->ActiveSelf());
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(FaceVideoScene, ATimelineWithoutAnimationTracksPlaysWithoutFaceMeshes) {
  // This replaces the fixture's timeline and has to come before Video(), whose director loads it.
  // The hat binding is left out because the new timeline has no such track.
  AddResource("video_timeline.json", R"({"$type": "Timeline", "tracks": [{"name": "Ball", "kind": "Activation"}]})");
  const Ref<ARVideoController> video = Video("", false);
  EXPECT_EQ(video->FaceCount(), 0);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("faceCount == 0. check timline track name")));
  ASSERT_TRUE(Prepared(video));
  StepSeconds(0.6f);
  EXPECT_FALSE(Named("Loading")->ActiveSelf());
  EXPECT_TRUE(video->Player()->IsPlaying());
}

TEST_F(FaceVideoScene, APreparedVideoIsLaidOutByItsType) {
  struct Case {
    const char* settings;
    Vec3 scale;
    bool front;
    float flip;
  };
  // The general video is mirrored by a negative x scale on the back image. The two kinds with a
  // front layer keep the scale at 1 and are flipped in the material instead. The flip of 0 for
  // General is not compared, as that kind has no front layer.
  for (const Case& c : {Case{R"("videoType": "General")", {-1, 1, 1}, false, 0},
                        Case{R"("videoType": "FrontMaskVideo")", {1, 1, 1}, true, 1},
                        Case{R"("videoType": "FrontMaskTexture")", {1, 1, 1}, true, 1}}) {
    const Ref<ARVideoController> video = Video(c.settings);
    ASSERT_TRUE(Prepared(video)) << c.settings;
    const Ref<RawImage> back = Get<RawImage>("BackImage");
    const Ref<RawImage> front = Get<RawImage>("FrontImage");
    EXPECT_TRUE(Named("BackCanvas")->ActiveSelf());
    EXPECT_EQ(Named("FrontCanvas")->ActiveSelf(), c.front) << c.settings;
    EXPECT_EQ(back->GetTransform()->LocalScale(), c.scale) << c.settings;
    EXPECT_TRUE(back->texture) << c.settings;
    if (c.front) {
      EXPECT_FLOAT_EQ(front->material->GetFloat("_Flip"), c.flip) << c.settings;
    }
    // The balloon clip is 720 x 1280, the view 1080 x 1920; one half of a side-by-side video is 360 x 1280.
    const Vec2 size = video->videoType == VideoType::FrontMaskVideo ? Vec2(540, 1920) : Vec2(1080, 1920);
    EXPECT_THAT(back->GetRectTransform()->Size(), Near(size, 0.01f)) << c.settings;
    EXPECT_EQ(manager->Controller(), video);
    EXPECT_TRUE(manager->GetFaceMesh(0)->ActiveSelf());
    // The stage must be empty again before the next case spawns its video. The checks after the
    // step show that the manager lets go of the controller, hides the mesh and shows Loading
    // again.
    Destroy(video->Owner());
    Step();
    EXPECT_FALSE(manager->Controller());
    EXPECT_FALSE(manager->GetFaceMesh(0)->ActiveSelf());
    EXPECT_FALSE(manager->UpdateMeshSwitch());
    EXPECT_TRUE(Named("Loading")->ActiveSelf());
  }
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(FaceVideoScene, TheImageIsSizedByTheFit) {
  struct Case {
    const char* fit;
    Vec2 video, size;
    bool letterBoxed;
    float heightScale;
  };
  const Ref<ARVideoController> video = Video("");
  ASSERT_TRUE(Prepared(video)) << "the background canvas measures the view once it is on";
  const Ref<RectTransform> rect = Get<RawImage>("BackImage")->GetRectTransform();
  // A 1920 x 1080 video on the 1080 x 1920 view: Height fills the 1920 and lets the width run over
  // to about 3413, while Inside keeps the width of 1080 and gets 607.5 high. The height scale
  // compares the two heights, 1920 / 607.5, or about 3.16. Both count as letter-boxed, so the flag
  // follows the video's shape and not the fit.
  for (const Case& c :
       {Case{"Height", {1920, 1080}, {1920.0f * 1920 / 1080, 1920}, true, 1920 / (1080.0f * 1080 / 1920)},
        Case{"Inside", {1920, 1080}, {1080, 607.5f}, true, 1}, Case{"Height", {720, 1280}, {1080, 1920}, false, 1},
        Case{"Inside", {720, 1280}, {1080, 1920}, false, 1}}) {
    // Set back for each case, so that the 3.16 of the first one cannot carry over into those that
    // expect 1.
    manager->VideoRenderHeightScala = 1;
    video->videoFit = c.fit[0] == 'H' ? VideoFit::Height : VideoFit::Inside;
    manager->SetRawImageSize(c.video, rect);
    EXPECT_THAT(rect->Size(), Near(c.size, 0.01f)) << c.fit << " " << c.video.x;
    EXPECT_EQ(manager->IsVerticalLetterBoxedVideo(), c.letterBoxed);
    EXPECT_NEAR(manager->VideoRenderHeightScala, c.heightScale, 0.001f);
  }
}

TEST_F(FaceVideoScene, TheTimelineRunsAheadOfTheVideoByTheDevicesOffset) {
  Application::Current().deviceModel = "SM-G991N";
  manager->Owner()->SetActive(false);
  Destroy(content);
  Step();
  // The scene is made again because the fixture built the first one under another model name. The
  // name is in capitals and the entry's "sm-g99" is not, so the match must not depend on case.
  content = Spawn(R"({"template": "content/face_video"})");
  manager = Get<ARVideoManager>("VideoStage");
  const Ref<ARVideoController> video =
      Video(R"("deviceAnimationOffsets": [{"model": "sm-g99", "offset": 3, "isContain": true}])");
  Application::Current().deviceModel = "Quorva Simulator";
  // The model name has already been put back, so the 3 must have been worked out while the video
  // was spawned.
  EXPECT_EQ(video->DeviceOffset(), 3);
  ASSERT_TRUE(Prepared(video));
  ASSERT_TRUE(StepUntil([&] { return video->Player()->IsPlaying() && video->Player()->Frame() > 2; }));
  Step();
  // An offset of 3 comes to 0.1 s, or a thirtieth of a second for each unit. The tolerance of 0.02
  // is smaller than one unit, so an offset of 2 or 4 would fail.
  EXPECT_NEAR(video->PlayableDirector()->Time() - video->Player()->Time(), 0.1, 0.02);
}

TEST_F(FaceVideoScene, TheFaceMeshesShowTheRealFaceOnlyWhileItIsInView) {
  const Ref<ARVideoController> video = Video("");
  ASSERT_TRUE(Prepared(video));
  Step(3);
  const Ref<SceneObject> mesh = manager->GetFaceMesh(0);
  EXPECT_TRUE(manager->IsVisibleOutCamera());
  EXPECT_TRUE(mesh->ActiveSelf());
  EXPECT_FALSE(Named("Guide")->ActiveSelf());
  EXPECT_TRUE(video->Player()->IsPlaying());
  // Mirrored, and scaled by how much wider the AR camera sees than the filming camera.
  const Vec3 place = mesh->GetTransform()->LocalPosition();
  // The clip puts the mesh at x = 0.02. Mirroring turns the sign and the mesh's own scale
  // multiplies it, while the depth of 0.5 stays as authored.
  EXPECT_NEAR(place.x, -0.02f * mesh->GetTransform()->LocalScale().x, 1e-4f);
  EXPECT_FLOAT_EQ(place.z, 0.5f);
  const Ref<RealFaceMeshFilter> face = Get<RealFaceMeshFilter>("RealFaceMesh");
  EXPECT_EQ(face->RealMesh()->Data().vertices.size(), 468u);
  EXPECT_EQ(face->MeshUVs().size(), 468u);
  // The UVs are the places where the vertices appear in the camera picture, so a face in the
  // middle keeps away from the left and right edges.
  for (const Vec2& uv : face->MeshUVs()) {
    EXPECT_GT(uv.x, 0.2f);
    EXPECT_LT(uv.x, 0.8f);
  }
  // No step follows, so pausing, hiding the mesh and showing the guide must all happen inside this
  // call.
  manager->SetVisibleOutCamera(false);
  EXPECT_FALSE(video->Player()->IsPlaying());
  EXPECT_FALSE(mesh->ActiveSelf());
  EXPECT_TRUE(Named("Guide")->ActiveSelf());
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(FaceVideoScene, TheGrownFaceTakesTheAuthoredMeshsTrianglesAndLayout) {
  const Ref<RealFaceMeshFilter> face = Get<RealFaceMeshFilter>("RealFaceMesh");
  ASSERT_GE(face->outIndexs.size(), 4u) << "the scene's tables list the border";
  const Ref<ARVideoController> video = Video(R"("isExpansionFaceMesh": true)");
  ASSERT_TRUE(Prepared(video));
  Step(3);
  const MeshData& grown = face->RealMesh()->Data();
  // Each entry of the border table adds one vertex, two for a pair. The authored mesh brings the
  // triangles and the second UV set, so its vertex count must be exactly this sum.
  EXPECT_EQ(grown.vertices.size(), 468 + face->outIndexs.size());
  EXPECT_EQ(grown.uv2, face->CustomFaceMesh->Data().uv);
  EXPECT_EQ(grown.subMeshes.front(), face->CustomFaceMesh->Data().subMeshes.front());
  EXPECT_TRUE(manager->IsVisibleOutCamera());
  // A mesh made for other pairs is refused, and the face stays as it was.
  face->outIndexs.resize(face->outIndexs.size() - 2);
  Step();
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("the grown mesh has")));
  // The table is one pair shorter by now, so the 2 gives back the count of the mesh made before
  // the change.
  EXPECT_EQ(face->RealMesh()->Data().vertices.size(), 468 + face->outIndexs.size() + 2);
}

TEST_F(FaceVideoScene, SampleVerticesOutsideTheMeshAreSkipped) {
  const Ref<RealFaceMeshFilter> face = Get<RealFaceMeshFilter>("RealFaceMesh");
  // Only 4 is a vertex of the mesh. The other two must not be looked up, and the colour then comes
  // from the nose tip's block alone.
  face->PickVertexIndexList = {4, 5000, -1};
  const Ref<ARVideoController> video = Video(R"("SkinColor": "#D9A385")");
  ASSERT_TRUE(Prepared(video));
  Step(3);
  const Color skin = face->GetSkinColor();
  EXPECT_GT(skin.r, 0.3f) << "the nose tip is sampled";
  EXPECT_FLOAT_EQ(skin.a, 1);
  // The face is carried from the sampled colour toward the video's.
  const auto rgb = [](Color c) { return Vec3(c.r, c.g, c.b); };
  EXPECT_THAT(rgb(face->material()->GetColor("_Color2")), Near(rgb(skin), 0.02f));
  EXPECT_THAT(rgb(face->material()->GetColor("_Color1")), Near(rgb(video->SkinColor), 1e-4f));
  EXPECT_TRUE(face->material()->GetTexture("_MaskTex"));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(FaceVideoScene, TheSkinIsTheMeanOfTheBlocksAroundTheSampleVerticesInTheCameraPicture) {
  const Ref<RealFaceMeshFilter> face = Get<RealFaceMeshFilter>("RealFaceMesh");
  const std::vector<int> authored = face->PickVertexIndexList;
  ASSERT_EQ(authored.size(), 3u) << "the scene's tables sample both cheeks and the chin";
  // A cheek, the chin and a dark spot by the hair, far apart in the picture.
  face->PickVertexIndexList = {authored[0], authored[2], 1};
  const Ref<ARVideoController> video = Video(R"("isUpdateRealSkinColor": true)");
  ASSERT_TRUE(Prepared(video));
  Step(3);

  // The camera picture as the face wears it, read whole; the blocks are worked out here again from the mesh's view
  // positions, and their pixels averaged, bottom-left first.
  const auto picture = face->material()->GetTexture("_MainTex").As<RenderTexture>();
  ASSERT_TRUE(picture);
  const Image whole = picture->ReadPixels();
  const int width = whole.Width(), height = whole.Height();
  const int side = 2 * face->PickRange;
  Vec3 sum(0);
  int count = 0;
  for (const int vertex : face->PickVertexIndexList) {
    const Vec2 uv = face->MeshUVs().at(static_cast<std::size_t>(vertex));
    const int x0 = static_cast<int>(uv.x * static_cast<float>(width));
    const int y0 = static_cast<int>(uv.y * static_cast<float>(height));
    // The start is clamped, but the size is counted from the unclamped position, as
    // SkinSampleBlock does: a point beyond the edge leaves a strip one pixel wide.
    const int left = std::clamp(x0, 0, width - 1), bottom = std::clamp(y0, 0, height - 1);
    const int w = std::clamp(width - x0, 1, side), h = std::clamp(height - y0, 1, side);
    for (int x = left; x < left + w; ++x) {
      for (int y = bottom; y < bottom + h; ++y) {
        // Image rows count from the top and UVs from the bottom, so the row is turned round.
        // Without this the blocks would be read from the mirrored height.
        const Pixel pixel = whole.At(x, height - 1 - y);
        sum += Vec3(pixel.r, pixel.g, pixel.b) / 255.0f;
        ++count;
      }
    }
  }
  // No block is cut at an edge, so each of the three has the same number of pixels and the plain
  // mean gives them equal weight.
  ASSERT_EQ(count, 3 * side * side);
  const Color skin = face->GetSkinColor();
  const auto rgb = [](Color c) { return Vec3(c.r, c.g, c.b); };
  EXPECT_THAT(rgb(skin), Near(sum / static_cast<float>(count), 1e-5f));
  EXPECT_FLOAT_EQ(skin.a, 1);
  // The face's skin is not the room's grey: the camera picture shows the face where its mesh says.
  EXPECT_GT(skin.r, skin.b + 0.1f);
  EXPECT_THAT(rgb(face->material()->GetColor("_Color2")), Near(rgb(skin), 1e-5f));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

// The face takes over the picture that the AR camera's helper drew in the frame before. In a frame that draws
// nothing the helper draws no new one, and the face must keep the newest that it has.
TEST_F(FaceVideoScene, TheFaceWearsTheNewestCameraPictureAlsoThroughFramesThatDrawNothing) {
  const Ref<RealFaceMeshFilter> face = Get<RealFaceMeshFilter>("RealFaceMesh");
  const Ref<ARVideoController> video = Video("");
  ASSERT_TRUE(Prepared(video));
  Step(3);
  const auto worn = [&] { return face->material()->GetTexture("_MainTex").As<RenderTexture>()->ReadPixels(); };
  const AssetRef<RenderTexture> camera = manager->CameraTextureHelper()->CameraTexture();
  ChangePhone(R"({"face": {"position": [0.01, 0, 0.42]}})");
  Step(2);
  const Image before = worn();
  ChangePhone(R"({"face": {"position": [-0.01, 0.01, 0.42]}})");
  // One step only: the camera has drawn the moved face, but the face still has to take that
  // picture over, which happens in the first frame that draws nothing.
  Step();
  const Image drawn = camera->ReadPixels();
  // If the two pictures were equal, the loop below would pass even for a face that kept its old
  // one.
  ASSERT_FALSE(drawn == before) << "the face moved, and the camera saw it";

  Graphics::SetDrawsFrames(false);
  // Drawing is switched for the whole process, so it is switched back on when the test leaves,
  // also when a failed assertion returns early.
  const ScopeExit drawAgain([] { Graphics::SetDrawsFrames(true); });
  for (int frame = 0; frame < 3; ++frame) {
    Step();
    EXPECT_TRUE(worn() == drawn) << "frame " << frame << " without drawing";
  }
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

// The face's copy of the camera picture takes the picture's size, not the screen's: here the screen turns after the
// camera's helper made its picture, and a real face made then still wears the picture whole, handed over unscaled.
TEST_F(FaceVideoScene, TheFaceCopiesTheCameraPictureAtThePicturesOwnSize) {
  const AssetRef<RenderTexture> camera = manager->CameraTextureHelper()->CameraTexture();
  ASSERT_EQ(camera->Size(), Vec2i(1080, 1920));
  // The order matters: the helper's picture already exists at 1080 x 1920, and the late face is
  // made only after the change. A copy sized by the screen would be 720 x 1280 and fail the last
  // check.
  Screen::SetSize(720, 1280);
  const Ref<RealFaceMeshFilter> late =
      Spawn(R"({"name": "LateFace", "template": "face/real_face_mesh", "active": true})")
          ->GetComponent<RealFaceMeshFilter>();
  const Ref<ARVideoController> video = Video("");
  ASSERT_TRUE(Prepared(video));
  // As the manager sets up its own face when the video takes the stage.
  late->SetMaterial(Get<RealFaceMeshFilter>("RealFaceMesh")->material());
  late->isUpdateMeshFilter = true;
  Step(3);
  const auto worn = late->material()->GetTexture("_MainTex").As<RenderTexture>();
  ASSERT_TRUE(worn);
  EXPECT_EQ(worn->Size(), camera->Size());
}

TEST_F(FaceVideoScene, ANodeWithoutItsTemplateMakesNothingAndTheNextWorks) {
  const Ref<ARVideoContentManager> loader = Get<ARVideoContentManager>("FaceVideoContent");
  const auto path = MakeAsset<core::VOPDataDefaultProperty<std::string>>();
  path->VOPTag = "Video";
  path->SetVOPData(Value(Clip()));
  // The node carries the video's path but no ARVideo object. The loader reports the node's id and
  // makes nothing, and the same path object then serves the second node.
  loader->Load_Content("FVD", "n1", {path});
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ARVideo/fail Load_Content, obj == null n1")));
  AddResource("video_template.json", fmt::format(R"({{"name": "Video", "components": [
      {{"$type": "VideoPlayer", "playOnAwake": false}}, {{"$type": "Director", "timeline": "video_timeline.json"}},
      {{"$type": "ARVideoController"}}]}})"));
  const auto made = MakeAsset<core::VOPGameObjectProperty>();
  made->VOPTag = "ARVideo";
  made->SetVOPData(Value(Resources::Require<Template>("video_template")));
  loader->Load_Content("FVD", "n2", {path, made});
  const Ref<ARVideoController> video = Get<ARVideoController>("Video(Clone)");
  // The template's player has no url of its own, so this one can only come from the object tagged
  // Video in the same node.
  EXPECT_EQ(video->Player()->url, Clip());
  EXPECT_TRUE(Prepared(video));
}

}  // namespace
}  // namespace quorva::content::face
