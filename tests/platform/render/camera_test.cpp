/*
 * Draws small scenes with one or more cameras, then reads pixels back or counts draw calls. Hooks
 * sits in a scene as a component and lets a test act at a chosen moment of a camera's render, as a
 * listener, an image effect or a source of overlays. The Cameras fixture brings the test shader,
 * and ScreenCover builds on it a scene with two cameras and three overlays. The mesh tests draw
 * the same scene more than once on purpose, since a mesh is treated differently in its first
 * frame.
 */
#include <cstring>

#include "platform/reflect/type_builder.h"
#include "platform/render/post_process.h"
#include "platform/render/render_system.h"
#include "tests/platform/render/render_fixture.h"

namespace quorva::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Takes part in rendering as each test tells it.
class Hooks final : public Drawable, public CameraListener, public ImageEffect, public WillRenderListener {
 public:
  // Starts as a function that does nothing, because calling an empty std::function throws.
  std::function<void(const std::string&)> onEvent = [](const std::string&) {};
  AssetRef<Material> effect;
  DrawList overlay;

 private:
  void OnPreRender() override { onEvent("pre"); }
  void OnPostRender() override { onEvent("post"); }
  void OnWillRenderObject(Camera& camera) override { onEvent("will " + camera.Name()); }
  // With no effect set it leaves destination undrawn, the case in which the camera has to pass the
  // image on itself. Otherwise it draws with pass 1 of the material.
  void OnRenderImage(const AssetRef<RenderTexture>& source, const AssetRef<RenderTexture>& destination) override {
    onEvent("image");
    if (effect) Graphics::Blit(source, destination, effect, 1);
  }
  void SubmitOverlay(DrawList& calls) override { calls.insert(calls.end(), overlay.begin(), overlay.end()); }

  QUORVA_DESCRIBE(Hooks, Drawable);
};

class Cameras : public RenderTest {
 protected:
  Cameras() {
    Register<Hooks>();
    // Pass 0 writes a tenth of the depth as a grey, pass 1 turns the colours round and pass 2
    // shows _Saved. Through brga the new red is the old blue, the new green the old red and the
    // new blue the old green, so red becomes green and green becomes blue. Tests pick passes by
    // number, so their order is fixed.
    AddResource("shaders/Test.shader", R"(
@texture _MainTex
@global texture _Saved
uniform highp sampler2D _CameraDepthTexture;
@pass
@fragment
void main() { oColor = vec4(vec3(EyeDepth(texture(_CameraDepthTexture, vUv).r) / 10.0), 1.0); }
@pass
@fragment
void main() { oColor = MainTexel().brga; }
@pass
@fragment
void main() { oColor = texture(_Saved, vUv); }
)");
  }

  Ref<Camera> SecondCamera() {
    const Ref<Camera> second = Instantiate(camera);
    second->Owner()->SetName("Second");
    return second;
  }
};

TEST_F(Cameras, PointsAndRaysAgreeWithThePixels) {
  Screen::SetSize(128, 64);
  camera->GetTransform()->SetWorldPose({{1, 2, -3}, Euler(20, -15, 10)});
  camera->GetTransform()->SetLocalScale(Vec3(3));
  const auto quad = Quad({}, kPureRed)->GetTransform();
  quad->SetLocalScale(Vec3(0.15f));
  for (const bool orthographic : {false, true}) {
    camera->orthographic = orthographic;
    const Vec3 point = camera->ScreenToWorldPoint({100, 10, 2});
    EXPECT_NEAR(Dot(point - camera->GetTransform()->Position(), camera->GetTransform()->Forward()), 2, 1e-4f);
    EXPECT_THAT(camera->WorldToScreenPoint(point), Near(Vec3(100, 10, 2), 0.01f));
    const Ray ray = camera->ScreenPointToRay({100, 10});
    EXPECT_THAT(ray.PointAt(Distance(ray.origin, point)), Near(point));
    quad->SetPosition(point);
    EXPECT_THAT(Draw().At(100, 10), Near(kRed));

    // The batch works the matrices out once, and gives each point's own result to the bit, behind the camera too.
    const std::vector<Vec3> world = {point, {0, 0, 0}, {-4, 7, 9}, camera->GetTransform()->Position(), {1e4f, -3, 2}};
    std::vector<Vec3> viewport = {Vec3(99)};
    camera->WorldToViewportPoints(world, viewport);
    ASSERT_EQ(viewport.size(), world.size());
    for (size_t i = 0; i < world.size(); ++i) {
      const Vec3 one = camera->WorldToViewportPoint(world[i]);
      // Comparing bytes is stricter than ==, which takes 0 and -0 as equal, and it lets a NaN
      // match itself.
      EXPECT_EQ(std::memcmp(&viewport[i], &one, sizeof one), 0) << i;
    }
  }

  camera->orthographic = false;
  camera->fieldOfView = 90;
  camera->GetTransform()->SetWorldPose({});
  // Half of 90 degrees has a tangent of 1, so at a depth of 1000 the view reaches 1000 up, and 128
  // / 64 = 2 times that to the side.
  EXPECT_THAT(camera->ViewportToWorldPoint({1, 1, 1000}), Near(Vec3(2000, 1000, 1000), 0.01f));
}

