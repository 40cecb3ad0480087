/*
 * Renders quads, sprites, primitives and lights through the fixture's camera and checks the
 * colours read back, along with what lies beneath: materials, shader sources, meshes and the pool
 * of GL storage. Colours are blended as stored but lit in linear light, so expected values are
 * worked out differently in the two kinds of test. The tests near the end count spare storages,
 * live handles and kept batches. Those counters belong to the process and not to a test, so a test
 * trims the pool first or goes by how a count develops.
 */
#include "platform/render/gl/batches.h"
#include "platform/render/gl/handle.h"
#include "platform/render/gl/surface.h"
#include "platform/render/light.h"
#include "platform/render/lighting.h"
#include "platform/render/sprite_renderer.h"
#include "tests/platform/render/render_fixture.h"

namespace quorva::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Drawing = RenderTest;

// Takes a linear value to the sRGB pixel it is stored as. bit_cast compiles only while Pixel and
// Color32 have the same size and are trivially copyable.
Pixel Grey(float linear) { return std::bit_cast<Pixel>(Color32::From(Color{linear, linear, linear}.ToSrgb())); }

TEST_F(Drawing, AnImageFileIsUprightOnAQuadAndAsASprite) {
  AddResource("corners.png", AsText(EncodePng(Corners())));
  const auto quad = Quad({}, Color::White(), "Unlit", R"("textures": {"_MainTex": "corners"})");
  ExpectCorners(Draw(), 0.5f);

  quad->SetEnabled(false);
  const auto sprite = Spawn(R"({"components": [{"$type": "SpriteRenderer", "sprite": "corners.png"}],
                                "scale": [12.5, 12.5, 1]})");
  ExpectCorners(Draw());
  sprite->GetComponent<SpriteRenderer>()->flipX = true;
  EXPECT_THAT(Draw().AtFraction(0.25f, 0.75f), Near(kGreen));
}

TEST_F(Drawing, ATextureTilesOnlyWhenAskedTo) {
  AddResource("corners.png", AsText(EncodePng(Corners())));
  const auto material = Quad({}, Color::White())->SharedMaterial();
  // The offset shifts the coordinates from 0..1 to 1..2. Repeated, that is the same picture;
  // clamped, each pixel reads the top right corner, which is green, and the quad covers a quarter
  // of the screen.
  material->SetTextureOffset("_MainTex", {1, 1});
  material->SetMainTexture(Resources::Require<Texture>("corners.png#Repeat"));
  ExpectCorners(Draw(), 0.5f);
  material->SetMainTexture(Resources::Require<Texture>("corners.png"));
  EXPECT_EQ(Draw().Count(kGreen), kSide * kSide / 4);
}

TEST_F(Drawing, OpaqueHidesAndTransparentBlendsFromBackToFront) {
  const auto near = Quad({0, 0, -1}, kPureRed.WithAlpha(0.5f), "Transparent");
  Quad({0, 0, 2}, Color::White(), "Transparent");
  Quad({0, 0, 0}, kPureGreen.WithAlpha(0.5f), "Unlit", R"("blend": "Alpha")");
  Quad({0, 0, 1}, kPureBlue.WithAlpha(0));
  // Blue is drawn opaque in spite of its zero alpha and hides the white behind it. Half green over
  // it gives (0, 0.5, 0.5), and half red over that (0.5, 0.25, 0.25), or 128, 64, 64.
  EXPECT_THAT(Draw().Center(), Near(Pixel{128, 64, 64, 255}, 2));

  // Now red is blended before green though it is nearer: (0.5, 0, 0.5), then (0.25, 0.5, 0.25).
  near->sortingOrder = -1;
  EXPECT_THAT(Draw().Center(), Near(Pixel{64, 128, 64, 255}, 2));
  EXPECT_EQ(Picture(Graphics::ScreenTarget()).Center().a, 255);
}

