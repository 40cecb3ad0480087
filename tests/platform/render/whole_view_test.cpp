#include "platform/reflect/type_builder.h"
#include "platform/render/drawable.h"
#include "platform/render/footprint.h"
#include "platform/render/render_texture.h"
#include "tests/platform/render/render_fixture.h"

namespace quorva::test {
namespace {

constexpr Color32 kOpaqueWhite{255, 255, 255, 255};
constexpr int kViewSide = 64;  // The fixture's screen.

/// Submits the calls that a test gives it, to every camera, as they are.
class Calls final : public Drawable {
 public:
  DrawList calls;

 private:
  void Submit(Camera&, DrawList& list) override { list.insert(list.end(), calls.begin(), calls.end()); }

  QUORVA_DESCRIBE(Calls, Drawable);
};

/// A quad from `low` to `high` in the xy plane, facing the camera, textured from `uv`.
MeshData QuadData(Vec2 low, Vec2 high, Rect uv = {0, 0, 1, 1}) {
  MeshData mesh;
  mesh.AddQuad({Vec3(low, 0), {low.x, high.y, 0}, Vec3(high, 0), {high.x, low.y, 0}}, uv, kOpaqueWhite);
  return mesh;
}

/// The same triangles with vertices to spare, which the drawing code does not measure: it shades them as they are.
MeshData Unmeasured(MeshData mesh) {
  mesh.vertices.resize(Footprint::kMeasuredVertices + 1, mesh.vertices.back());
  mesh.uv.resize(mesh.vertices.size());
  mesh.colors.resize(mesh.vertices.size(), kOpaqueWhite);
  return mesh;
}

/// A picture whose every pixel differs from its neighbours, translucent in places.
Image Gradient(int side) {
  Image image(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      image.At(x, y) = {uint8_t(x * 255 / side), uint8_t(y * 255 / side), uint8_t((x * 7 + y * 13) % 256),
                        uint8_t(x < side / 2 ? 255 : 96 + y)};
    }
  }
  return image;
}

class WholeView : public RenderTest {
 protected:
  WholeView() {
    Register<Calls>();
    calls = SceneObject::Create("Calls")->AddComponent<Calls>();
    camera->backgroundColor = Color(0.2f, 0.3f, 0.9f, 1);
  }

  /// A render texture that holds the gradient.
  static AssetRef<RenderTexture> Source(int side) {
    const auto texture = MakeAsset<RenderTexture>(side, side);
    Graphics::Blit(MakeAsset<Texture2D>(Gradient(side)), texture);
    return texture;
  }

  /// The screen with its alpha, after those calls alone are drawn.
  Image Drawn(DrawList list) {
    calls->calls = std::move(list);
    Step();
    return Graphics::ScreenTarget()->ReadPixels();
  }

