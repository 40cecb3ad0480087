/*
 * Spawns scenes and templates from JSON, runs their event lists and helper components, and checks
 * objects, materials and blend shape weights as simulated time is stepped. Time advances through
 * Step and StepSeconds, so the moment of a check is the sum of the steps before it in that test.
 * Resources go in before the JSON that names them is spawned or loaded. The fixture registers the
 * component types first, since the JSON refers to them by "$type".
 */
#include <numbers>

#include "face/effects/event_helpers.h"
#include "face/effects/register_types.h"
#include "platform/base/random.h"
#include "platform/media/image.h"
#include "platform/render/mesh.h"
#include "platform/scene/instantiate.h"
#include "tests/support/bus/bus_recorder.h"
#include "tests/support/near.h"
#include "tests/support/scene/scene_test.h"

namespace quorva::face {
namespace {

using test::Near;

class ListHelpers : public test::SceneTest {
 protected:
  ListHelpers() {
    test::StartBus();
    RegisterEffectTypes();
    // A fixed seed makes the random waits of the timer test the same on each run.
    Random::Seed(7);
  }
};

// The five calls act on one another in list order: SendMessage_float sets the tween's duration to
// 0.5 through Paint's "Duration", so it has to stand before TweenColor, which uses it.
TEST_F(ListHelpers, AuthoredCallsPassColoursVectorsObjectsAndAssetsToTheOverloadOfTheirType) {
  AddResource("tick.json", R"({"name": "Tick"})");
  Spawn(R"({"name": "Stage", "components": [
      {"$type": "AuthoredEventExcutor", "onExcute": [
        {"target": "Paint:TweenRendererMaterialHelper", "method": "SetColor", "color": "#FF8000"},
        {"target": "Mover:TransformHelper", "method": "SetParent", "object": "Holder:Transform"},
        {"target": "Spawner", "method": "InstantiateObject", "asset": "tick"},
        {"target": "Messenger", "method": "SendMessage_float", "argument": 0.5},
        {"target": "Paint:TweenRendererMaterialHelper", "method": "TweenColor", "color": "#0000FF"}]}],
    "children": [
      {"name": "Paint", "components": [{"$type": "MeshFilter", "mesh": "builtin/quad"},
        {"$type": "MeshRenderer", "materials": [{"shader": "shaders/Unlit"}]},
        {"$type": "TweenRendererMaterialHelper", "property": "_Color"}]},
      {"name": "Mover", "position": [0, 2, 0], "components": [{"$type": "TransformHelper", "worldPositionStays": true}]},
      {"name": "Holder", "position": [1, 0, 0], "children": [{"name": "Spawner", "components": [{"$type": "GameObjectHelper", "parent": "Holder"}]}]},
      {"name": "Messenger", "components": [{"$type": "SendMessageHelper", "target": "Paint", "methodName": "Duration"}]}]})");
  Get<AuthoredEventExcutor>("Stage")->Excute();
  // This reference is kept for the whole test, so the later checks see the tween only if it writes
  // to this same material.
  const AssetRef<Material> paint = Get<Renderer>("Paint")->OwnMaterials()[0];
  // Hex 80 is 128 of 255, hence the green value.
  EXPECT_EQ(paint->GetColor("_Color"), Color(1, 128 / 255.0f, 0, 1)) << "at once";
  EXPECT_EQ(Get("Mover")->Parent(), Get("Holder"));
  // Holder stands at (1, 0, 0), so Mover would end at (1, 2, 0) if its local position were kept
  // instead.
  EXPECT_THAT(Get("Mover")->Position(), Near(Vec3(0, 2, 0))) << "its world position stays";
  EXPECT_EQ(Get("Tick(Clone)")->Parent(), Get("Holder"));
  StepSeconds(0.25f);
  EXPECT_THAT(paint->GetColor("_Color").b, testing::AllOf(testing::Gt(0.3f), testing::Lt(0.7f))) << "halfway";
  // The steps now add up to 0.55 s, just past the tween's 0.5 s, so the end colour must be exact.
  StepSeconds(0.3f);
  EXPECT_EQ(paint->GetColor("_Color"), Color(0, 0, 1, 1));
}

// Random and Never both spawn through the helper on Ticks, which parents each clone to Ticks
// itself, so its child count is the number of calls from either. Never, with both times 0, must
// add nothing, or the check for 0 fails.
TEST_F(ListHelpers, TimersCallTheirListsWhenTheySayAndNotOtherwise) {
  AddResource("tick.json", R"({"name": "Tick"})");
  Spawn(R"({"children": [
      {"name": "Random", "components": [{"$type": "RandomTimeExcutor", "autoRun": true, "loop": true, "minTime": 1, "maxTime": 3,
        "timedEvent": [{"target": "Ticks", "method": "InstantiateObject"}]}]},
      {"name": "Never", "components": [{"$type": "RandomTimeExcutor", "autoRun": true, "minTime": 0, "maxTime": 0,
        "timedEvent": [{"target": "Ticks", "method": "InstantiateObject"}]}]},
      {"name": "Later", "components": [{"$type": "AuthoredEventDelayExcutor", "delay": 0.5,
        "onExcute": [{"target": "Late", "method": "SetActive", "argument": true}]}]},
      {"name": "Off", "components": [{"$type": "AuthoredEventDelayExcutor", "enable": false,
        "onExcute": [{"target": "Late", "method": "SetActive", "argument": false}]}]},
      {"name": "Late", "active": false},
      {"name": "Ticks", "components": [{"$type": "GameObjectHelper", "prefab": "tick", "parent": "Ticks"}]},
      {"name": "Temporary", "components": [{"$type": "AutoDestroy"}]}]})");
  Get<AuthoredEventDelayExcutor>("Later")->Excute();
  Get<AuthoredEventDelayExcutor>("Off")->Excute();
  StepSeconds(0.45f);
  EXPECT_FALSE(Named("Late")->ActiveSelf());
  // This brings the time to 0.55 s, past Later's delay of 0.5 s, while the check before it stood
  // at 0.45 s.
  StepSeconds(0.1f);
  EXPECT_TRUE(Named("Late")->ActiveSelf());
  EXPECT_TRUE(Named("Temporary"));
  StepSeconds(0.5f);
  EXPECT_THROW(Named("Temporary"), Error) << "a second after its first frame";
  const auto ticks = [&] { return Get("Ticks")->ChildCount(); };
  EXPECT_EQ(ticks(), 0) << "not before a second";
  // The time is now 12.05 s. Waits of at most 3 s give at least 4 calls by 12 s. None had come by
  // 1.05 s, so waits of at least 1 s leave room for no more than 11 in the 11 s since.
  StepSeconds(11);
  EXPECT_GE(ticks(), 4) << "every one to three seconds";
  EXPECT_LE(ticks(), 11);
  Get<RandomTimeExcutor>("Random")->StopRun();
  const int stopped = ticks();
  // Four seconds exceed the longest wait of 3 s, so a call still pending after StopRun would show
  // up here.
  StepSeconds(4);
  EXPECT_EQ(ticks(), stopped);
}