TEST_F(Drawing, AShaderWhoseAlphaIsAPropertyDrawsAsOpaqueOnlyWhileThatIsOne) {
  // The source asks for queue 3000 and alpha blending, and @opaqueAt lets a draw count as opaque
  // while _Value is 1.
  AddResource("shaders/Faded.shader",
              "@queue 3000\n@opaqueAt _Value\n@color _Color 1 1 1 1\n@float _Value 1\n"
              "@pass blend=Alpha depthWrite=true\n@fragment\n"
              "void main() { oColor = vec4(_Color.rgb, clamp(_Value, 0.0, 1.0)); }\n");
  Quad({0, 0, 1}, kPureRed);
  const auto faded = Quad({}, kPureGreen, "Faded");
  const auto material = faded->SharedMaterial();
  EXPECT_TRUE(material->WritesOpaque(nullptr));
  EXPECT_EQ(material->DrawnQueue(nullptr), kOpaqueQueue);
  EXPECT_THAT(Draw().Center(), Near(kGreen));

  // Below one it blends, as the shader says, whether the material or a property block gives the value.
  const Pixel half = [&] {
    material->SetFloat("_Value", 0.5f);
    EXPECT_FALSE(material->WritesOpaque(nullptr));
    EXPECT_EQ(material->DrawnQueue(nullptr), kTransparentQueue);
    return Draw().Center();
  }();
  EXPECT_GT(half.r, 64);
  EXPECT_GT(half.g, 64);
  material->SetFloat("_Value", 1);
  // The material is back at 1 here, so the blending comes from the block alone, and the pixel must
  // match the one that the material gave.
  ShaderValues block;
  block.SetFloat("_Value", 0.5f);
  faded->SetPropertyBlock(block);
  EXPECT_FALSE(material->WritesOpaque(&block));
  EXPECT_THAT(Draw().Center(), Near(half, 1));

  // A material that sets its own blending is drawn as it says.
  faded->SetPropertyBlock(ShaderValues());
  material->blend = BlendMode::Additive;
  EXPECT_FALSE(material->WritesOpaque(nullptr));

  // The property must be a float of the shader, and every pass must blend by alpha and write the depth.
  AddResource("shaders/NoSuchValue.shader",
              "@opaqueAt _Value\n@pass blend=Alpha depthWrite=true\n@fragment\nvoid main() { oColor = vColor; }\n");
  AddResource("shaders/NoDepth.shader",
              "@opaqueAt _Value\n@float _Value 1\n@pass blend=Alpha depthWrite=false\n@fragment\nvoid main() { oColor "
              "= vColor; }\n");
  EXPECT_FALSE(Shader::Find("NoSuchValue"));
  EXPECT_FALSE(Shader::Find("NoDepth"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("@opaqueAt names no float property of the shader: \"_Value\""),
                                        HasSubstr("@opaqueAt needs passes that blend by alpha and write the depth")));
}

TEST_F(Drawing, ADepthOnlySurfaceHidesWhatIsBehindIt) {
  camera->backgroundColor = kPureBlue;
  Quad({0, 0, 1}, kPureRed);
  // This quad spans x from 0 to 1 in front of the red one. It writes depth but no colour, so the
  // blue background shows where the red fails against it.
  Quad({0.5f, 0, 0}, Color::White(), "DepthOnly");
  const Picture picture = Draw();
  EXPECT_THAT(At(picture, {-0.25f, 0, 0}), Near(kRed));
  EXPECT_THAT(At(picture, {0.25f, 0, 0}), Near(kBlue));
}

TEST_F(Drawing, BackFacesAreCulledUnlessInvertedAndMirroringKeepsTheFront) {
  const auto transform = Quad({}, kPureRed)->GetTransform();
  // A negative scale reverses the winding on screen, so the renderer has to swap the culled side,
  // or the front would vanish here. The turn by 180 degrees below shows the real back, which is
  // culled.
  transform->SetLocalScale({-1, 1, 1});
  EXPECT_THAT(Draw().Center(), Near(kRed));
  transform->SetEulerAngles({0, 180, 0});
  EXPECT_THAT(Draw().Center(), Near(kBlack));
  Graphics::SetInvertCulling(true);
  EXPECT_THAT(Draw().Center(), Near(kRed));
}

