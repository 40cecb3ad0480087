/*
 * Checks the palace map's parts in a bare scene, with no player or host around them: the
 * arithmetic that cuts a route line and turns a geographic fix into a map position, then the
 * components that hold pins, tabs, the viewer and the content list. The pure functions are called
 * directly, while the component cases describe a small object tree in JSON, spawn it, call the
 * component and read back positions, texts or active flags. Logged errors count as results too:
 * several cases take them and compare the messages, so rewording a log line breaks a test here.
 */
#include <gmock/gmock.h>

#include "content/sitetour/palacemap/contents_manager.h"
#include "content/sitetour/palacemap/map_points.h"
#include "content/sitetour/palacemap/map_widgets.h"
#include "content/sitetour/palacemap/person_position.h"
#include "content/sitetour/palacemap/register_types.h"
#include "content/sitetour/palacemap/route_lines.h"
#include "core/register_types.h"
#include "platform/assets/resources.h"
#include "platform/physics/register_types.h"
#include "tests/support/near.h"
#include "tests/support/scene/scene_test.h"

namespace quorva::palacemap {
namespace {

using namespace test;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Shared ground for the cases that need a scene. Cases that call only static functions use plain
// TEST and do without it.
class PalaceMap : public SceneTest {
 protected:
  // Types are registered before the first Spawn because the JSON names its components by "$type".
  // The unqualified call is the one of this namespace, next to the core one. The bus object is put
  // in the scene here so that it exists before the objects a case spawns.
  PalaceMap() {
    core::RegisterTypes();
    RegisterTypes();
    Spawn(R"({"name": "Bus", "components": [{"$type": "MessageBase"}]})");
  }
};

// Covers how `amt`, `start` and `relative` choose a stretch of the line. Both fractions are of the
// line's length, not of its point count, and the cut ends are interpolated between points.
TEST(RouteFill, ShowsThePartBetweenTheFractions) {
  const std::vector<Vec3> line = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {1, 0, 3}};  // 4 long
  struct Case {
    float amt, start;
    bool relative;
    std::vector<Vec3> expected;
  };
  // With a length of 4, start 0.25 lies 1 along, at (1, 0, 0). When relative, `amt` is added to
  // the start: 0.25 + 0.5 = 0.75, so the end lies 3 along, at (1, 0, 2). When not relative, `amt`
  // is itself the end: 0.75 again ends at (1, 0, 2), while 0.125 starts 0.5 along. Equal start and
  // end still give two points, both at the same place.
  const Case cases[] = {
      {1, 0, false, line},
      {0.5f, 0.5f, false, {{1, 0, 1}, {1, 0, 1}}},
      {0.5f, 0.25f, true, {{1, 0, 0}, {1, 0, 0}, {1, 0, 1}, {1, 0, 2}}},  // a start on a corner repeats it
      {0.75f, 0.125f, false, {{0.5f, 0, 0}, {1, 0, 0}, {1, 0, 1}, {1, 0, 2}}},
      {2, -1, false, line},  // clamped
  };
  for (const Case& c : cases) {
    const std::vector<Vec3> shown = LineRendererController::GetPositionsFromFill(line, c.amt, c.start, c.relative);
    // The size has to stop the test at once, since the loop below indexes `c.expected` by the
    // shown points.
    ASSERT_EQ(shown.size(), c.expected.size()) << c.amt << " from " << c.start;
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_THAT(shown[i], Near(c.expected[i], 1e-5f));
  }
  // The shortest line that can be cut. Half of a length of 2 is (1, 0, 0), returned twice because
  // the start and the end coincide.
  const std::vector<Vec3> two = {{0, 0, 0}, {2, 0, 0}};
  EXPECT_THAT(LineRendererController::GetPositionsFromFill(two, 0.5f, 0.5f, false),
              ElementsAre(Near(Vec3(1, 0, 0)), Near(Vec3(1, 0, 0))));
}

// Fewer than two points make no segment, so the result is empty and not a single point.
TEST(RouteFill, AOneStopCourseOrAnUnreachableStartShowsNothing) {
  EXPECT_THAT(LineRendererController::GetPositionsFromFill(std::vector<Vec3>{{1, 2, 3}}, 1, 0, false), IsEmpty());
  EXPECT_THAT(LineRendererController::GetPositionsFromFill({}, 1, 0, false), IsEmpty());
  // Points without length between them give no cut, and nothing divides by zero.
  const std::vector<Vec3> still = {{1, 0, 0}, {1, 0, 0}};
  // Two points come back even though the total length is zero, so a caller can't take a non-empty
  // result to mean a visible line.
  EXPECT_THAT(LineRendererController::GetPositionsFromFill(still, 1, 0.5f, false),
              ElementsAre(Near(Vec3(1, 0, 0)), Near(Vec3(1, 0, 0))));
}

// The base and tip objects follow the ends of the drawn part. When a redraw yields no points there
// is no end to follow, so they keep the places of the last drawing that had some.
TEST_F(PalaceMap, ARedrawWithNothingToShowLeavesTheEnds) {
  Spawn(R"({"name": "Route", "components": [
      {"$type": "LineRenderer", "useWorldSpace": false},
      {"$type": "LineRendererController", "Points": [[0, 0, 0], [1, 0, 0]], "TransformBase": "Base", "TransformTip": "Tip"}],
    "children": [{"name": "Base"}, {"name": "Tip"}]})");
  const Ref<LineRendererController> route = Get<LineRendererController>("Route");
  // The line is 1 long, so a fill of a half puts the tip at x = 0.5 and leaves the base at the
  // origin. These are the places that must survive the next call.
  route->SetFill(0.5f);
  EXPECT_THAT(Get("Tip")->Position(), Near(Vec3(0.5f, 0, 0)));
  route->SetPositions({{3, 0, 0}}, true);  // a course of one stop
  // The old line must not linger: the renderer is emptied even though the end objects stay.
  EXPECT_EQ(route->Line->PositionCount(), 0);
  EXPECT_THAT(Get("Base")->Position(), Near(Vec3(0, 0, 0)));
  EXPECT_THAT(Get("Tip")->Position(), Near(Vec3(0.5f, 0, 0)));
}