TEST_F(Cameras, StackByDepthAndSeeOnlyTheirLayers) {
  Quad({0, 0, 0}, kPureRed)->GetTransform()->SetLocalScale(Vec3(1.5f));
  Quad({0, 0, 1}, kPureGreen)->Owner()->SetLayer(9);
  const Ref<Camera> top = SecondCamera();
  top->cullingMask = LayerMask::Of(9);
  // Clearing the depth alone keeps the first camera's picture but forgets how near its red quad
  // is, so the green behind it is drawn on top. At 0.6 the red, which reaches 0.75, has no green
  // over it, as that ends at 0.5.
  top->clearFlags = ClearFlags::Depth;
  top->depth = 1;
  const Picture picture = Draw();
  EXPECT_THAT(picture.Center(), Near(kGreen));
  EXPECT_THAT(At(picture, {0.6f, 0, 0}), Near(kRed));

  top->clearFlags = ClearFlags::Nothing;
  EXPECT_THAT(Draw().Center(), Near(kRed));
  top->clearFlags = ClearFlags::Depth;
  top->depth = -1;
  EXPECT_THAT(Draw().Center(), Near(kRed));
  EXPECT_EQ(Camera::Main(), camera);
}

TEST_F(Cameras, WhatIsOutOfViewCostsNoDrawCall) {
  // A quad reaches 0.5 from its centre, so the one at 1.4 starts at 0.9 and still shows. Those at
  // 1.6 start 1.1 from the middle, past the edge, and the last lies at z = -6, behind the camera.
  for (const Vec3& position : {Vec3(1.4f, 0, 0), Vec3(1.6f, 0, 0), Vec3(0, -1.6f, 0), Vec3(0, 0, -6)})
    Quad(position, kPureRed);
  const int64_t before = Graphics::DrawCallCount();
  Step();
  EXPECT_EQ(Graphics::DrawCallCount() - before, 1);
}

/// Appends a panel of 3 x 3 vertices, `size` wide, around `center` facing the camera, as a sub-mesh of its own.
void AddPanel(MeshData& mesh, Vec3 center, float size) {
  // Index of this panel's first vertex, read before any is added, so that the triangles point past
  // the panels already in the mesh.
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column)
      mesh.vertices.push_back(center + Vec3((column - 1) * size / 2, (row - 1) * size / 2, 0));
  }
  std::vector<uint32_t>& indexes = mesh.subMeshes.emplace_back();
  for (uint32_t row = 0; row < 2; ++row) {
    for (uint32_t column = 0; column < 2; ++column) {
      const uint32_t corner = first + row * 3 + column;
      // Each cell gives two triangles that share a diagonal and turn the same way: 0, 3, 1 and 1,
      // 3, 4 for the first.
      indexes.insert(indexes.end(), {corner, corner + 3, corner + 1, corner + 1, corner + 3, corner + 4});
    }
  }
}

