/*
 * Checks the small helpers: CSV reading, the serializable dictionary, searches in a hierarchy,
 * component copies, audio fades, material records, layout presets, screen fitting and held
 * buttons. The first two need no scene and work on plain values. The others share a fixture that
 * starts the bus, and build what they need from JSON or by hand. Where a helper reports errors,
 * the test takes them and counts them.
 */
#include "core/logging/dev_tool.h"
#include "core/ui/canvas_scaling.h"
#include "core/ui/resizing_ui_for_notch.h"
#include "core/ui/resolution_detect_manager.h"
#include "core/ui/small_controls.h"
#include "core/util/audio_fades.h"
#include "core/util/bones.h"
#include "core/util/collections.h"
#include "core/util/component_copy.h"
#include "core/util/csv_reader.h"
#include "core/util/material_data.h"
#include "core/util/pointer_events.h"
#include "core/util/rect_transform_presets.h"
#include "platform/audio/audio_source.h"
#include "platform/base/screen.h"
#include "platform/input/input_feed.h"
#include "platform/physics/collider.h"
#include "platform/reflect/type_builder.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "tests/support/bus/bus_recorder.h"
#include "tests/support/near.h"
#include "tests/support/scene/scene_test.h"

namespace quorva::core {
namespace {

using test::Near;
using testing::ElementsAre;
using testing::HasSubstr;

std::string Show(const std::vector<CSVReader::Row>& rows) {
  std::string text;
  for (const CSVReader::Row& row : rows) {
    // The cell's variant index picks a letter from "ifs": i for a whole number, f for a fraction,
    // s for text. A test can thus tell the number 7 from the text "7".
    for (const auto& [header, cell] : row)
      text += fmt::format("{}={}:{} ", header, "ifs"[cell.index()], CSVReader::ToText(cell));
    text += "| ";
  }
  return text;
}

TEST(CSVReader, SplitsCleansAndTypesItsCells) {
  // A header alone gives no rows. All four kinds of line end work, a row with an empty first cell
  // is skipped, surplus cells are dropped and a short row has just the cells it brings. 007
  // becomes 7, while 12abc and nan stay text. Outer quotes go from a cell but not from a header;
  // <c> turns into a comma, <br> into a new line, and a backslash vanishes. Of two columns with
  // the same header the later one wins.
  const std::pair<std::string, std::string> cases[] = {
      {"a,b", ""},
      {"a,b,c\r\nid,,x,extra\n\r,skipped\rshort\n", "a=s:id b=s: c=s:x | a=s:short | "},
      {"a,b,c,d\n007,1.50,12abc,nan", "a=i:7 b=f:1.5 c=s:12abc d=s:nan | "},
      {"\"a\",b\n\"x, \"\"y\"\" z\",p<c>q<br>r\\n", "\"a\"=s:x, \"\"y\"\" z b=s:p,q\nrn | "},
      {"a,b,a\n1,2,3", "a=i:3 b=i:2 | "},
  };
  for (const auto& [text, rows] : cases) EXPECT_EQ(Show(CSVReader::ReadText(text)), rows);

  const test::TempFolder folder;
  using namespace std::string_view_literals;
  // The bytes are UTF-16, low byte first, after their byte order mark. The dog takes a surrogate
  // pair, four bytes for one character. The sv suffix keeps the length, since a plain literal
  // would end at the first zero byte.
  EXPECT_EQ(Show(CSVReader::Read(folder.Write("t.csv",
                                              "\xFF\xFE"
                                              "a\0\n\0\x5C\xD5\x3D\xD8\x36\xDC"sv))),
            "a=s:한🐶 | ");
  // The three bytes of the UTF-8 mark must not become part of the first header.
  EXPECT_EQ(Show(CSVReader::Read(folder.Write("t.csv",
                                              "\xEF\xBB\xBF"
                                              "a\nx"))),
            "a=s:x | ");
}

TEST(SerializableDictionary, MirrorsItsTwoLists) {
  auto map = ParseJson<DictionaryOfStringAndFloat>(R"({"keys": ["b", "a"], "values": [1, 2]})");
  // The value 1 moves from b to c, and the pair is written after a.
  EXPECT_TRUE(DictExtension::ChangeKey(map, std::string("b"), std::string("c")));
  EXPECT_EQ(ToJson(map).Dump(), R"({"keys":["a","c"],"values":[2.0,1.0]})");
  EXPECT_TRUE(map.Cloning().Contains("b"));
  // Keys and values pair up by position, so lists of unequal length are refused.
  EXPECT_THAT([] { ParseJson<DictionaryOfStringAndFloat>(R"({"keys": ["a", "b", "c"], "values": [1, 2]})"); },
              testing::ThrowsMessage<Error>(HasSubstr("there are 3 keys and 2 values")));
}

class Utilities : public test::SceneTest {
  Ref<SceneObject> bus = test::StartBus();
};

TEST_F(Utilities, SearchesGoDepthFirstOrBreadthFirst) {
  const Ref<Transform> root = Spawn(R"({"name": "Root", "children": [
    {"name": "Spine", "children": [{"name": "Arm_R", "children": [{"name": "Arm_R_Hand"}]}]},
    {"name": "Arm_L", "active": false, "children": [{"name": "Arm_L_Hand"}]}]})")
                                  ->GetTransform();
  // Depth first, the search goes down through Spine and meets Arm_R before the nearer Arm_L.
  EXPECT_EQ(UtilFunctions::RecursiveFindBone(root, "Arm")->Name(), "Arm_R");
  // Breadth first, Arm_L is found one level higher. This search ignores case, and inactive objects
  // count.
  EXPECT_EQ(DevTool::FindDeepChildByContain(root, "aRM")->Name(), "Arm_L");
  EXPECT_FALSE(UtilFunctions::RecursiveFindBoneEqual(root, "Arm"));