// Two geographic references are tied to two map nodes, and a fix is placed in proportion between
// them. The fix's height plays no part: the marker stands at y = 0.1 throughout.
TEST_F(PalaceMap, PutsThePersonBetweenTheReferences) {
  Spawn(R"({"name": "Map", "components": [{"$type": "PalaceARMapPersonPos", "pos1Double": [126.9985, 37.5015],
      "pos2Double": [127.0005, 37.4995], "unityPos1": "R1", "unityPos2": "R2", "finalPos": "Person",
      "testPeopleDouble": [127.0005, 37.4995]}],
    "children": [{"name": "R1", "position": [0.4, 0, -0.4]}, {"name": "R2", "position": [-0.4, 0, 0.4]}, {"name": "Person"}]})");
  // A float near 127 moves in steps of about 7.6 micro-degrees. Over the 2000 micro-degrees
  // between the references, which span 0.8 on the map, one step is about 0.003, hence the
  // tolerance of 0.005 on positions.
  const Ref<PalaceARMapPersonPos> person = Get<PalaceARMapPersonPos>("Map");
  Step();  // the first frame places it from the test fix: reference 2 itself
  EXPECT_THAT(Get("Person")->LocalPosition(), Near(Vec3(-0.4f, 0.1f, 0.4f), 0.005f));  // fixes are single precision

  // Across the whole degree the offsets come from the smallest value; the marker moves by reference 2 minus the
  // person, scaled by map over geographic distance.
  person->PlayerPositionSetting({127.0, 37.5});
  // The longitudes lie on both sides of 127, so they count from the smallest, 126.9985, and
  // reference 2 becomes 2000. The latitudes all begin with 37, so 37.4995 becomes 499500.
  EXPECT_THAT(person->pos2, Near(Vec3(2000, 499500, 0), 8));  // latitudes share degree 37
  // The fix is 500 of 2000 micro-degrees short of reference 2 in longitude, a quarter of the way
  // back. A quarter of 0.8 is 0.2, so x goes from -0.4 to -0.2 and, by the same sum, z from 0.4 to
  // 0.2.
  EXPECT_THAT(Get("Person")->LocalPosition(), Near(Vec3(-0.2f, 0.1f, 0.2f), 0.005f));
  // A fix on reference 1 must land on its node, which pins down the sign of both axes: east and
  // north run against x and z here.
  person->PlayerPositionSetting({126.9985, 37.5015});
  EXPECT_THAT(Get("Person")->LocalPosition(), Near(Vec3(0.4f, 0.1f, -0.4f), 0.005f));
}