TEST_F(Cameras, APartOfALargerMeshOutOfViewCostsNoDrawCallOnceTheMeshHasSettled) {
  for (const std::string_view shader : {"Unlit", "Lit"}) {
    SCOPED_TRACE(shader);
    const Ref<MeshRenderer> renderer = Quad({}, kPureRed, shader);
    MeshData data;
    data.subMeshes.clear();
    AddPanel(data, {0, 0, 0}, 0.5f);
    AddPanel(data, {3, 0, 0}, 0.5f);  // Beyond the right side.
    const auto mesh = MakeAsset<Mesh>(data);
    renderer->GetComponent<MeshFilter>()->SetSharedMesh(mesh);
    renderer->SetSharedMaterials({renderer->SharedMaterial(), renderer->SharedMaterial()});

    // The draw calls that one frame makes, and its picture.
    const auto frame = [&] {
      const int64_t before = Graphics::DrawCallCount();
      Picture picture = Draw();
      return std::pair(Graphics::DrawCallCount() - before, std::move(picture));
    };
    const auto [firstCalls, first] = frame();
    EXPECT_EQ(firstCalls, 2) << "a mesh just made or changed is drawn whole";
    const auto [settledCalls, settled] = frame();
    EXPECT_EQ(settledCalls, 1);
    EXPECT_EQ(settled.Center(), first.Center());

    // Moved into the view, the part is drawn again at once, and seen.
    MeshData& moved = mesh->Edit();
    // Vertices 9 to 17 are the second panel; 3 - 3.6 puts its centre at -0.6, clear of the first,
    // which ends at -0.25.
    for (size_t i = 9; i < 18; ++i) moved.vertices[i].x -= 3.6f;
    // Two here would also come from a mesh drawn whole after an edit, so it is the next frame that
    // shows the part was judged to be in view.
    EXPECT_EQ(frame().first, 2);
    const auto [afterCalls, after] = frame();
    EXPECT_EQ(afterCalls, 2) << "a part that reaches into the view stays drawn";
    EXPECT_NE(At(after, {-0.6f, 0, 0}), At(settled, {-0.6f, 0, 0})) << "and seen";
    // Its draw calls would otherwise be counted in the next shader's turn.
    renderer->SetEnabled(false);
  }
}

TEST_F(Cameras, OpaquePartsOfAMeshGoNearestFirstOnceItHasSettled) {
  // Each part is drawn over whatever is there, so that the picture shows which part went last.
  const Ref<MeshRenderer> renderer = Quad({}, kPureRed);
  MeshData data;
  data.subMeshes.clear();
  AddPanel(data, {0, 0, 2}, 1);  // Behind, and first in the mesh.
  AddPanel(data, {0, 0, 0}, 1);
  renderer->GetComponent<MeshFilter>()->SetSharedMesh(MakeAsset<Mesh>(data));
  const auto part = [](Color color) {
    AssetRef<Material> material = Material::Create("Unlit");
    // With this test the part drawn last wins: red then green in the first frame, then green
    // before the farther red.
    material->depthTest = DepthTest::Always;
    material->SetMainColor(color);
    return material;
  };
  renderer->SetSharedMaterials({part(kPureRed), part(kPureGreen)});
  EXPECT_THAT(Draw().Center(), Near(kGreen)) << "a mesh just made keeps its order";
  EXPECT_THAT(Draw().Center(), Near(kRed)) << "the nearer part went first";
}

TEST_F(Cameras, OneCanRenderInsideAnotherWithGivenMatrices) {
  Quad({-0.5f, 0.5f, 0}, kPureRed);
  const auto mirror = Quad({0, -0.5f, 0}, Color::White());
  mirror->Owner()->SetLayer(9);
  const Ref<Camera> reflection = SecondCamera();
  reflection->SetEnabled(false);
  // The mirror's layer is left out, so this camera neither draws the mirror into its own texture
  // nor sets off its hook again, which would call Render within itself.
  reflection->cullingMask = ~LayerMask::Of(9);
  reflection->targetTexture = MakeAsset<RenderTexture>(32, 32);
  // Flipping x reverses the winding of each triangle as seen, so the hook inverts culling for this
  // render and puts it back before the outer camera goes on.
  reflection->SetWorldToCameraMatrix(camera->WorldToCameraMatrix() * ComposeMatrix({}, {}, {-1, 1, 1}));

  std::vector<std::string> events;
  camera->AddComponent<Hooks>()->onEvent = [&](const std::string& event) { events.push_back(event); };
  mirror->AddComponent<Hooks>()->onEvent = [&](const std::string& event) {
    events.push_back(event);
    Graphics::SetInvertCulling(true);
    reflection->Render();
    Graphics::SetInvertCulling(false);
    mirror->SharedMaterial()->SetMainTexture(reflection->targetTexture);
  };
  const Picture picture = Draw();
  // The reflection was copied before camera got its Hooks, so its own render adds no events.
  EXPECT_THAT(events, ElementsAre("pre", "will Camera", "post", "image"));
  EXPECT_THAT(At(picture, {-0.5f, 0.5f, 0}), Near(kRed));
  // The mirror shows the whole reflected view at about half size: the red at (-0.5, 0.5) flips to
  // (0.5, 0.5), halves to (0.25, 0.25) and moves with the mirror's centre to (0.25, -0.25).
  EXPECT_THAT(At(picture, {0.25f, -0.25f, 0}), Near(kRed));
  EXPECT_THAT(At(picture, {-0.25f, -0.25f, 0}), Near(kBlack));
}