  std::vector<Ref<Transform>> bones;
  UtilFunctions::RecursiveFindParentBones(root, "Arm", bones);
  EXPECT_THAT(bones, ElementsAre(Get("Arm_R"), Get("Arm_R_Hand"), Get("Arm_L")));
  UtilFunctions::RecursiveFindBones(root, "Arm", bones);
  // Four objects have "Arm" in their names. The three entries left by the call before are not
  // added on top.
  EXPECT_EQ(bones.size(), 4u);
}

TEST_F(Utilities, ACopiedComponentHasTheValuesButItsOwnEnabledState) {
  Spawn(
      R"({"name": "A", "components": [{"$type": "CapsuleCollider", "radius": 3, "enabled": false}], "children": [{"name": "B"}]})");
  // The second copy has to reuse the collider made by the first, or B would have two.
  for (int i = 0; i < 2; ++i) UtilFunctions::CopyComponent(Get<CapsuleCollider>("A"), Named("B"));
  EXPECT_EQ(Named("B")->GetComponents<CapsuleCollider>().size(), 1u);
  EXPECT_EQ(Get<CapsuleCollider>("B")->radius, 3);
  // A's collider is disabled, but that state is not copied with the radius.
  EXPECT_TRUE(Get<CapsuleCollider>("B")->Enabled());
}

TEST_F(Utilities, AFadeOutTakesItsTimeFromAnyVolume) {
  const Ref<AudioSource> source = SceneObject::Create("Sound")->AddComponent<AudioSource>();
  source->SetVolume(0.5f);
  int completions = 0;
  StartOwnerlessTask(UtilFunctions::AudioFadeOut(source, 2, [&] { ++completions; }));
  StepSeconds(1);
  // Half of the two seconds leaves half of the starting 0.5. The rate therefore depends on the
  // volume at the start, and a quiet sound takes as long as a loud one.
  EXPECT_NEAR(source->Volume(), 0.25f, 0.01f);
  StepSeconds(1.1f);
  EXPECT_EQ(completions, 1);
}

TEST_F(Utilities, MaterialRecordsFillSlotsOrChangeNothing) {
  const auto renderer = Spawn(R"({"components": [{"$type": "MeshRenderer"}]})")->GetComponent<Renderer>();
  auto records = ParseJson<std::vector<MaterialData>>(R"([{"shaderName": "NoSuchShader"},
    {"shaderName": "Lit", "renderQueue": 2450, "colorProps": {"keys": ["_Color"], "values": ["#FF0000"]}}])");
  // The unknown shader leaves its slot empty and does not move the next record up into it.
  MaterialDataSetter::SetRendererMaterials(renderer, records, {});
  const auto materials = renderer->SharedMaterials();
  ASSERT_THAT(materials, ElementsAre(testing::IsFalse(), testing::IsTrue()));
  EXPECT_EQ(std::pair(materials[1]->MainColor().g, materials[1]->RenderQueue()), std::pair(0.0f, 2450));

  // The missing texture is in the last record, so the call must throw before it has replaced any
  // of the renderer's materials.
  records[1].textureInfos["_MainTex"].textureName = "absent";
  EXPECT_THROW(MaterialDataSetter::SetRendererMaterials(renderer, records, {}), Error);
  EXPECT_EQ(renderer->SharedMaterials(), materials);
}

TEST_F(Utilities, PresetsPlaceAnElementOnItsParent) {
  using namespace RectTransformPresetApplyUtils;
  Spawn(R"({"name": "Parent", "components": [{"$type": "RectTransform", "sizeDelta": [1000, 600]}],
            "children": [{"name": "Box", "components": [{"$type": "RectTransform", "sizeDelta": [200, 100]}]}]})");
  const Element box = Get<RectTransform>("Box");
  // Moving the pivot must not move the box: 200 x 100 around the centre still has its corner at
  // (-100, -50).
  SetPivot(box, TextAnchor::LowerLeft);
  EXPECT_THAT(LowerLeftCorner(box, true), Near(Vec2(-100, -50)));
  ApplyAnchorPreset(box, TextAnchor::UpperRight, true, true);
  // The parent reaches from its centre to (500, 300). The box's right edge lies there, so its left
  // edge is at 500 - 200 = 300.
  EXPECT_THAT(UpperRightCorner(box, true), Near(Vec2(500, 300)));
  EXPECT_EQ(LeftEdgeX(box, true), 300);
  EXPECT_THROW(ApplyAnchorPresetRecursively(Get<RectTransform>("Parent"), TextAnchor::UpperLeft, true, true), Error);
}