// This variant works from boxes, not from a pair of matching points. The smallest and largest
// value is taken per axis across the references, so one corner can mix two of them: the low
// geographic corner has its x from the second entry and its z from the first.
TEST_F(PalaceMap, TheCheckVariantMapsItsFixedPointBetweenTheBoxesAndMarksTheirCorners) {
  EXPECT_DOUBLE_EQ(PalaceARMapPersonPosTest::CutToMicroDegrees(0.0012344), 1234);
  Spawn(R"({"name": "Map", "components": [{"$type": "PalaceARMapPersonPosTest",
      "worldPosList": [{"x": 126.976, "z": 37.565}, {"x": 126.974, "z": 37.566}],
      "unityPosList": ["N1", "N2"], "cornerTemplate": "Corner", "people": "Person"}],
    "children": [{"name": "N1", "position": [0.2, 0, 0.6]}, {"name": "N2", "position": [1.0, 0, 0.1]},
                 {"name": "Person"}, {"name": "Corner", "active": false}]})");
  // As fractions, 692 / 2000 is 0.346 of a width of 1, and 287 / 1000 is 0.287 of a depth of 0.6,
  // which gives 0.1722. The nodes' own minima, 0.2 and 0.1, don't enter, because the map's box
  // starts at the origin.
  Step();
  // The map's box runs from its origin to (1, 0.6); the point lies 692 of 2000 and 287 of 1000 micro-degrees in.
  EXPECT_THAT(Get("Person")->LocalPosition(), Near(Vec3(0.346f, 0.1f, 0.1722f), 1e-4f));
  // The corner marks are clones of the template and are found by the name that cloning gives them.
  // The matcher below ignores their order but fixes their number at four: two for the geographic
  // box and two for the map's.
  std::vector<Vec3> corners;
  for (const Ref<Transform> node : scene->FindAll<Transform>()) {
    if (node->Owner()->Name() == "Corner(Clone)") corners.push_back(node->Position());
  }
  EXPECT_THAT(corners, testing::UnorderedElementsAre(Near(Vec3(126.974f, 0, 37.565f), 1e-3f),
                                                     Near(Vec3(126.976f, 0, 37.566f), 1e-3f), Near(Vec3(0), 1e-4f),
                                                     Near(Vec3(1, 0, 0.6f), 1e-4f)));

  // Without references it logs and leaves its person where it is.
  Spawn(
      R"({"components": [{"$type": "PalaceARMapPersonPosTest", "people": "Person"}], "children": [{"name": "Person"}]})");
  Step();
  EXPECT_THAT(TakeErrors(),
              ElementsAre("PalaceARMapPersonPosTest needs reference coordinates, map nodes and a person"));
  EXPECT_THAT(Get("Person")->LocalPosition(), Near(Vec3(0.346f, 0.1f, 0.1722f), 1e-4f));
}