TEST_F(Cameras, AHookThatThrowsOrDestroysTheCameraEndsNothingElse) {
  Quad({}, kPureRed);
  const auto hooks = camera->AddComponent<Hooks>();
  hooks->onEvent = [&](const std::string& event) {
    // The nested call is refused with a logged error, and the outer render still finishes.
    if (event == "pre") camera->Render();
  };
  EXPECT_THAT(Draw().Center(), Near(kRed));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("within its own render")));

  hooks->onEvent = [&](const std::string&) { DestroyImmediate(camera->Owner()); };
  EXPECT_THAT(Draw().Center(), Near(kBlack));
}

TEST_F(Cameras, ImageEffectsChainAndPassTheImageOnWhenTheyDrawNothing) {
  Quad({}, kPureRed);
  const auto first = camera->AddComponent<Hooks>();
  camera->AddComponent<Hooks>();
  const auto last = camera->AddComponent<Hooks>();
  EXPECT_THAT(Draw().Center(), Near(kRed));
  first->effect = last->effect = Material::Create("Test");
  // Red turns green in the first effect, passes the middle one untouched and turns blue in the
  // last.
  EXPECT_THAT(Draw().Center(), Near(kBlue));
  last->SetEnabled(false);
  EXPECT_THAT(Draw().Center(), Near(kGreen));
}

TEST_F(Cameras, CommandBuffersRunAroundTheOpaqueObjects) {
  Quad({}, kPureRed)->GetTransform()->SetLocalScale(Vec3(0.4f));
  Quad({0, 0, -1}, kPureBlue, "Transparent")->GetTransform()->SetLocalScale(Vec3(0.1f));
  const auto material = Material::Create("Test");

  const auto background = std::make_shared<CommandBuffer>();
  background->Blit(MakeAsset<Texture2D>(Corners()), CameraTarget());
  background->GetTemporary("_Saved");
  background->Blit(CameraTarget(), "_Saved");
  camera->AddCommandBuffer(CameraEvent::BeforeOpaque, background);
  ExpectCorners(Draw());

  const auto recolor = std::make_shared<CommandBuffer>();
  recolor->Blit(CameraTarget(), CameraTarget(), material, 1);
  camera->AddCommandBuffer(CameraEvent::AfterOpaque, recolor);
  const Picture picture = Draw();
  // The blue quad is transparent and drawn after the recolouring; had it been there already, it
  // would have turned red.
  EXPECT_THAT(picture.Center(), Near(kBlue));
  EXPECT_THAT(At(picture, {0.15f, -0.15f, 0}), Near(kGreen));

  camera->RemoveCommandBuffer(CameraEvent::AfterOpaque, recolor);
  EXPECT_THAT(At(Draw(), {0.15f, -0.15f, 0}), Near(kRed));
  Graphics::Blit(nullptr, nullptr, material, 2);
  ExpectCorners(Picture::OfScreen(), 0.2f);
}

TEST_F(Cameras, TheDepthTextureGivesMetres) {
  camera->rendersDepthTexture = true;
  Quad({0, 0, -1}, kPureRed);
  for (const bool orthographic : {false, true}) {
    camera->orthographic = orthographic;
    Step();
    Graphics::Blit(nullptr, nullptr, Material::Create("Test"), 0);
    // The quad is 4 from the camera, and 4 / 10 of 255 is 102. The empty corner lies beyond 10 and
    // is cut off at white.
    EXPECT_THAT(Picture::OfScreen().Center(), Near(Pixel{102, 102, 102, 255}, 1));
    EXPECT_THAT(Picture::OfScreen().At(0, 0), Near(kWhite));
  }
}