TEST_F(Utilities, HostHeightsHaveFallbacksAndMargins) {
  using namespace ResizingUIForNotch;
  Screen::SetSize(1080, 2400);
  // The host has given no heights yet, so these are the fallbacks, and reading them logs two
  // errors.
  EXPECT_EQ(std::tuple(NativeBottomUIpx(), NativeBottomRatio(), NativeTopRatio()), std::tuple(888, 0.4f, 0.2f));
  EXPECT_THAT(TakeErrors(), testing::SizeIs(2));
  SetNativeBottomUIpx(240);
  SetNativeTopUIpx(120);
  // The bottom's 240 pixels come back as 285, with a margin of 45, and its ratio is 240 / 2400
  // plus 0.055. The top has no margin: 120 / 2400 = 0.05.
  EXPECT_EQ(std::tuple(NativeBottomUIpx(), NativeBottomRatio(), NativeTopRatio()), std::tuple(285, 0.155f, 0.05f));

  const Ref<RectTransform> panel = SceneObject::Create("Panel")->AddComponent<RectTransform>();
  SetScreenSafeAreaSize({1080, 2300});
  SetUIForNotch(panel);
  // The safe area's height over the screen's: 2300 / 2400 = 0.9583.
  EXPECT_THAT(panel->AnchorMax(), Near(Vec2(1, 0.9583f)));
  EXPECT_THAT(TakeErrors(), testing::SizeIs(5));
}

TEST_F(Utilities, ACanvasFollowsTheFoldAndACameraCanvasItsTarget) {
  Spawn(R"({"name": "Ui", "components": [{"$type": "ResolutionDetectManager"}, {"$type": "Camera", "enabled": false},
    {"$type": "Canvas", "renderMode": "ScreenSpaceCamera", "worldCamera": "."}, {"$type": "CameraCanvasScaler"},
    {"$type": "GalaxyFoldCompatibleForCommonUI", "defaultCanvasWidth": 1080, "foldCanvasWidth": 1500}]})");
  // The nearly square 1768 x 2208 counts as unfolded. 1000 x 1500 does not, so the reference width
  // has to go back to 1080.
  for (const auto& [width, height, reference] :
       {std::tuple{1768, 2208, 1500}, {2400, 1080, 1080}, {1000, 1500, 1080}}) {
    Screen::SetSize(width, height);
    Step();
    EXPECT_EQ(Get<CanvasScaler>("Ui")->referenceResolution, Vec2(reference, 1920));
  }
  // The scale now comes from the camera's target and not from the screen: 540 / 1080 = 0.5.
  Get<Camera>("Ui")->targetTexture = MakeAsset<RenderTexture>(540, 960);
  Get<CameraCanvasScaler>("Ui")->OnScaling();
  EXPECT_FLOAT_EQ(Get<Canvas>("Ui")->scaleFactor, 0.5f);
}

TEST_F(Utilities, AHeldButtonRepeatsItsAction) {
  Spawn(R"({"name": "Pair", "components": [{"$type": "Canvas"}, {"$type": "ControlPressButton"}], "children": [
    {"components": [{"$type": "RectTransform", "anchoredPosition": [0, 300]}, {"$type": "UiImage"}, {"$type": "EventTrigger"}]},
    {"name": "Down", "components": [{"$type": "RectTransform"}, {"$type": "UiImage"}, {"$type": "EventTrigger"},
                                    {"$type": "ButtonEventController"}]}]})");
  std::string story;
  Get<ControlPressButton>("Pair")->SetValueChangeAction([&] { story += "+"; }, [&] { story += "-"; });
  Get<ButtonEventController>("Down")->SetButtonPressEvent([&] { story += "("; }, [&] { story += ")"; });
  Step();
  EXPECT_TRUE(DevTool::IsPointerOverUIObject({360, 640}) && !DevTool::IsPointerOverUIObject({10, 10}));
  // The finger lands in the middle of the screen, on Down, which is the second trigger and so the
  // one for "-".
  InputFeed::SetFingers({{0, {360, 640}}});
  Step(3);
  // The steps after the release show that the repeating has stopped: three steps held give three
  // marks, and then the release closes the bracket.
  InputFeed::SetFingers({});
  Step(2);
  EXPECT_EQ(story, "(---)");
}

}  // namespace
}  // namespace quorva::core