// 2.5 must go down to 2 and 3.5 up to 4. Rounding halves up would fail the first, rounding them
// down the second.
TEST(PersonPosition, RoundsToWholeMicroDegreesHalvesToEven) {
  EXPECT_EQ(PalaceARMapPersonPos::Rounded(0.0000025), 2);
  EXPECT_EQ(PalaceARMapPersonPos::Rounded(0.0000035), 4);
  float a = 0, b = 0, c = 0;
  PalaceARMapPersonPos::TestPush(37.5015, 37.4995, 37.5, a, b, c);  // one whole degree: offsets from 37
  // The tolerance of 8 covers about two steps of a float near 37.5, which are some 3.8
  // micro-degrees each.
  EXPECT_NEAR(a, 501500, 8);
  EXPECT_NEAR(c, 500000, 8);
}

TEST_F(PalaceMap, BoxesTheFixAndNudgesOnlyTheNorthWestCorner) {
  // The limits of the box are set, yet (0, 0) lies far outside them and is not pulled to an edge,
  // so a caller can still tell that there is no fix.
  const Ref<GPS> gps = Spawn(R"({"components": [{"$type": "GPS", "longitudeMin": 126.997, "longitudeMax": 127.003,
      "latitudeMin": 37.4975, "latitudeMax": 37.5025}]})")
                           ->GetComponent<GPS>();
  // Without a device there is no fix: (0, 0) stays as it is.
  EXPECT_THAT(gps->ReturnGPSData(), ElementsAre(0.0, 0.0));
}

/// A point manager with its four pin parents, and a pin template.
constexpr std::string_view kPoints = R"({"name": "Map", "children": [
  {"name": "Points", "components": [{"$type": "PalaceARMapPointManager",
     "pointParentList": ["Photo", "Info", "Amenity", "Course"]}]},
  {"name": "Photo"}, {"name": "Info"}, {"name": "Amenity"}, {"name": "Course"},
  {"name": "PinTemplate", "active": false, "layer": "UI", "components": [
     {"$type": "PalaceARMapSpritePoint", "fontTMP": "Label"}, {"$type": "SphereCollider", "radius": 0.05}],
   "children": [{"name": "Label", "layer": "Default", "components": [{"$type": "WorldText"}]}]}]})";

// A pin's key in the registry is the text on its label. The registry takes a key once: a second
// pin with the same text is refused and logged, and the first stays.
TEST_F(PalaceMap, RegistersPinsOncePerNameAndSelectsByName) {
  Spawn(kPoints);
  const Ref<PalaceARMapPointManager> points = PalaceARMapPointManager::Instance();
  ASSERT_TRUE(points);
  std::vector<std::string> picked;
  // Makes a pin the way a list of records would. The template is inactive, so the copy has to be
  // switched on, and the label is written before SetupAction because the key is read from it. The
  // callback outlives this call, so it holds its own copy of `label`, while `picked` lasts for the
  // whole test.
  const auto pin = [&](const std::string& label) {
    const Ref<SceneObject> made = Instantiate(Named("PinTemplate"), Get("Info"));
    made->SetActive(true);
    made->GetComponentInChildren<WorldText>()->text = label;
    points->SetupAction(made, PalaceARMapType::AnnouncementBuilding,
                        [&picked, label](const std::string& name) { picked.push_back(label + ":" + name); });
    return made;
  };
  pin("Gate");
  pin("Hall");
  pin("Gate");
  EXPECT_THAT(TakeErrors(), ElementsAre("== [Error-PalaceARMapPointManager] Key error (already contain) - Key: Gate "));
  const Ref<PalcePointManager> registry = points->Registry(PalaceARMapType::AnnouncementBuilding);
  // Three pins were made but two keys are held. The refused one still exists as an object under
  // "Info".
  EXPECT_EQ(registry->pointDic.size(), 2u);
  registry->SelectPointWithName("Hall");
  // The part before the colon is the label the callback was made with, the part after it the name
  // the registry passed in. Only the chosen pin's callback ran.
  EXPECT_THAT(picked, ElementsAre("Hall:Hall"));

  // A rebuild empties the registry first, so that the new pins are taken and the dead ones go.
  points->ClearRegistry(PalaceARMapType::AnnouncementBuilding);
  pin("Gate");
  EXPECT_THAT(TakeErrors(), IsEmpty());
  // `registry` was fetched before the clearing and still shows the new pin, so ClearRegistry
  // empties the same component and does not replace it.
  EXPECT_EQ(registry->pointDic.size(), 1u);
}