TEST_F(Cameras, OverlaysLieOverAllCamerasInPixels) {
  Quad({0, 0, -4}, kPureRed)->GetTransform()->SetLocalScale(Vec3(2));
  const auto panel = [](Vec2 center, Color color, int order) {
    const auto material = Material::Create("Transparent");
    material->SetMainColor(color);
    return DrawCall{.mesh = PrimitiveMesh(Primitive::Quad),
                    .material = material,
                    .toWorld = ComposeMatrix({center, 0}, {}, Vec3(10)),
                    .sortingOrder = order};
  };
  // The panels are 10 pixels wide, green over x 0 to 10 and blue over 5 to 15. Blue has the lower
  // sortingOrder and goes first although it is listed second, so green keeps 10 x 10 pixels and
  // blue the 5 x 10 beside it.
  Spawn("{}")->AddComponent<Hooks>()->overlay = {panel({5, 5}, kPureGreen, 1), panel({10, 5}, kPureBlue, 0)};
  const Picture picture = Draw();
  EXPECT_THAT(picture.At(0, 0), Near(kGreen));
  EXPECT_EQ(picture.Count(kGreen), 100);
  EXPECT_EQ(picture.Count(kBlue), 50);
}

/// Overlays in pixels: a panel at the bottom left, a cover over the whole screen that is given to cover it or not, and
/// a panel at the top right over it.
class ScreenCover : public Cameras {
 protected:
  ScreenCover() {
    Quad({0, 0, -4}, kPureRed)->GetTransform()->SetLocalScale(Vec3(2));
    captured = MakeAsset<RenderTexture>(kSide, kSide);
    Instantiate(camera)->targetTexture = captured;
    RenderSystem::Get().cameraRendered.Connect([this](Ref<Camera> drawn) { cameras.push_back(drawn->targetTexture); });
    hooks = Spawn("{}")->AddComponent<Hooks>();
    hooks->overlay = {Panel({5, 5}, 10, kPureGreen, 0), Panel(Vec2(kSide / 2), kSide, kPureBlue, 1),
                      Panel({kSide - 5, kSide - 5}, 10, kPureGreen, 2)};
  }

  static DrawCall Panel(Vec2 center, float side, Color color, int order, std::string_view shader = "Transparent") {
    const auto material = Material::Create(shader);
    material->SetMainColor(color);
    return {.mesh = PrimitiveMesh(Primitive::Quad),
            .material = material,
            .toWorld = ComposeMatrix({center, 0}, {}, Vec3(side)),
            .sortingOrder = order};
  }

  /// Runs a frame, and gives its draw calls.
  int64_t Frame() {
    cameras.clear();
    const int64_t before = Graphics::DrawCallCount();
    Step();
    return Graphics::DrawCallCount() - before;
  }

  Ref<Hooks> hooks;
  AssetRef<RenderTexture> captured;
  std::vector<AssetRef<RenderTexture>>
      cameras;  ///< The targets of those that drew in the last frame; null for the screen.
};

TEST_F(ScreenCover, HidesTheScreensCamerasAndTheOverlaysBeforeItAndItsClearCanFillForIt) {
  EXPECT_EQ(Frame(), 5) << "the square for each camera and the three panels";
  const Image drawn = Graphics::ScreenTarget()->ReadPixels();
  EXPECT_THAT(Picture(drawn).At(60, 60), Near(kGreen));
  EXPECT_THAT(Picture(drawn).At(32, 32), Near(kBlue));

  DrawCall& cover = hooks->overlay[1];
  // Of the five calls, the screen camera's square and the green panel under the cover go, which
  // leaves three.
  cover.coversScreen = true;
  EXPECT_EQ(Frame(), 3) << "the square into the texture, the cover and the panel over it";
  EXPECT_THAT(cameras, ElementsAre(captured));
  EXPECT_EQ(Graphics::ScreenTarget()->ReadPixels(), drawn);
  EXPECT_THAT(Picture(captured).Center(), Near(kRed));

  // A screen cleared to this colour looks as if the cover were drawn, so its call goes too.
  cover.fillColor = kPureBlue;
  EXPECT_EQ(Frame(), 2) << "the clear is the cover";
  EXPECT_EQ(Graphics::ScreenTarget()->ReadPixels(), drawn);
}