TEST(Primitives, FaceTheWayTheirNormalsPoint) {
  for (const Primitive primitive : EnumValues<Primitive>()) {
    const MeshData mesh = PrimitiveData(primitive);
    const std::vector<uint32_t> indexes = mesh.Triangles();
    for (size_t i = 0; i < indexes.size(); i += 3) {
      const Vec3 corner = mesh.vertices[indexes[i]];
      // For corners a, b and c the cross product of b - a and c - a points to the side that the
      // winding makes the front. It is zero for a triangle without area, and the bound a hair
      // below zero lets such a triangle and rounding through.
      const Vec3 facing = Cross(mesh.vertices[indexes[i + 1]] - corner, mesh.vertices[indexes[i + 2]] - corner);
      ASSERT_GT(Dot(facing, mesh.normals[indexes[i]]), -1e-6f) << EnumName(primitive);
      // The shapes are centred on the origin, so a normal that points outwards has no part that
      // leads back towards it.
      ASSERT_GE(Dot(corner, mesh.normals[indexes[i]]), 0) << EnumName(primitive);
    }
  }
}

TEST_F(Drawing, LightAddsUpInLinearValues) {
  Lighting& lighting = Lighting::Get();
  lighting.ambientMode = AmbientMode::Skybox;
  lighting.ambientProbe = AmbientProbe::Flat(Color::White());
  Quad({}, {0.5f, 0.5f, 0.5f}, "Lit", R"("floats": {"_Smoothness": 0})");
  // 0.5 in sRGB is about 0.214 in linear light; the sums below are made there before Grey turns
  // them back.
  const float albedo = SrgbToLinear(0.5f);
  EXPECT_THAT(Draw().Center(), Near(Grey(albedo + 0.04f), 2));

  lighting.ambientProbe = {};
  // Turned 60 degrees about y, the light meets the quad at a cosine of 0.5, hence half the albedo.
  Spawn(R"({"rotation": [0, 60, 0], "components": [{"$type": "Light"}]})");
  EXPECT_THAT(Draw().Center(), Near(Grey(albedo / 2), 3));

  Shader::Globals().SetColor("_GlobalColorCorrection", kPureRed);
  EXPECT_THAT(Draw().Center(), Near(Pixel{Grey(albedo / 2).r, 0, 0, 255}, 3));
}

// A plain colour's surface is made once a vertex, a textured one's at every pixel: under a white texture the two are
// the same surface.
TEST_F(Drawing, APlainColourShadesAsUnderAWhiteTexture) {
  Lighting::Get().ambientMode = AmbientMode::Skybox;
  Lighting::Get().ambientProbe = AmbientProbe::Flat(Color{0.2f, 0.3f, 0.4f});
  Spawn(R"({"rotation": [10, 15, 0], "components": [{"$type": "Light"}]})");  // Near the eye: a highlight.
  const auto material =
      Quad({}, Color{0.8f, 0.4f, 0.2f}, "Lit", R"("floats": {"_Metallic": 0.3, "_Smoothness": 0.7})")->SharedMaterial();
  const Picture plain = Draw();
  material->SetMainTexture(Texture2D::White());
  const Picture textured = Draw();
  for (const float x : {0.3f, 0.5f, 0.7f}) {
    EXPECT_THAT(textured.AtFraction(x, x), Near(plain.AtFraction(x, x), 1)) << "at " << x;
  }
  // Two black pictures would agree as well; this rules that out.
  EXPECT_GT(plain.Center().r, plain.Center().b) << "the surface is lit in its own colour";
}

TEST_F(Drawing, EmissionKeepsItsColourAndARimGlowsOnlyAtTheEdge) {
  Lighting::Get().ambientMode = AmbientMode::Skybox;
  const auto material = CreatePrimitive(Primitive::Sphere)->GetComponent<Renderer>()->OwnMaterial();
  // The last level is 245: its next, 252, ends the loop before a uint8_t could wrap, and level + 3
  // stays at 248 or less.
  for (uint8_t level = 0; level < 250; level += 7) {
    const Color32 color{level, uint8_t(level + 3), uint8_t(255 - level)};
    material->SetColor("_EmissionColor", color.ToColor());
    ASSERT_THAT(Draw().Center(), Near(std::bit_cast<Pixel>(color), 2));
  }

  material->SetColor("_EmissionColor", Color::Black());
  material->SetColor("_RimColor", kPureGreen);
  const Picture picture = Draw();
  EXPECT_THAT(picture.Center(), Near(kBlack));
  // The sphere's radius is 0.5, so 0.46 is close to its outline, where the surface turns away from
  // the eye.
  EXPECT_GT(At(picture, {0.46f, 0, 0}).g, 60);
}