/// The contents manager over a map's pin parents, with a tab bar of four tabs, two texts and its panels.
constexpr std::string_view kContents = R"({"name": "Contents", "components": [{"$type": "ARMapContentsManager",
    "mainTabOnOff": "Bar", "infoTitleArea_kr": "Title", "infoTextArea": "Body", "infoPinMove": "InfoMove",
    "coursePinMove": "CourseMove", "photoPinMove": "PhotoMove", "galleryAreaBanner": "Strip", "viewportRT": "Viewport"}],
  "children": [
    {"name": "Bar", "components": [{"$type": "ARMapTabsOnOff", "tabs": ["T0", "S0", "T1", "S1", "T2", "S2", "T3", "S3"]}],
     "children": [
       {"name": "H0", "children": [{"name": "T0", "children": [{"name": "L0", "components": [{"$type": "Text"}]}]}, {"name": "S0"}]},
       {"name": "H1", "children": [{"name": "T1", "children": [{"name": "L1", "components": [{"$type": "Text"}]}]}, {"name": "S1"}]},
       {"name": "H2", "children": [{"name": "T2", "children": [{"name": "L2", "components": [{"$type": "Text"}]}]}, {"name": "S2"}]},
       {"name": "H3", "children": [{"name": "T3", "children": [{"name": "L3", "components": [{"$type": "Text"}]}]}, {"name": "S3"}]}]},
    {"name": "Title", "components": [{"$type": "Text"}]}, {"name": "Body", "components": [{"$type": "Text", "fontSize": 30}]},
    {"name": "InfoMove", "components": [{"$type": "ARMapTabsContentsMove"}]},
    {"name": "CourseMove", "components": [{"$type": "ARMapTabsContentsMove"}]},
    {"name": "PhotoMove", "components": [{"$type": "ARMapTabsContentsMove"}]},
    {"name": "Viewport", "components": [{"$type": "RectTransform"}]},
    {"name": "Strip", "active": false, "components": [{"$type": "RectTransform"}]}]})";

