
/*
 * Loads a small glTF flag, and broken variants of it, and checks the picture, the deformed mesh,
 * the imported nodes and clips, and the log. The flag is a JSON text whose accessors point by byte
 * offset into a buffer built here, so the two must change together. The fixture registers both,
 * with a picture, as neighbouring resources, and a clip factory that keeps imported clips
 * readable. Tests spawn the flag turned half round, move its bones or blend shape, and compare
 * what is drawn with what the mesh and its box report. Faulty files must leave no template and one
 * line in the log.
 */
#include <set>

#include "platform/assets/bundle.h"
#include "platform/base/text.h"
#include "platform/render/model_clip.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/storage/files.h"
#include "tests/platform/render/render_fixture.h"

namespace quorva::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A unit square that faces z. Its lower edge follows "Hip", its upper edge "Head"; "Wide" moves one corner along x.
constexpr std::string_view kFlag = R"({
  "asset": {"version": "2.0"},
  "scenes": [{"nodes": [0, 1]}],
  "nodes": [{"name": "Body", "mesh": 0, "skin": 0},
            {"name": "Hip", "children": [2, 3]},
            {"name": "Head", "translation": [0, 0.5, 0]},
            {"name": "Head", "matrix": [0, 0, -2, 0, 0, 2, 0, 0, 2, 0, 0, 0, 1, 2, 3, 1]}],
  "skins": [{"joints": [1, 2], "inverseBindMatrices": 5}],
  "meshes": [{"name": "Cloth", "extras": {"targetNames": ["Wide"]}, "primitives": [{
    "attributes": {"POSITION": 0, "TEXCOORD_0": 1, "JOINTS_0": 2, "WEIGHTS_0": 3},
    "indices": 4, "material": 0, "targets": [{"POSITION": 6}]}]}],
  "materials": [{"name": "Print", "extensions": {"KHR_materials_unlit": {}},
                 "pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}}],
  "textures": [{"source": 0}],
  "images": [{"uri": "corners.png"}],
  "animations": [{"name": "Wave",
    "samplers": [{"input": 7, "output": 8}, {"input": 7, "output": 7, "interpolation": "STEP"}],
    "channels": [{"sampler": 0, "target": {"node": 2, "path": "translation"}},
                 {"sampler": 1, "target": {"node": 0, "path": "weights"}}]}],
  "buffers": [{"uri": "flag.bin", "byteLength": 352}],
  "bufferViews": [{"buffer": 0, "byteLength": 352}],
  "accessors": [
    {"bufferView": 0, "componentType": 5126, "count": 4, "type": "VEC3"},
    {"bufferView": 0, "byteOffset": 48, "componentType": 5126, "count": 4, "type": "VEC2"},
    {"bufferView": 0, "byteOffset": 80, "componentType": 5121, "count": 4, "type": "VEC4"},
    {"bufferView": 0, "byteOffset": 96, "componentType": 5121, "normalized": true, "count": 4, "type": "VEC4"},
    {"bufferView": 0, "byteOffset": 112, "componentType": 5121, "count": 6, "type": "SCALAR"},
    {"bufferView": 0, "byteOffset": 120, "componentType": 5126, "count": 2, "type": "MAT4"},
    {"componentType": 5126, "count": 4, "type": "VEC3", "sparse": {"count": 1,
      "indices": {"bufferView": 0, "byteOffset": 113, "componentType": 5121}, "values": {"bufferView": 0, "byteOffset": 248}}},
    {"bufferView": 0, "byteOffset": 260, "componentType": 5126, "count": 2, "type": "SCALAR"},
    {"bufferView": 0, "byteOffset": 268, "componentType": 5126, "count": 2, "type": "VEC3"}]
})";

template <class T>
void Append(std::string& bytes, std::initializer_list<T> values) {
  // Copies the values as they lie in memory, so T must have no padding and the machine must be
  // little-endian, as glTF is. Callers name T, because a braced list alone does not tell it.
  bytes.append(reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(T));
}

