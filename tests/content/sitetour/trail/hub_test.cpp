/*
 * Runs the trail's hub from the node that opens it to the finish call, checking what the host is
 * told and what the map shows. The fixture puts the hub under a parent of its own, and Enter sends
 * a node that carries both the host's files and the map template. From there the tests play the
 * host through the bridge: intro, choice of a place, image tracking, finish. The intro flag and
 * the last chosen place are static and outlive the scene, so they link one step to the next.
 */
#include "content/sitetour/trail/hub/bugak_map_content.h"
#include "content/sitetour/trail/hub/bugaksan_content_manager.h"
#include "content/sitetour/trail/hub/map_location_manager.h"
#include "platform/input/input.h"
#include "platform/input/input_feed.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/register_types.h"
#include "tests/content/sitetour/trail/trail_test.h"
#include "tests/support/bus/bus_recorder.h"
#include "tests/support/near.h"

namespace quorva::trail {
namespace {

using core::C_ARPlaneTracking;
using testing::ElementsAre;

// A map small enough to check by hand. The rig's path takes 2 s and does not start by itself, so
// the tests decide when the intro flies; a focused place grows from scale 1 to 3, and camPos is
// where the camera ends up for it. The names under "obj", "text_k", "text_e" and "line" refer to
// the objects under "Land" and have to match them.
constexpr const char* kMap = R"({"name": "Map", "components": [
    {"$type": "BugakMapContent", "content": "Land", "camPath": "Rig", "cam": "Cam", "mapLocationManager": "."},
    {"$type": "MapLocationManager", "normalTextScale": [1, 1, 1], "focusTextScale": [3, 3, 3], "locationList": [
      {"type": "gate", "obj": "Gate", "camPos": [0, 1, -2], "text_k": "GateKr", "text_e": "GateEn", "line": "GateLine"},
      {"type": "peak", "obj": "Peak", "camPos": [0, 2, -2], "text_k": "PeakKr", "text_e": "PeakEn", "line": "PeakLine"}]}],
  "children": [
    {"name": "Land", "children": [
      {"name": "Gate", "position": [4, 0, 6], "children": [
        {"name": "GateKr", "components": [{"$type": "SpriteRenderer"}]}, {"name": "GateEn", "components": [{"$type": "SpriteRenderer"}]},
        {"name": "GateLine", "components": [{"$type": "SpriteRenderer"}]}]},
      {"name": "Peak", "position": [-4, 3, 8], "children": [
        {"name": "PeakKr", "components": [{"$type": "SpriteRenderer"}]}, {"name": "PeakEn", "components": [{"$type": "SpriteRenderer"}]},
        {"name": "PeakLine", "components": [{"$type": "SpriteRenderer"}]}]}]},
    {"name": "Rig", "components": [{"$type": "PathTween", "waypoints": [[0, 10, -20], [0, 6, -12]], "duration": 2, "autoPlay": false}],
     "children": [{"name": "Cam", "components": [{"$type": "Camera"}, {"$type": "MapPinchZoom", "cam": "."}]}]}]})";

/// The hub's content in a parent of its own, as the shell puts it, and its node with a map and the host's files.
class TrailHub : public TrailTest {
 protected:
  TrailHub() {
    // A run of the player remembers these; each test is a run of its own.
    BugakMapContent::hasPlayedIntro = false;
    // Cleared along with the flag above, or a place chosen in an earlier test would still count as
    // the last one here.
    MapLocationManager::lastSelectedLocationType.clear();
    RegisterTweenTypes();
    Spawn(
        R"({"name": "ContentParent", "children": [{"name": "Hub", "components": [{"$type": "BugaksanContentManager"}]}]})");
    hub = Get<BugaksanContentManager>("Hub");
  }

  // The files are mixed on purpose to exercise the sorting: "button_off_icon.png" has "off" in its
  // name yet belongs with the "on" pictures, "readme.txt" belongs to no list, and the tutorial
  // picture comes in two languages.
  void Enter() {
    SendNode("FNW", "hub",
             {{"Miscellaneous", "f/stamp_1_on.png"},
              {"Miscellaneous", "f/button_off_icon.png"},
              {"Miscellaneous", "f/stamp_1_off.png"},
              {"Miscellaneous", "f/tuto_kr_1.png"},
              {"Miscellaneous", "f/tuto_1.png"},
              {"Miscellaneous", "f/readme.txt"},
              {"Audio", "f/tap.wav"}},
             {TemplateObject("Map", kMap)});
    Step();
  }
  Ref<Transform> Cam() { return Get("Cam"); }

  Ref<BugaksanContentManager> hub;
};

TEST_F(TrailHub, HandsTheHostItsFilesSortedByNameAndShowsTheMap) {
  // A node without files still makes all four calls, with empty lists, so the host hears about
  // each kind either way.
  SendNode("FNW", "bare");
  EXPECT_THAT(TakeCalls(), ElementsAre("setTutorialTexture([],true)", "setStampOnImage([])", "setStampOffImage([])",
                                       "setNativeUISounds([])"));
  Enter();
  EXPECT_THAT(TakeCalls(),
              ElementsAre(R"(setTutorialTexture(["f/tuto_kr_1.png"],true))",
                          R"(setStampOnImage(["f/stamp_1_on.png","f/button_off_icon.png"]))",
                          R"(setStampOffImage(["f/stamp_1_off.png"]))", R"(setNativeUISounds(["f/tap.wav"]))"));
  // The map is put beside the hub, under their common parent, and the scene's own camera is off
  // while the map's camera shows it.
  EXPECT_EQ(Get("Map(Clone)")->Parent(), Get("ContentParent"));
  EXPECT_FALSE(camera->Enabled());

  // The tutorial list is built from the hub's own node, not from the one just sent: "g/tuto_2.png"
  // is passed over, and the new language picks "f/tuto_1.png" from the files sent earlier.
  language = "en";
  SendNode("XFNW", "other", {{"Miscellaneous", "g/tuto_2.png"}});
  EXPECT_THAT(TakeCalls(), testing::Contains(R"(setTutorialTexture(["f/tuto_1.png"],true))"));
}