TEST_F(ScreenCover, LeavesDrawnAScreensCameraWithACommandBufferOrAHook) {
  hooks->overlay[1].coversScreen = true;
  const auto buffer = std::make_shared<CommandBuffer>("picture");
  camera->AddCommandBuffer(CameraEvent::BeforeOpaque, buffer);
  Frame();
  EXPECT_THAT(cameras, ElementsAre(nullptr, captured)) << "its command buffer may draw into a texture";
  camera->RemoveCommandBuffer(CameraEvent::BeforeOpaque, buffer);
  const Ref<Hooks> hook = camera->Owner()->AddComponent<Hooks>();
  Frame();
  EXPECT_THAT(cameras, ElementsAre(nullptr, captured)) << "its hooks may hand its picture on";
  hook->SetEnabled(false);
  Frame();
  EXPECT_THAT(cameras, ElementsAre(captured));
}

TEST_F(ScreenCover, OnlyTheLastCountsAndOverlaysBeforeItAreDrawnIfOneLeavesADepth) {
  hooks->overlay[1].coversScreen = true;
  // This panel is only 10 pixels wide, yet its flag is taken at its word: the size is not looked
  // at.
  hooks->overlay[2].coversScreen = true;
  EXPECT_EQ(Frame(), 2) << "the square into the texture and the last cover";

  hooks->overlay[2].coversScreen = false;
  hooks->overlay[1].fillColor = kPureBlue;
  // An Unlit panel leaves its depth behind, unlike a Transparent one, so it is drawn even under a
  // cover, and the clear can no longer stand in for that cover.
  hooks->overlay[0] = Panel({5, 5}, 10, kPureGreen, 0, "Unlit");
  EXPECT_EQ(Frame(), 4) << "the square into the texture and all three panels";
  EXPECT_THAT(cameras, ElementsAre(captured));
  EXPECT_THAT(Picture::OfScreen().At(5, 5), Near(kBlue));
}

TEST_F(Cameras, ASkyboxFillsTheViewBehindEverything) {
  camera->SetEnabled(false);
  // Half of 170 degrees is 85, so the top and bottom of the picture look almost straight up and
  // down.
  Spawn(R"({"position": [0, 0, -5], "components": [{"$type": "Camera", "clearFlags": "Skybox", "fieldOfView": 170},
      {"$type": "Skybox", "material": {"shader": "shaders/Skybox", "colors": {"_SkyColor": "#0000FF", "_GroundColor": "#00FF00"}}}]})");
  const Picture picture = Draw();
  EXPECT_THAT(picture.AtFraction(0.5f, 1), Near(kBlue));
  EXPECT_THAT(picture.AtFraction(0.5f, 0), Near(kGreen));
}

TEST_F(Cameras, PostProcessingAppliesTheProfilesOfTheVolumesInReach) {
  camera->backgroundColor = {0, 0.5f, 0};
  Quad({}, Color::White())->GetTransform()->SetLocalScale(Vec3(0.5f));
  const auto layer = camera->AddComponent<PostProcessLayer>();
  layer->Init(Resources::Require<PostProcessResources>("PostProcessResources"));
  const auto volume =
      Spawn(R"({"components": [{"$type": "PostProcessVolume", "profile": {"colorGrading": {"saturation": 0}}}]})")
          ->GetComponent<PostProcessVolume>();
  EXPECT_THAT(Draw().At(0, 0), Near(Pixel{0, 128, 0, 255}, 1));

  layer->volumeTrigger = volume->GetTransform();
  // With no saturation the green becomes a grey of the same luminance: 0.5 is about 0.214 in
  // linear light, times 0.7152 for green is 0.153, which is 109 of 255 in sRGB.
  EXPECT_THAT(Draw().At(0, 0), Near(Pixel{109, 109, 109, 255}, 2));

  volume->profile->colorGrading.reset();
  volume->profile->vignette = Vignette{.intensity = 1};
  EXPECT_LT(Draw().At(0, 0).g, 10);
  EXPECT_THAT(Draw().Center(), Near(kWhite));

  volume->profile->vignette.reset();
  volume->profile->bloom = Bloom{.intensity = 4};
  // The white square ends at 0.25 and the background has no red, so red out here is light that
  // spread from the square.
  EXPECT_GT(At(Draw(), {0.35f, 0, 0}).r, 20);

  volume->profile->chromaticAberration = 1;
  layer->volumeLayer = LayerMask::Of(9);
  EXPECT_EQ(At(Draw(), {0.35f, 0, 0}).r, 0);
}

}  // namespace
}  // namespace quorva::test