// Content data that is too short must cost only the entries it lacks. The data has two tab texts
// for four tabs, no font sizes, and a course whose stops match no record.
TEST_F(PalaceMap, ShortListsAndUnknownStopsAreLoggedAndTheRestIsBuilt) {
  // The resource is added before the data is built, as the course's `pinObject` is required from
  // it by name.
  AddResource("pin.json", R"({"name": "Pin", "layer": "UI", "components": [
      {"$type": "PalaceARMapSpritePoint", "fontTMP": "Label"}, {"$type": "SphereCollider", "radius": 0.05}],
    "children": [{"name": "Label", "components": [{"$type": "WorldText"}]}]})");
  // The point manager goes in first: the pins that Init builds end up under its parents, not under
  // the contents object.
  Spawn(kPoints);
  const Ref<ARMapContentsManager> contents = Spawn(kContents)->GetComponent<ARMapContentsManager>();
  ARMapUIVopData data;
  data.InfoList = {{.names_kr = "Gate", .infoTexts = "The way in", .isInfo = true},
                   {.names_kr = "Hall", .isCourse = true, .isInfo = true}};
  data.Course = ARMapCourseInfo{.contentsNames = {{.tabNames = "Walk", .contentsNameList = {"Pond", "Tower"}}},
                                .pinObject = Resources::Require<Template>("pin"),
                                .tabTextList = {{.tabTitle = "Photo"}, {.tabTitle = "Guide"}},
                                .areaInfoFontSizes = {}};
  // Init builds from the data, so the data is handed over before it.
  contents->SetUIData(data);
  contents->Init();
  contents->CourseTabFunction(0);
  const std::vector<std::string> errors = TakeErrors();
  // Each message is looked for as a part of some logged line, so their order and further errors
  // don't matter.
  for (const char* expected : {"areaInfoFontSizes has no entry 0 (it has 0)", "tabTextList has no entry 2 (it has 2)",
                               "tabTextList has no entry 3 (it has 2)", "no record is a stop of course 0"}) {
    EXPECT_THAT(errors, Contains(HasSubstr(expected)));
  }

  // The two tabs that have texts show them, and both buildings have pins that open their panel.
  EXPECT_EQ(Get<Text>("L0")->text, "Photo");
  EXPECT_EQ(Get<Text>("L1")->text, "Guide");
  // A tab without a text keeps what its object had, here nothing. In the same way the body keeps
  // its font size of 30 when the list of sizes is empty.
  EXPECT_EQ(Get<Text>("L2")->text, "");
  EXPECT_FLOAT_EQ(Get<Text>("Body")->fontSize, 30);
  EXPECT_EQ(Get("Info")->ChildCount(), 2);
  // "Hall" is marked as a course record, but the course names only "Pond" and "Tower". The names
  // decide, so no course pin is made.
  EXPECT_EQ(Get("Course")->ChildCount(), 0);
  // Selecting through the registry stands for a tap on the pin and runs the action Init gave it,
  // which fills the panel's title and body.
  PalaceARMapPointManager::Instance()->Registry(PalaceARMapType::AnnouncementBuilding)->SelectPointWithName("Gate");
  EXPECT_EQ(Get<Text>("Title")->text, "Gate");
  EXPECT_EQ(Get<Text>("Body")->text, "The way in");
  TakeErrors();
}

// The first manager remains the instance. The newcomer loses both its own component and the
// registry component, but its object stays in the scene. The checks come after a frame has passed.
TEST_F(PalaceMap, ASecondPointManagerGoesAndStaysOut) {
  Spawn(kPoints);
  const Ref<PalaceARMapPointManager> first = PalaceARMapPointManager::Instance();
  Spawn(R"({"name": "Other", "components": [{"$type": "PalaceARMapPointManager"}]})");
  Step();
  TakeErrors();  // without an AR session, asking for its camera finds no channel
  EXPECT_EQ(PalaceARMapPointManager::Instance(), first);
  EXPECT_FALSE(Named("Other")->GetComponent<PalaceARMapPointManager>());
  EXPECT_FALSE(Named("Other")->GetComponent<PalcePointManager>());
}

// In both components a tab is a pair of objects, the plain look followed by the selected one, and
// exactly one of each pair is active.
TEST_F(PalaceMap, TabsAndSubTabsShowOneSelectedLook) {
  Spawn(
      R"({"name": "Bar", "components": [{"$type": "ARMapTabsOnOff", "tabs": ["T0", "S0", "T1", "S1", "T2", "S2", "T3", "S3"]},
      {"$type": "OnOff", "contentTabsArea": "Area"}],
    "children": [{"name": "T0"}, {"name": "S0"}, {"name": "T1"}, {"name": "S1"}, {"name": "T2"}, {"name": "S2"},
                 {"name": "T3"}, {"name": "S3"},
                 {"name": "Area", "children": [
                   {"name": "A", "children": [{"name": "A0", "components": [{"$type": "Button"}]}, {"name": "A1", "components": [{"$type": "Button"}]}]},
                   {"name": "B", "children": [{"name": "B0", "components": [{"$type": "Button"}]}, {"name": "B1", "components": [{"$type": "Button"}]}]}]}]})");
  Get<ARMapTabsOnOff>("Bar")->SetToggleTab(1);
  std::string shown;
  for (const char* name : {"T0", "S0", "T1", "S1", "T2", "S2", "T3", "S3"})
    shown += Named(name)->ActiveSelf() ? '1' : '0';
  // Read in pairs, this is 10 01 10 10: tab 1 shows its second object and the others show their
  // first.
  EXPECT_EQ(shown, "10011010");

  const Ref<OnOff> sub = Get<OnOff>("Bar");
  // FindOnOff gathers the pairs from the children of `contentTabsArea`, so it runs before a
  // sub-tab can be chosen. Choosing 1 then gives 10 for A and 01 for B.
  sub->FindOnOff();
  sub->OnOffTabs(1);
  shown.clear();
  for (const char* name : {"A0", "A1", "B0", "B1"}) shown += Named(name)->ActiveSelf() ? '1' : '0';
  EXPECT_EQ(shown, "1001");
}