TEST_F(Drawing, PointAndSpotLightsEndAtTheirRangeAndCone) {
  Lighting::Get().ambientMode = AmbientMode::Skybox;
  Quad({}, Color::White(), "Lit")->GetTransform()->SetLocalScale(Vec3(2));
  const auto light =
      Spawn(R"({"position": [0, 0, -1], "components": [{"$type": "Light", "kind": "Point"}]})")->GetComponent<Light>();
  // The light hangs 1 in front of the quad's centre; the second point is 0.8 to the side, about 39
  // degrees off the light's axis.
  const auto lit = [&] {
    const Picture picture = Draw();
    return std::pair(picture.Center().r > 100, At(picture, {0.8f, 0, 0}).r > 5);
  };
  EXPECT_EQ(lit(), std::pair(true, true));
  light->kind = LightType::Spot;
  EXPECT_EQ(lit(), std::pair(true, false));
  // Shorter than the distance of 1 to the nearest point of the quad, so nothing is reached.
  light->range = 0.9f;
  EXPECT_EQ(lit(), std::pair(false, false));
  light->range = 10;
  Lighting::Get().pixelLightCount = 0;
  EXPECT_EQ(lit(), std::pair(false, false));
}

TEST_F(Drawing, AMetalMirrorsTheCustomCubemap) {
  std::array<Image, 6> faces;
  faces.fill(Image(4, 4, kRed));
  // The quad faces the camera, so the view is reflected back along -z, and in the usual order of a
  // cube map the sixth face is -z.
  faces[5] = Image(4, 4, kGreen);
  Lighting::Get().reflectionMode = ReflectionMode::Custom;
  Lighting::Get().customReflection = MakeAsset<Cubemap>(faces);
  Quad({}, Color::White(), "Lit", R"("floats": {"_Metallic": 1, "_Smoothness": 1})");
  EXPECT_THAT(Draw().Center(), Near(kGreen));
}

TEST(AmbientProbes, AGradientGivesItsThreeColours) {
  const AmbientProbe probe = AmbientProbe::Gradient(kPureBlue, kPureGreen, kPureRed);
  EXPECT_THAT(probe.Evaluate(kUp), Near(Vec3(0, 0, 1)));
  EXPECT_THAT(probe.Evaluate(kRight), Near(Vec3(0, 1, 0)));
  EXPECT_THAT(probe.Evaluate(kForward), Near(Vec3(0, 1, 0)));
  EXPECT_THAT(probe.Evaluate(-kUp), Near(Vec3(1, 0, 0)));
}

TEST_F(Drawing, OwnMaterialsAndPropertyBlocksLeaveOtherRenderersAlone) {
  const auto left = Quad({-0.5f, 0, 0}, kPureRed);
  const auto right = Quad({0.5f, 0, 0}, {});
  const auto shared = left->SharedMaterial();
  right->SetSharedMaterials({shared, nullptr});
  EXPECT_TRUE(shared->HasProperty("_Cutoff"));
  EXPECT_FALSE(shared->HasProperty("_RimColor"));
  // Nothing here sets this value on the material; it comes from the shader's own default.
  EXPECT_EQ(shared->GetFloat("_Cutoff"), 0.5f);

  // OwnMaterial gives this renderer a copy in place of the shared one, and a later call finds that
  // copy instead of making another.
  right->OwnMaterial()->SetMainColor(kPureGreen);
  const auto own = right->SharedMaterial();
  EXPECT_EQ(right->OwnMaterials().front(), own);
  Picture picture = Draw();
  EXPECT_THAT(At(picture, {-0.5f, 0, 0}), Near(kRed));
  EXPECT_THAT(At(picture, {0.5f, 0, 0}), Near(kGreen));

  ShaderValues block;
  // A block changes what one renderer draws and leaves the material as it was, still red.
  block.SetColor("_Color", kPureBlue);
  left->SetPropertyBlock(block);
  EXPECT_THAT(At(Draw(), {-0.5f, 0, 0}), Near(kBlue));
  EXPECT_EQ(shared->MainColor(), kPureRed);
}