TEST_F(ListHelpers, ABlendShapeHelperWinsOverOtherWritersOfItsShape) {
  AddResource("face.json", R"({"name": "Face", "components": [{"$type": "SkinnedMeshRenderer"},
      {"$type": "BlendShapeHelper", "bsName": "blush", "index": 9, "endValue": 80, "duration": 0, "curve": [[0, 0], [1, 1]]}]})");
  const AssetRef<Template> face = Resources::Require<Template>("face");
  MeshData data;
  data.vertices.resize(3);
  data.subMeshes = {{0, 1, 2}};
  data.blendShapes = {{"smile", data.vertices, {}}, {"blush", data.vertices, {}}};
  // The mesh is made in code and put on the template before Instantiate, so the copy starts out
  // with its shapes.
  face->Root()->GetComponent<SkinnedMeshRenderer>()->sharedMesh = MakeAsset<Mesh>(data);
  const Ref<SceneObject> made = Instantiate(face);
  const Ref<BlendShapeHelper> helper = made->GetComponent<BlendShapeHelper>();
  const Ref<SkinnedMeshRenderer> renderer = made->GetComponent<SkinnedMeshRenderer>();
  helper->DoAnimation();  // Index 9 is none of the mesh's: nothing is written.
  Step();
  // Looks up "blush" by name, which is shape 1 of the mesh, in place of the authored index 9.
  // DoAnimation isn't called again, so the value comes from the earlier run: the curve's end of 1
  // times the endValue of 80.
  helper->FindIndex();
  EXPECT_EQ(helper->Value(), 80) << "a duration of 0 ends at once";
  // Stands in for another writer: the helper has to put 80 back during the next step.
  renderer->SetBlendShapeWeight(1, 10);
  Step();
  EXPECT_EQ(renderer->BlendShapeWeight(1), 80);
  helper->Enable(false);
  renderer->SetBlendShapeWeight(1, 10);
  Step();
  EXPECT_EQ(renderer->BlendShapeWeight(1), 10);
}

TEST_F(ListHelpers, APaintedEyeShowsItsPicturesOnlyWhereItsCurveIsExactlyOpenOrShut) {
  const Bytes picture = EncodePng(Image(1, 1));
  const std::string png(picture.begin(), picture.end());
  AddResource("open.png", png);
  AddResource("shut.png", png);
  AddResource("shut_eye.json", R"({"$type": "Material", "shader": "shaders/Unlit"})");
  AddResource("half_eye.json", R"({"$type": "Material", "shader": "shaders/Unlit"})");
  // Both terms are 0.5, so each blink starts 0.5 s in. Idle has neither pictures nor curves but
  // shares half_eye with Half, so a write from it could upset Half's checks.
  Spawn(R"({"children": [
      {"name": "Shut", "components": [{"$type": "EyeBlinkWithMaterial", "material": "shut_eye", "OpenTexture": "open",
         "CloseTexture": "shut", "minterm": 0.5, "maxterm": 0.5, "blinkCurves": [[[0, 1], [0.1, 1]]]}]},
      {"name": "Half", "components": [{"$type": "EyeBlinkWithMaterial", "material": "half_eye", "OpenTexture": "open",
         "CloseTexture": "shut", "minterm": 0.5, "maxterm": 0.5, "blinkCurves": [[[0, 0], [0.5, 0.5], [1, 0]]]}]},
      {"name": "Idle", "components": [{"$type": "EyeBlinkWithMaterial", "material": "half_eye"}]}]})");
  // The checks rely on Require giving the same material that the components loaded under that
  // name.
  const AssetRef<Material> shut = Resources::Require<Material>("shut_eye"),
                           half = Resources::Require<Material>("half_eye");
  StepSeconds(0.4f);
  EXPECT_FALSE(shut->MainTexture());
  // At 0.6 s the blink has begun, and Shut's curve is 1 from its first key to its last.
  StepSeconds(0.2f);
  EXPECT_EQ(shut->MainTexture(), Resources::Require<Texture>("shut"));
  // At 1.3 s Half is 0.8 s into its curve, on the way down from 0.5 to 0, so neither picture fits.
  StepSeconds(0.7f);
  EXPECT_FALSE(half->MainTexture()) << "it has no half-closed picture";
  StepSeconds(0.2f);
  EXPECT_EQ(half->MainTexture(), Resources::Require<Texture>("open")) << "back at 0 after the last key";
}

}  // namespace
}  // namespace quorva::face