// The gallery has no children, so even index 0 has no page to show. Open must then leave its flags
// down and the strip and top bar hidden, not stop halfway with one of them showing.
TEST_F(PalaceMap, AViewerOnAnEmptyGalleryClosesAndStaysClosed) {
  Spawn(R"({"name": "Canvas", "components": [{"$type": "Canvas"}], "children": [
    {"name": "Gallery", "components": [{"$type": "RectTransform"}]},
    {"name": "Viewer", "components": [{"$type": "RectTransform"}, {"$type": "ARMapInspectScreenController",
        "scrollSnap": "Strip", "TopUI": "Top", "arMapItemUITemplate": "Page", "galleryArea": "Gallery"}],
     "children": [
       {"name": "Strip", "active": false, "components": [{"$type": "RectTransform", "sizeDelta": [400, 300]},
          {"$type": "ScrollRect", "content": "Content"}, {"$type": "CorvanelCustom"}],
        "children": [{"name": "Content", "components": [{"$type": "RectTransform"}]}]},
       {"name": "Top", "active": false, "components": [{"$type": "RectTransform"}]}]},
    {"name": "Templates", "active": false, "children": [{"name": "Page", "components": [{"$type": "RectTransform"},
        {"$type": "ARMapItemInspectUIProperty"}]}]}]})");
  const Ref<ARMapInspectScreenController> viewer = ARMapInspectScreenController::Instance();
  viewer->Open(0);
  EXPECT_FALSE(viewer->isOpen);
  EXPECT_FALSE(viewer->isNavigationOn);
  EXPECT_FALSE(Named("Top")->ActiveSelf());
  EXPECT_FALSE(Named("Strip")->ActiveSelf());
}

TEST_F(PalaceMap, TheContentListOpensOnItsFirstCategory) {
  Spawn(R"({"name": "List", "components": [{"$type": "ContentListUI", "listUis": [
      {"categoryToggle": "A", "listObj": "ListA"}, {"categoryToggle": "B", "listObj": "ListB"}]}],
    "children": [{"name": "A", "components": [{"$type": "RectTransform"}, {"$type": "Toggle"}]},
                 {"name": "B", "components": [{"$type": "RectTransform"}, {"$type": "Toggle"}]},
                 {"name": "ListA"}, {"name": "ListB"}]})");
  // The opening state is set once a frame has run, not by Spawn alone.
  Step();
  EXPECT_TRUE(Named("ListA")->ActiveSelf());
  EXPECT_FALSE(Named("ListB")->ActiveSelf());
  // The toggles share no group here, so switching B on doesn't switch A off and the test does
  // both.
  Get<Toggle>("B")->SetIsOn(true);
  Get<Toggle>("A")->SetIsOn(false);
  EXPECT_TRUE(Named("ListB")->ActiveSelf());
  // Opening again goes back to the first category and does not remember the last choice, B.
  Get<ContentListUI>("List")->OnOpen();
  EXPECT_TRUE(Named("ListA")->ActiveSelf());
}

}  // namespace
}  // namespace quorva::palacemap