TEST_F(Drawing, AnEditedMeshIsDrawnAnewAndABrokenOneIsRefusedOnce) {
  // A copy for this renderer: the quad mesh that other objects use stays without colours.
  const auto mesh = Quad({}, Color::White(), "Transparent")->GetComponent<MeshFilter>()->OwnMesh();
  EXPECT_THAT(Draw().Center(), Near(kWhite));
  mesh->Edit().colors.assign(4, {0, 255, 0, 255});
  EXPECT_THAT(Draw().Center(), Near(kGreen));
  EXPECT_TRUE(PrimitiveMesh(Primitive::Quad)->Data().colors.empty());

  // The quad has vertices 0 to 3, so 4 is the first index past them. Two frames follow, and the
  // error is still logged once.
  mesh->Edit().subMeshes[0][0] = 4;
  Step();
  EXPECT_THAT(Draw().Center(), Near(kBlack));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("missing vertex")));

  // Places moved keep a valid mesh valid; a length changed with them has it checked again.
  mesh->Edit().subMeshes[0][0] = PrimitiveMesh(Primitive::Quad)->Data().subMeshes[0][0];
  EXPECT_THAT(Draw().Center(), Near(kGreen));
  for (Vec3& vertex : mesh->EditPlaces().vertices) vertex *= 2;
  EXPECT_THAT(Draw().Center(), Near(kGreen));
  mesh->EditPlaces().vertices.pop_back();
  // No frame is drawn in between: IsValid itself runs the check. The colours still have 4 entries
  // against 3 vertices.
  EXPECT_FALSE(mesh->IsValid());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("for 3 vertices")));
}

// A mesh that goes leaves its buffers to the next mesh of the same lengths, as a performer reopened makes its mesh
// again; only the new mesh's vertices and triangles show, and a mesh of other lengths makes its own.
TEST_F(Drawing, AMeshThatGoesLeavesItsBuffersToTheNextOfItsLengths) {
  gl::Surface::TrimSpares(0);  // Those that earlier cases in this process left, counted from none.
  const Ref<MeshRenderer> quad = Quad({}, Color::White(), "Transparent");
  const Ref<MeshFilter> filter = quad->GetComponent<MeshFilter>();
  AssetRef<Mesh> first = filter->OwnMesh();
  first->Edit().colors.assign(4, {0, 255, 0, 255});
  EXPECT_THAT(Draw().Center(), Near(kGreen));
  MeshData data = first->Data();
  first->Destroy();
  first = nullptr;
  ASSERT_EQ(gl::Surface::SpareCount(), 2u);  // Its vertices and its triangles.

  // The same lengths, other colours: the spare storages hold the first mesh's.
  data.colors.assign(4, {255, 0, 0, 255});
  filter->SetSharedMesh(MakeAsset<Mesh>(data));
  EXPECT_THAT(Draw().Center(), Near(kRed));
  EXPECT_EQ(gl::Surface::SpareCount(), 0u);

  filter->SharedMesh()->Destroy();
  data.colors.push_back({0, 0, 255, 255});  // A fifth vertex, which no triangle uses.
  data.vertices.push_back({});
  // A list kept per vertex has to be as long as vertices, or the mesh is refused.
  if (!data.normals.empty()) data.normals.push_back({});
  if (!data.uv.empty()) data.uv.push_back({});
  filter->SetSharedMesh(MakeAsset<Mesh>(data));
  EXPECT_THAT(Draw().Center(), Near(kRed));
  // Destroying the second mesh left two spares. The triangles have the same length and take
  // theirs; five vertices do not fit the storage made for four, which stays spare.
  EXPECT_EQ(gl::Surface::SpareCount(), 1u) << "the triangles' buffer taken, the longer vertices made anew";
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(Drawing, BrokenShadersAndImagesAreLoggedAndDrawNothing) {
  EXPECT_FALSE(Shader::Find("Missing"));
  AddResource("shaders/Garbled.shader", "\n@pass blend=Sideways\n");
  AddResource("broken.png", "not a picture");
  EXPECT_FALSE(Shader::Find("Garbled"));
  EXPECT_FALSE(Resources::Load<Texture>("broken.png"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("line 2"), HasSubstr("broken.png")));

  AddResource("shaders/Typo.shader", "@pass\n@fragment\nvoid main() { oColor = nonsense; }\n");
  Quad({}, kPureRed, "Typo");
  Quad({0, 0, 1}, kPureGreen);
  Step();
  EXPECT_THAT(Draw().Center(), Near(kGreen));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("0:3(")));
}