  Ref<Calls> calls;
};

struct Case {
  const char* name;
  Vec2 low{-1}, high{1};
  Rect uv{0, 0, 1, 1};
  int sourceSide = kViewSide;
  std::string_view shader = "Hidden/Copy";
  std::function<void(Material&)> change = [](Material&) {};
  float turn = 0;  ///< Degrees about y: 180 shows the back.
  std::vector<uint32_t> triangles = {0, 1, 2, 0, 2, 3};
};

// Every way in which a draw over the whole view can differ from passing its texture on as it is. Each is drawn as a
// measured quad and again as the same triangles unmeasured, and the two must agree to the byte.
TEST_F(WholeView, AShortcutGivesThePixelsOfTheShaderItStandsFor) {
  AddResource("shaders/OpaqueCopy.shader",
              "@texture _MainTex\n@pass\n@fragment\nvoid main() { oColor = vec4(MainTexel().rgb, 1); }");
  const Vec2 all(1);
  // Drawn after the quad and behind it, seen only where the quad left the depth as it was.
  const AssetRef<Material> red = Material::Create("Transparent");
  red->SetMainColor(kPureRed);
  const DrawCall probe{.mesh = MakeAsset<Mesh>(QuadData(Vec2(-0.5f), Vec2(0.5f))),
                       .material = red,
                       .toWorld = ComposeMatrix({0, 0, 1}, {}, Vec3(1))};
  const std::vector<Case> cases = {
      {"the picture as it is"},
      {"a part of the view", -all, {0.5f, 1}},
      {"beyond the view", {-1.5f, -1.25f}, {1.5f, 1.25f}},
      {"from flipped coordinates", -all, all, {0, 1, 1, -1}},
      {"from a texture of another size", -all, all, {0, 0, 1, 1}, kViewSide / 2},
      {"through the shader's own placement",
       -all,
       all,
       {0, 0, 1, 1},
       kViewSide,
       "Hidden/Copy",
       [](Material& m) { m.SetTextureScale("_MainTex", Vec2(0.5f)); }},
      {"blended", -all, all, {0, 0, 1, 1}, kViewSide, "Hidden/Copy", [](Material& m) { m.blend = BlendMode::Alpha; }},
      {"writing depth", -all, all, {0, 0, 1, 1}, kViewSide, "Hidden/Copy", [](Material& m) { m.depthWrite = true; }},
      {"by another shader", -all, all, {0, 0, 1, 1}, kViewSide, "OpaqueCopy"},
      {"cut out where translucent",
       -all,
       all,
       {0, 0, 1, 1},
       kViewSide,
       "Unlit",
       [](Material& m) { m.keywords = {"CUTOUT"}; }},
      {"seen from the back", -all, all, {0, 0, 1, 1}, kViewSide, "Hidden/Copy", [](Material&) {}, 180},
      {"twice over one half",
       -all,
       all,
       {0, 0, 1, 1},
       kViewSide,
       "Hidden/Copy",
       [](Material&) {},
       0,
       {0, 1, 2, 1, 2, 0}},
      {"culled in front",
       -all,
       all,
       {0, 0, 1, 1},
       kViewSide,
       "Hidden/Copy",
       [](Material& m) { m.cull = CullMode::Front; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AssetRef<Material> material = Material::Create(c.shader);
    material->SetMainTexture(Source(c.sourceSide));
    material->depthWrite = false;  // As a picture passed on is drawn.
    c.change(*material);
    MeshData quad = QuadData(c.low, c.high, c.uv);
    quad.subMeshes = {c.triangles};
    DrawCall call{.material = material, .toWorld = ComposeMatrix({}, Euler(0, c.turn, 0), Vec3(1))};
    call.mesh = MakeAsset<Mesh>(quad);
    const Image measured = Drawn({call, probe});
    call.mesh = MakeAsset<Mesh>(Unmeasured(quad));
    EXPECT_TRUE(measured == Drawn({call, probe}));
  }
}

TEST_F(WholeView, APictureDrawnOverTheWholeViewIsPassedOnAsItIs) {
  const AssetRef<Material> material = Material::Create("Hidden/Copy");
  material->SetMainTexture(Source(kViewSide));
  material->depthWrite = false;
  const Image drawn = Drawn({{.mesh = MakeAsset<Mesh>(QuadData(Vec2(-1), Vec2(1))), .material = material}});
  EXPECT_TRUE(drawn == material->MainTexture().As<RenderTexture>()->ReadPixels());
}

// A copy between render textures of one size shares the picture until one of them is written; each must then keep
// what it showed, whether the write covers it, blends over it or clears it.
TEST_F(WholeView, EachCopyOfAPictureKeepsItWhicheverIsWrittenNext) {
  const AssetRef<RenderTexture> first = Source(kViewSide);
  const Image gradient = first->ReadPixels();
  const auto second = MakeAsset<RenderTexture>(kViewSide, kViewSide);
  const auto third = MakeAsset<RenderTexture>(kViewSide, kViewSide);
  Graphics::Blit(first, second);
  Graphics::Blit(second, third);

  const AssetRef<Material> tint = Material::Create("Transparent");
  tint->SetMainColor(Color(1, 0, 0, 0.5f));
  const AssetRef<RenderTexture> alone = Source(kViewSide);
  Graphics::Blit(Texture2D::White(), alone, tint);
  Graphics::Blit(Texture2D::White(), second, tint);
  EXPECT_TRUE(second->ReadPixels() == alone->ReadPixels());
  EXPECT_TRUE(first->ReadPixels() == gradient);
  EXPECT_TRUE(third->ReadPixels() == gradient);

  // Cleared, and drawn over whole.
  Graphics::Blit(third, first);
  first->Clear(kPureRed);
  Graphics::Blit(Texture2D::Black(), second);
  const auto black = MakeAsset<RenderTexture>(kViewSide, kViewSide);
  Graphics::Blit(Texture2D::Black(), black);
  EXPECT_TRUE(third->ReadPixels() == gradient);
  EXPECT_TRUE(first->ReadPixels().At(3, 5) == (Pixel{255, 0, 0, 255}));
  EXPECT_TRUE(second->ReadPixels() == black->ReadPixels());
  EXPECT_FALSE(black->ReadPixels() == gradient);
}

TEST_F(WholeView, WhatLiesWhollyOutsideTheViewCostsNoDrawCall) {
  const AssetRef<Material> material = Material::Create("Unlit");
  const auto at = [&](Vec2 low, Vec2 high) {
    return DrawCall{.mesh = MakeAsset<Mesh>(QuadData(low, high)), .material = material};
  };
  calls->calls = {at({1.01f, -1}, {2, 1}), at({-3, -3}, {-1.01f, -1.01f}), at({0.9f, 0.9f}, {2, 2})};
  const int64_t before = Graphics::DrawCallCount();
  Step();
  EXPECT_EQ(Graphics::DrawCallCount() - before, 1);
  const Picture picture = Picture::OfScreen();
  EXPECT_THAT(picture.AtFraction(0.97f, 0.97f), Near(kWhite));
  EXPECT_THAT(picture.Center(), Near(Pixel{51, 77, 230, 255}));
}

}  // namespace
}  // namespace quorva::test