TEST_F(TrailHub, TheIntroFliesOncePerRunAndAShownMapGoesStraightToTheLastPlace) {
  Enter();
  EXPECT_EQ(Cam()->Position(), Vec3());
  Bridge()->OnMapIntroReady();
  // Halfway along the 2 s path the host has heard nothing yet; the 1.2 s that follow carry the
  // flight past its end. In flight the camera keeps looking at the origin.
  StepSeconds(1);
  EXPECT_THAT(TakeCalls(), testing::Contains(testing::Not("onMapIntroComplete()")));
  EXPECT_THAT(Cam()->Forward(), test::Near(Normalized(-Cam()->Position()), 1e-3f));
  StepSeconds(1.2f);
  EXPECT_THAT(TakeCalls(), ElementsAre("onMapIntroComplete()"));
  EXPECT_TRUE(BugakMapContent::hasPlayedIntro);
  EXPECT_THAT(Get("Rig")->LocalPosition(), test::Near(Vec3(0, 6, -12), 1e-4f));

  Bridge()->OnMapLocationSelect("peak");
  // Caught in mid-growth, which shows that the focus is animated and not set at once; a second
  // later it has settled.
  StepSeconds(0.25f);
  EXPECT_GT(Get("Peak")->LocalScale().x, 1);
  EXPECT_LT(Get("Peak")->LocalScale().x, 3);
  StepSeconds(1);
  EXPECT_THAT(Get("Peak")->LocalScale(), test::Near(Vec3(3), 1e-4f));
  EXPECT_THAT(Cam()->LocalPosition(), test::Near(Vec3(0, 2, -2), 1e-4f));
  EXPECT_THAT(Cam()->Forward(), test::Near(Normalized(Get("Peak")->Position() - Cam()->Position()), 1e-3f));
  // Only the chosen place keeps its label visible; the other one fades to zero alpha. The label of
  // the language not in use is switched off as an object instead.
  EXPECT_EQ(Get<SpriteRenderer>("PeakKr")->color.a, 1);
  EXPECT_EQ(Get<SpriteRenderer>("GateKr")->color.a, 0);
  EXPECT_FALSE(Named("PeakEn")->ActiveSelf());
  // An unknown place is ignored and does not overwrite the remembered one, which the return from
  // tracking below relies on.
  Bridge()->OnMapLocationSelect("nowhere");
  EXPECT_EQ(MapLocationManager::lastSelectedLocationType, "peak");

  Bridge()->OnStartImageTracking();
  EXPECT_FALSE(Named("Land")->ActiveSelf());
  EXPECT_TRUE(camera->Enabled());
  // No frame is stepped after this call, so the camera must be back at the peak at once, without a
  // flight. The empty call list then shows that the intro was not announced a second time.
  Bridge()->OnStopImageTracking();
  EXPECT_TRUE(Named("Land")->ActiveSelf());
  EXPECT_THAT(Cam()->LocalPosition(), test::Near(Vec3(0, 2, -2), 1e-4f));
  EXPECT_THAT(TakeCalls(), testing::IsEmpty());
}

TEST_F(TrailHub, FinishingAfterTheHubHasGoneStillGivesTheCameraBackAndForgetsTheIntro) {
  Enter();
  Bridge()->OnMapIntroReady();
  StepSeconds(2.5f);
  Bridge()->OnMapLocationSelect("gate");
  // Takes the hub and the map together, as both hang under this parent. The bridge calls that
  // follow must cope with neither being there, and the finish still has to reset the static state
  // so that the next visit plays the intro again.
  Destroy(Get("ContentParent")->Owner());
  Step();
  Bridge()->OnStartImageTracking();
  Bridge()->OnMapIntroReady();
  Bridge()->OnFinishContent();
  EXPECT_TRUE(camera->Enabled());
  EXPECT_FALSE(BugakMapContent::hasPlayedIntro);
  EXPECT_EQ(MapLocationManager::lastSelectedLocationType, "");
}

TEST_F(TrailHub, TwoFingersZoomWithinThirtyToSixtyDegrees) {
  Enter();
  const Ref<Camera> mapCamera = Get<Camera>("Cam");
  EXPECT_TRUE(Input::MultiTouchEnabled());
  // The first step only gives the zoom a starting distance of 100. Spreading to 200 narrows the
  // view to 40 degrees; spreading on to 500 would pass the limit, so the view stops at exactly 30.
  InputFeed::SetFingers({{0, {300, 500}}, {1, {400, 500}}});
  Step();
  InputFeed::SetFingers({{0, {250, 500}}, {1, {450, 500}}});
  Step();
  EXPECT_NEAR(mapCamera->fieldOfView, 40, 1e-3f);
  InputFeed::SetFingers({{0, {100, 500}}, {1, {600, 500}}});
  Step();
  EXPECT_EQ(mapCamera->fieldOfView, 30);
}

}  // namespace
}  // namespace quorva::trail