TEST_F(Drawing, AVertexStageOnAFunctionThatAPieceDeclaresPlacingAsDrawnReportsItUnlessItMovesThePosition) {
  AddResource("shaders/include/tilted.glsl",
              "#ifdef VERTEX\n@placesAsDrawn TiltedVertex\n"
              "void TiltedVertex() { StandardVertex(); vNormal = vec3(1.0); }\n#endif\n");
  // Puts a vertex stage, and shared code before the pass, into the same shell; the doubled braces
  // are how fmt writes a single one.
  const auto stage = [](std::string_view shared, std::string_view vertex) {
    return fmt::format("@include tilted\n{}\n@pass\n@vertex\n{}\n@fragment\nvoid main() {{ oColor = vColor; }}\n",
                       shared, vertex);
  };
  AddResource("shaders/More.shader", stage("", "void main() { StandardVertex(); vColor = vec4(1.0); }"));
  AddResource("shaders/Tilted.shader", stage("", "void main() { TiltedVertex(); }"));
  AddResource("shaders/Moved.shader", stage("", "void main() { StandardVertex(); gl_Position.x += 1.0; }"));
  AddResource("shaders/Helper.shader", stage("#ifdef VERTEX\nvoid Lift() { gl_Position.y += 1.0; }\n#endif",
                                             "void main() { StandardVertex(); Lift(); }"));
  AddResource("shaders/Own.shader", stage("", "void main() { gl_Position = vec4(aPosition, 1.0); }"));
  // standard is whether the pass has the stock vertex stage, placesAsDrawn whether it leaves the
  // position that this stage gives. More and Tilted add to it without touching gl_Position. Moved
  // writes it in main, Helper in a function outside main, and Own does not call StandardVertex, so
  // none of these three may claim it.
  const struct {
    std::string_view shader;
    bool standard;
    bool placesAsDrawn;
  } cases[] = {{"Unlit", true, true},   {"Lit", false, true},     {"More", false, true}, {"Tilted", false, true},
               {"Moved", false, false}, {"Helper", false, false}, {"Own", false, false}};
  for (const auto& [name, standard, placesAsDrawn] : cases) {
    const AssetRef<Shader> shader = Shader::Find(name);
    ASSERT_TRUE(shader) << name;
    EXPECT_EQ(shader->Source().passes.front().standardVertex, standard) << name;
    EXPECT_EQ(shader->Source().passes.front().placesAsDrawn, placesAsDrawn) << name;
  }
  EXPECT_THAT(TakeErrors(), ElementsAre());

  // A function renamed without its declaration is refused, not taken silently for one that places as it likes.
  AddResource("shaders/include/renamed.glsl",
              "@placesAsDrawn PlacedVertex\nvoid PlaceVertex() { StandardVertex(); }\n");
  AddResource("shaders/Renamed.shader",
              "@include renamed\n@pass\n@vertex\nvoid main() { PlaceVertex(); }\n"
              "@fragment\nvoid main() { oColor = vColor; }\n");
  EXPECT_FALSE(Shader::Find("Renamed"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("declares PlacedVertex, which it does not define")));
}