// The order and sizes here are the offsets in the accessors: positions at 0, texture coordinates
// at 48, joints at 80, weights at 96, indices at 112, bind matrices at 120, the blend shape's one
// shift at 248, key times at 260 and key positions at 268. Inserting anything moves all that
// follows it.
std::string FlagBuffer() {
  std::string bytes;
  Append<Vec3>(bytes, {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
  Append<Vec2>(bytes, {{0, 1}, {1, 1}, {1, 0}, {0, 0}});
  Append<uint8_t>(bytes, {0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0});
  // The first two vertices belong wholly to joint 0, the last two to joint 1; 255 stands for a
  // weight of 1, as the accessor is normalized.
  Append<uint8_t>(bytes, {255, 0, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0});
  // Six indices and two bytes that bring the matrices to a multiple of 4. The blend shape's sparse
  // accessor reads its index from the second byte, at 113, so its shift applies to vertex 1.
  Append<uint8_t>(bytes, {0, 1, 2, 0, 2, 3, 0, 0});
  // The inverse of where the joints rest: Hip at the origin, Head half a unit above it.
  Append<Mat4>(bytes, {Mat4(), ComposeMatrix({0, -0.5f, 0}, {})});
  Append<Vec3>(bytes, {{0.4f, 0, 0}});
  Append<float>(bytes, {0, 0.75f});
  Append<Vec3>(bytes, {{0, 0.5f, 0}, {1, 2, 3}});
  // The values end at byte 292; zeros fill the buffer up to the length that the JSON declares.
  bytes.resize(352);
  return bytes;
}

// Packs a JSON text and a buffer into one GLB file. The JSON is padded with spaces to a multiple
// of 4, as the format demands: 10 bytes become 12. The buffer is taken as it is, so its length
// must already be such a multiple, as 352 is.
std::string Binary(std::string json, const std::string& buffer) {
  json.resize((json.size() + 3) / 4 * 4, ' ');
  std::string file = "glTF";
  // The total counts the file's header of 12 bytes and two chunk headers of 8, together 28,
  // besides the contents.
  Append<uint32_t>(file, {2, uint32_t(28 + json.size() + buffer.size()), uint32_t(json.size())});
  file += "JSON" + json;
  Append<uint32_t>(file, {uint32_t(buffer.size())});
  // The length is given because the tag ends in a zero byte, at which a plain C string would stop.
  return file + std::string("BIN\0", 4) + buffer;
}

// Wraps a clip as an asset without changing it, so that a test can load it by path and read what
// the importer handed to the factory.
struct KeptClip final : Asset {
  explicit KeptClip(ModelClip clip) : clip(std::move(clip)) {}
  ModelClip clip;
};

class Models : public RenderTest {
 protected:
  Models() {
    AddResource("models/flag.gltf", kFlag);
    AddResource("models/flag.bin", FlagBuffer());
    AddResource("models/corners.png", AsText(EncodePng(Corners())));
    SetModelClipFactory([](ModelClip clip) { return MakeAsset<KeptClip>(std::move(clip)); });
  }
  // The factory outlives the fixture unless it is taken back, and would then serve the tests that
  // follow.
  ~Models() override { SetModelClipFactory({}); }

  /// Turned to face the camera, so that the file's x runs to the right on the screen.
  Ref<SkinnedMeshRenderer> SpawnFlag(std::string_view path = "models/flag") {
    // Import negates x, and the half turn about y negates it again, so a file's x ends as the same
    // x in the world. The renderer sits below the spawned root, so callers reach the whole flag
    // through Root().
    return Spawn(fmt::format(R"({{"template": "{}", "rotation": [0, 180, 0]}})", path))
        ->GetComponentInChildren<SkinnedMeshRenderer>();
  }
};

TEST_F(Models, LookAsTheirFileMeansAsTextAndAsBinary) {
  // Without a uri the buffer means the file's own binary chunk. The picture is still found beside
  // the model.
  AddResource("models/packed.glb", Binary(Replace(kFlag, R"("uri": "flag.bin", )", ""), FlagBuffer()));
  for (const char* path : {"models/flag.gltf", "models/packed.glb"}) {
    const auto renderer = SpawnFlag(path);
    ExpectCorners(Draw(), 0.5f);
    // The first flag must be gone before the second is drawn, or it could stand in for one that is
    // missing.
    DestroyImmediate(renderer->GetTransform()->Root()->Owner());
  }
}

// The bundle is a reference, so the caller's variable has to live until the task is done. The path
// comes by value, because the coroutine still needs it after it has been suspended.
Task OpenInto(Shared<Bundle>& bundle, std::filesystem::path file) { bundle = co_await Bundle::OpenAsync(file); }

TEST_F(Models, OnesDecodedAheadInABundleLookAndFailAsOnesDecodedWhenLoaded) {
  const auto bytes = [](std::string_view text) { return Bytes(text.begin(), text.end()); };
  const std::filesystem::path file = dataFolder / "flag.bundle";
  Bundle::Write(file, {.assets = {{"Flag", "flag.gltf"}}},
                {{"flag.gltf", bytes(kFlag)},
                 {"bad.gltf", bytes(Replace(kFlag, "corners.png", "flag.bin"))},
                 {"flag.bin", bytes(FlagBuffer())},
                 {"corners.png", EncodePng(Corners())}});
  std::vector<std::string> errors[2];
  // Decoded ahead, the picture beside the model is decoded once for both: whichever loads first, each has it whole.
  for (const auto& [ahead, pictureFirst] : {std::pair(false, false), {true, false}, {true, true}}) {
    SCOPED_TRACE(fmt::format("ahead {}, picture first {}", ahead, pictureFirst));
    Shared<Bundle> bundle;
    if (ahead) {
      StartOwnerlessTask(OpenInto(bundle, file));
      ASSERT_TRUE(StepUntil([&] { return bool(bundle); }));
    } else {
      bundle = Bundle::Open(file);
    }
    AssetRef<Texture2D> picture;
    if (pictureFirst) picture = bundle->Load<Texture2D>("corners.png");
    const auto flag = bundle->LoadNamed<Template>("flag");
    if (!pictureFirst) picture = bundle->Load<Texture2D>("corners.png");
    EXPECT_EQ(picture->ToImage(), Corners());
    const auto cloth = flag->FindPart("Cloth", AssetKind::Of<Mesh>()).As<Mesh>();
    // A box that was worked out while decoding must equal the one computed afresh from the
    // vertices.
    EXPECT_EQ(cloth->LocalBounds().center, cloth->Data().ComputeBounds().center);
    EXPECT_EQ(cloth->LocalBounds().size, cloth->Data().ComputeBounds().size);
    EXPECT_TRUE(cloth->IsValid());

    const Ref<SceneObject> holder = Spawn(R"({"rotation": [0, 180, 0]})");
    Instantiate(flag, holder->GetTransform());
    ExpectCorners(Draw(), 0.5f);
    EXPECT_FALSE(bundle->Load<Template>("bad.gltf"));
    // Indexed by whether the bundle was decoded ahead. The last round overwrites the one before
    // it, so the comparison below is between the first round and the third.
    errors[ahead] = TakeErrors();
    // The instance goes before the bundle it came from, and the next round starts with an empty
    // view.
    DestroyImmediate(holder);
    bundle->Unload(true);
  }
  EXPECT_THAT(errors[true], ElementsAre(HasSubstr("bad")));
  EXPECT_EQ(errors[true], errors[false]);
}

// Moving a bone or weighting a shape must change the picture, the deformed mesh and the box alike.
// A second flag five units away shows that instances do not share their bones.
TEST_F(Models, BonesAndBlendShapesMoveTheDrawnVertices) {
  const auto renderer = SpawnFlag();
  const auto other = SpawnFlag();
  other->GetTransform()->Root()->SetPosition({5, 0, 0});
  EXPECT_THAT(At(Draw(), {0.8f, 0.85f, 0}), Near(kBlack));

  // Head rests at (0, 0.5), so this carries the upper edge by 0.4 both ways: its right corner goes
  // from (0.5, 0.5) to (0.9, 0.9), while the lower edge stays.
  renderer->bones[1]->SetPosition({0.4f, 0.9f, 0});
  EXPECT_THAT(At(Draw(), {0.8f, 0.85f, 0}), Near(kGreen, 20));
  EXPECT_THAT(renderer->WorldBounds().Max(), Near(Vec3(0.9f, 0.9f, 0)));
  EXPECT_THAT(other->WorldBounds().Max(), Near(Vec3(5.5f, 0.5f, 0)));

  renderer->SetBlendShapeWeight(renderer->sharedMesh->BlendShapeIndex("Wide"), 50);
  // Weights are in percent: 50 of a shift of 0.4 moves the corner from 0.5 to 0.7. The mesh has
  // this one shape, so index 1 is refused.
  EXPECT_THAT(renderer->DeformedMesh()->Data().vertices[1], Near(Vec3(0.7f, -0.5f, 0)));
  EXPECT_THROW(renderer->SetBlendShapeWeight(1, 50), Error);

  // Without its bone the upper edge no longer follows Head up to 0.9. The box's top is back at
  // 0.5, and 0.7 is the widened lower corner.
  renderer->bones = {renderer->bones[0], nullptr};
  EXPECT_THAT(renderer->WorldBounds().Max(), Near(Vec3(0.7f, 0.5f, 0)));
}

TEST_F(Models, TheBoxFromTheBonesHoldsEveryPoseAndCullsWhereTheMeshIsNot) {
  const auto renderer = SpawnFlag();
  const Ref<Transform> hip = renderer->bones[0];
  const Ref<Transform> head = renderer->bones[1];
  const auto holdsTheMesh = [&] {
    const Bounds box = renderer->WorldBounds();
    // The box and the vertices are computed in different ways, so rounding may part them by a
    // hair; the margin allows 0.00005 on each side.
    const Bounds margin{box.center, box.size + Vec3(1e-4f)};
    return std::ranges::all_of(renderer->DeformedMesh()->Data().vertices,
                               [&](Vec3 vertex) { return margin.Contains(vertex); });
  };

  // The bones place the mesh, not its own object.
  renderer->GetTransform()->SetPosition({30, 0, 0});
  EXPECT_THAT(At(Draw(), {-0.25f, 0.25f, 0}), Near(kRed));

  // The poses mix turns, scales and shifts. Some weights of the shape lie outside 0 to 100, and
  // the box has to follow them there: 230 percent moves the corner by 0.92, and -60 percent by
  // 0.24 the other way.
  const struct {
    Vec3 hip, head, hipTurn;
    float hipScale, wide;
  } poses[] = {
      {{0, 0, 0}, {0, 0.5f, 0}, {0, 0, 0}, 1, 0},       {{0.2f, -0.1f, 0.3f}, {0.4f, 0.9f, 0}, {0, 0, 30}, 1, 50},
      {{0, 0, 0}, {-1, 2, 1}, {40, 70, 10}, 2.5f, 100}, {{0, 0, 0}, {0, 0.5f, 0}, {0, 90, 0}, 0.5f, -60},
      {{1, 1, 1}, {0, -0.3f, 0}, {180, 0, 0}, 1, 230},
  };
  for (const auto& pose : poses) {
    hip->SetLocalPosition(pose.hip);
    hip->SetLocalRotation(Euler(pose.hipTurn));
    hip->SetLocalScale(Vec3(pose.hipScale));
    head->SetLocalPosition(pose.head);
    renderer->SetBlendShapeWeight(0, pose.wide);
    EXPECT_TRUE(holdsTheMesh()) << pose.head.x << " " << pose.wide;
  }

  // Half of it carried far away: the half left in view is drawn.
  hip->SetLocalPosition({0, 0, 0});
  hip->SetLocalRotation({});
  hip->SetLocalScale(Vec3(1));
  renderer->SetBlendShapeWeight(0, 0);
  // Only the upper edge goes, so the cloth stretches from the view out to x 30. A box around one
  // bone alone could cull it wrongly.
  head->SetPosition({30, 0.5f, 0});
  EXPECT_LT(Draw().Count(kBlack), kSide * kSide);
  EXPECT_TRUE(holdsTheMesh());
  // All of it: nothing is drawn, and the box lies there.
  hip->SetPosition({30, 0, 0});
  // Moving Hip by 30 carried its child Head on to x 60, so Head is put back above Hip.
  head->SetPosition({30, 0.5f, 0});
  EXPECT_EQ(Draw().Count(kBlack), kSide * kSide);
  EXPECT_FALSE(camera->MaySee(renderer->WorldBounds()));
  EXPECT_TRUE(holdsTheMesh());

  // Weights that are no mix of the bones' places are measured in the pose.
  renderer->sharedMesh = renderer->sharedMesh->Clone();
  // A weight of 3 puts the vertex at three times its place under the bone, outside what boxes
  // around the bones can promise. The clone keeps this change out of the mesh that other flags
  // share.
  renderer->sharedMesh->Edit().boneWeights[2].weights = Vec4(3, 0, 0, 0);
  EXPECT_TRUE(holdsTheMesh());
  EXPECT_THAT(renderer->WorldBounds().Max(), Near(renderer->DeformedMesh()->LocalBounds().Max()));
}

TEST_F(Models, ACopyOfTheMeshCanLoseTrianglesAndAMirroredSkinKeepsItsFront) {
  const auto renderer = SpawnFlag();
  renderer->GetTransform()->Root()->SetLocalScale({-1, 1, 1});
  // Mirroring turns the triangles' winding round, and they must not be culled as back faces for
  // it. The red corner, otherwise on the left, now shows on the right.
  EXPECT_THAT(At(Draw(), {0.3f, 0.3f, 0}), Near(kRed));
  renderer->sharedMesh = renderer->sharedMesh->Clone();
  // A frame passes with the copy in use, so the edit that follows must reach a mesh that has been
  // drawn already.
  Step();
  // Keeps the first triangle, of vertices 0, 1 and 2. The probed point lies in the second one, of
  // 0, 2 and 3, and turns black, while the loaded mesh keeps its 6 indices.
  renderer->sharedMesh->Edit().subMeshes[0].resize(3);
  EXPECT_THAT(At(Draw(), {0.3f, 0.3f, 0}), Near(kBlack));
  EXPECT_EQ(Resources::Require<Mesh>("models/flag#Cloth")->Data().subMeshes[0].size(), 6u);
}

TEST_F(Models, NodesAndClipsArriveInLeftHandedSpace) {
  // Two nodes under Hip are called Head, so the later one is found with its node index, 3, added
  // to its name.
  const Ref<Transform> twin = Resources::Require<Template>("models/flag")->Root()->GetTransform()->Find("Hip/Head_3");
  // The file's matrix takes (0, 0, 1) to (3, 2, 3): its third column (2, 0, 0) plus the shift (1,
  // 2, 3). Negating x for the left-handed space gives -3.
  EXPECT_THAT(twin->TransformPoint({0, 0, 1}), Near(Vec3(-3, 2, 3)));
  EXPECT_TRUE(Resources::Load<Material>("models/flag#Print"));

  const ModelClip& clip = Resources::Require<KeptClip>("models/flag#Wave")->clip;
  // The length is the time of the last key.
  EXPECT_EQ(clip.length, 0.75f);
  ASSERT_EQ(clip.channels.size(), 2u);
  EXPECT_EQ(clip.channels[0].path, "Hip/Head");
  // The two keys lie flat one after another, and the second, (1, 2, 3) in the file, has its x
  // negated.
  EXPECT_THAT(clip.channels[0].values, ElementsAre(0, 0.5f, 0, -1, 2, 3));
  EXPECT_EQ(clip.channels[1].blendShape, "Wide");
  EXPECT_EQ(clip.channels[1].interpolation, ModelChannel::Interpolation::Step);
  // The file's weights run from 0 to 1 and the clip's in percent, so 0.75 becomes 75.
  EXPECT_THAT(clip.channels[1].values, ElementsAre(0, 75));
}

// A fault must leave no template behind and exactly one line in the log that names it. The faults
// change one place in a text that otherwise loads, so the complaint can only come from that place.
TEST_F(Models, ABrokenOneIsLoggedAndAbsent) {
  // Some sums behind the faults: texture coordinates at 340 need 32 bytes and would end at 372 of
  // 352. The offset 18446744073709551615 is the largest in 64 bits, so adding a length to it wraps
  // round to a small number. Reading indices from 96 meets the weight 255 where only 4 vertices
  // exist. A count of 4000000000 on the accessor without a view has no buffer to limit it. The
  // 50,000 nested brackets would exhaust the stack of a parser that recurses without a limit.
  const struct {
    std::string from, to, complaint;
  } faults[] = {
      {R"("POSITION": 0)", R"("POSITION": 99)", "no accessor 99"},
      {R"("byteOffset": 48)", R"("byteOffset": 340)", "past the end"},
      {R"("byteOffset": 48)", R"("byteOffset": 18446744073709551615)", "past the end"},
      {R"("buffer": 0, )", R"("buffer": 0, "byteOffset": 4, )", "past the end"},
      {R"("byteOffset": 112)", R"("byteOffset": 96)", "missing vertex"},
      {R"("byteOffset": 113)", R"("byteOffset": 96)", "missing element"},
      {R"("count": 4, "type": "VEC2")", R"("count": 3, "type": "VEC2")", "3 texture coordinates"},
      {R"("count": 4, "type": "VEC3", "sparse")", R"("count": 4000000000, "type": "VEC3", "sparse")", "too long"},
      {R"("children": [2, 3])", R"("children": [2, 1])", "more than one parent"},
      {R"("joints": [1, 2])", R"("joints": [1, 7])", "no node 7"},
      {R"("material": 0)", R"("material": 3)", "no material 3"},
      {R"("output": 8)", R"("output": 0)", "differ in number"},
      {"corners.png", "flag.bin", "bad"},
      {"flag.bin", "../../flag.bin", "outside"},
      {R"("asset")", R"("extras": )" + std::string(50'000, '[') + std::string(50'000, ']') + R"(, "asset")", "bad"},
  };
  for (const auto& [from, to, complaint] : faults) {
    // The same path serves every round, so the new text must replace the old one and an earlier
    // failure must not be remembered.
    AddResource("models/bad.gltf", Replace(kFlag, from, to));
    EXPECT_FALSE(Resources::Load<Template>("models/bad.gltf")) << to;
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(complaint))) << from;
  }

  const std::string whole = Binary(Replace(kFlag, R"("uri": "flag.bin", )", ""), FlagBuffer());
  // The cuts fall at the very start, inside the 12 bytes of the file's header, inside the JSON,
  // and one byte before the end of the buffer.
  for (const size_t length : {size_t{0}, size_t{10}, size_t{100}, whole.size() - 1}) {
    AddResource("models/cut.glb", whole.substr(0, length));
    EXPECT_FALSE(Resources::Load<Template>("models/cut.glb"));
    EXPECT_EQ(TakeErrors().size(), 1u);
  }
}

/// Models that other loaders keep as broken input: each loads, or is refused with a line in the log, and nothing
/// else happens (the sanitizer build watches for the rest).
TEST_F(Models, BrokenModelsFromElsewhereAreRefusedCleanly) {
  const std::filesystem::path root = "/usr/share/assimp/models";
  ASSERT_TRUE(std::filesystem::is_directory(root)) << "the package assimp-testmodels is not installed";
  const char* const folders[] = {"glTF/IncorrectVertexArrays",
                                 "glTF2/BoxBadNormals-glTF-Binary",
                                 "glTF2/BoxWithInfinites-glTF-Binary",
                                 "glTF2/IncorrectVertexArrays",
                                 "glTF2/IndexOutOfRange",
                                 "glTF2/MissingBin",
                                 "glTF2/RecursiveNodes",
                                 "glTF2/SchemaFailures",
                                 "glTF2/TestNoRootNode",
                                 "glTF2/wrongTypes",
                                 "glTF2/draco"};
  // What would read outside its buffers, or loop, or stand for nothing: these must be refused.
  const std::set<std::string> mustRefuse = {"BoxWithInfinites.glb", "AllIndicesOutOfRange.gltf", "IndexOutOfRange.gltf",
                                            "BoxTextured.gltf",     "RecursiveNodes.gltf",       "sceneWrongType.gltf",
                                            "2CylinderEngine.gltf"};
  int models = 0;
  for (const char* folder : folders) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(root / folder)) files.push_back(entry.path());
    // A directory is listed in no fixed order; sorting gives the same paths on every run.
    std::ranges::sort(files);
    const std::string at = fmt::format("broken/{}/", models);
    // The whole folder is added before any model in it is loaded, since a model may name the files
    // beside it.
    for (const std::filesystem::path& file : files) {
      AddResource(at + file.filename().string(), AsText(ReadFile(file)));
    }
    for (const std::filesystem::path& file : files) {
      if (file.extension() != ".gltf" && file.extension() != ".glb") continue;
      ++models;
      const std::string path = at + file.filename().string();
      const bool loaded = static_cast<bool>(Resources::Load<Template>(path));
      const std::vector<std::string> errors = TakeErrors();
      // Only the listed models have to fail. The others may load or be refused, as long as a
      // refusal leaves a single line.
      EXPECT_FALSE(loaded && mustRefuse.contains(file.filename().string())) << file;
      if (!loaded) {
        EXPECT_EQ(errors.size(), 1u) << file;
      } else {
        // A model that loads must also bear being placed in the scene and a frame after that.
        Destroy(Spawn(fmt::format(R"({{"template": "{}"}})", path)));
        Step();
      }
    }
  }
  // Counts the models tried, so that a folder with fewer files than expected does not pass
  // unnoticed.
  EXPECT_EQ(models, 18);
  // The loader is whole afterwards.
  EXPECT_TRUE(SpawnFlag());
}

}  // namespace
}  // namespace quorva::test