TEST_F(Drawing, ATargetThatEndsLeavesItsTexturesToTheNextOfItsKindClearedAsNew) {
  gl::Surface::TrimSpares(0);  // Those that earlier cases left would otherwise go idle between the counts below.
  const auto nearQuad = Quad({0, 0, 0}, kPureRed);
  AssetRef<RenderTexture> first = MakeAsset<RenderTexture>(kSide, kSide);
  camera->targetTexture = first;
  Step();
  EXPECT_THAT(Picture(first).Center(), Near(kRed));
  const std::size_t sparesBefore = gl::Surface::SpareCount();
  first->Destroy();
  first = nullptr;
  EXPECT_EQ(gl::Surface::SpareCount(), sparesBefore + 2);  // Its colour and its depth.

  // Behind where the red quad stood: depth left over from the first target would hide it.
  nearQuad->Owner()->SetActive(false);
  Quad({0, 0, 1}, kPureGreen);
  const AssetRef<RenderTexture> second = MakeAsset<RenderTexture>(kSide, kSide);
  camera->targetTexture = second;
  Step();
  // The second target has the same size and kind, so it took both storages back and left the pool
  // as it was.
  EXPECT_EQ(gl::Surface::SpareCount(), sparesBefore);
  EXPECT_THAT(Picture(second).Center(), Near(kGreen));
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(Drawing, ASpareTargetThatNoSurfaceTakesIsLetGoAndMadeAgainWhenOneNeedsIt) {
  gl::Surface::TrimSpares(0);  // Those that targets of earlier cases in this process left, counted from none.
  Quad({}, kPureRed, "Transparent");
  const Picture before = Draw();
  const auto drawn = RenderTexture::GetTemporary(kSide, kSide), taker = RenderTexture::GetTemporary(kSide, kSide);
  const auto passOn = [&] {
    Graphics::Blit(Texture2D::White(), drawn);
    Graphics::Blit(Texture2D::White(), taker);
    Graphics::Blit(drawn, taker);  // The texture that it drew on is kept for the next target of its kind.
  };
  passOn();
  ASSERT_EQ(gl::Surface::SpareCount(), 1u);
  // As many frames as the idle wait below, so use alone makes the difference between being kept
  // and let go.
  for (int frame = 0; frame < 40; ++frame) {
    passOn();  // Taken again every frame: kept.
    Step();
  }
  EXPECT_EQ(gl::Surface::SpareCount(), 1u);

  Step(40);
  EXPECT_EQ(gl::Surface::SpareCount(), 0u);
  passOn();
  Graphics::Blit(taker, nullptr);
  EXPECT_THAT(Picture::OfScreen().Center(), Near(kWhite));
  EXPECT_EQ(Draw().Center(), before.Center());
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(Drawing, GlObjectsGoWithTheirOwners) {
  const auto drawAndDrop = [&] {
    const auto quad = Quad({}, Color::White());
    quad->GetComponent<MeshFilter>()->OwnMesh();
    quad->SharedMaterial()->SetMainTexture(MakeAsset<Texture2D>(Corners()));
    Graphics::Blit(Texture2D::White(), RenderTexture::GetTemporary(8, 8));
    Graphics::ScreenTarget()->ReadPixelsAsync({});
    Step();
    Destroy(quad->Owner());
    // Long enough for spare storages to be let go, as the test above counts on; until then they
    // would still be counted as live.
    Step(40);
    return gl::Handle::LiveCount();
  };
  // The first run may also make things that stay for later use, such as shared textures and
  // shaders, so the count to hold is the one after it.
  const int settled = drawAndDrop();
  EXPECT_EQ(drawAndDrop(), settled);
}

TEST_F(Drawing, EachBatchOfDrawingStaysBehindAFenceOnlyUntilALaterOneIsDrawn) {
  Quad({}, Color::White());
  const AssetRef<RenderTexture> target = RenderTexture::GetTemporary(8, 8);
  const auto frames = [&](int count) {
    for (int frame = 0; frame < count; ++frame) {
      // A change of target, and a copy, each end a batch.
      Graphics::Blit(Texture2D::White(), target);
      Graphics::Blit(target, RenderTexture::GetTemporary(16, 16));
      Step();
    }
    return gl::KeptBatchCount();
  };
  const int kept = frames(10);
  EXPECT_GE(kept, 1) << "the last batch handed over is held";
  // Each frame waits for the one before it to be drawn: the batches before that go.
  EXPECT_LE(frames(40), 8);
  // 40 frames with two batches ended in each make 80; a bound of 8, held twice, shows that the
  // count does not grow with the frames.
  EXPECT_LE(frames(40), 8);
  EXPECT_THAT(Draw().Center(), Near(kWhite));
}

}  // namespace
}  // namespace quorva::test
