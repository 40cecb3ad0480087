/*
 * This test walks through the hub content in a running console, from entering it to finishing. It
 * sends the host's messages, steps time, and checks the callbacks, the scene's objects and how
 * much of the screen the map fills. The steps build on each other: the intro comes before the
 * places, and image tracking has to hide the map and then give it back.
 */
#include "tests/content/sitetour/trail/console/trail_console.h"

namespace quorva {
namespace {

using namespace testing;

TEST_F(TrailConsole, TheHubShowsTheMapFliesTheIntroAndGoesToEachPlace) {
  // Counted before the content is entered. It shows that the bare room has hardly any pixels that
  // pass for the map, so the large share found later comes from the map itself.
  const int room = MapPixels(Picture("trail_hub_room.png"));
  Enter("trail");
  host.Step(5);

  const Json::Array tutorials = TrailCall("setTutorialTexture");
  ASSERT_EQ(tutorials.size(), 2u);
  // The hub sends true as the second argument, where the content managers in the base tests send
  // false.
  EXPECT_TRUE(tutorials[1].AsBool());
  ASSERT_EQ(tutorials[0].AsArray().size(), 2u);
  for (const char* method : {"setStampOnImage", "setStampOffImage", "setNativeUISounds"}) {
    const Json::Array paths = TrailCall(method)[0].AsArray();
    EXPECT_EQ(paths.size(), 2u) << method;
    // The host gets paths and not data, so each must name a file that exists on disk.
    for (const Json& path : paths) EXPECT_TRUE(std::filesystem::is_regular_file(path.AsString())) << path.AsString();
  }
  for (const Json& path : tutorials[0].AsArray()) {
    EXPECT_THAT(path.AsString(), HasSubstr("tuto_kr_"));
    EXPECT_TRUE(std::filesystem::is_regular_file(path.AsString()));
  }
  const Image map = Picture("trail_hub_map.png");
  EXPECT_GT(Share(MapPixels(map), map), 20);
  EXPECT_LT(Share(room, map), 5);

  Trail("OnMapIntroReady");
  // Four seconds in, the flight must still be under way. Without this check, an intro that ended
  // at once would pass too.
  host.Step(4 * kSecond);
  Picture("trail_hub_intro.png");
  EXPECT_THAT(host.TakeCallbacks(), Not(Contains("onMapIntroComplete()")));
  host.Wait("onMapIntroComplete", 60);
  EXPECT_THAT(host.Inspect("[Current Content MAP BGM]"), SizeIs(1));

  for (const char* place : {"gate", "pine", "pavilion", "summit"}) {
    Trail("OnMapLocationSelect", place);
    host.Step(2 * kSecond);
    Picture(std::string("trail_hub_") + place + ".png");
    // Builds the name of the pin from the place, so "gate" gives "GatePin". The chosen pin has to
    // stand at 1.5 times its size.
    const Json pin = host.Inspect(std::string(1, static_cast<char>(std::toupper(place[0]))) + (place + 1) + "Pin")[0];
    EXPECT_NEAR(pin["scale"].AsArray()[0].AsDouble(), 1.5, 1e-3) << place;
  }

  // The printed sign hangs on the far wall, and the phone looks straight at it.
  host.Send({{"device", Json::Parse(R"({"camera": {"rotation": [0, 0, 0]}, "images": [{"name": "trail_sign",
      "position": [-0.55, 1.3, 3.39], "rotation": [-90, 0, 0], "size": [0.4, 0.4], "picture": "trail/trail_sign.png"}]})")}});
  // Tracking shows the camera picture in place of the map, so the map's share falls below 5.
  Trail("OnStartImageTracking");
  host.Step(3);
  const Image camera = Picture("trail_hub_tracking.png");
  EXPECT_LT(Share(MapPixels(camera), camera), 5);
  EXPECT_EQ(host.Wait("onImageTrackingSuccess", 30), Json::Array{Json("trail_sign")});
  Picture("trail_hub_sign.png");
  // Stopping must bring the map back, above the same bound of 20 as at the start.
  Trail("OnStopImageTracking");
  host.Step(3);
  const Image back = Picture("trail_hub_back.png");
  EXPECT_GT(Share(MapPixels(back), back), 20);

  Trail("OnFinishContent");
  host.Step(3);
  const Image finished = Picture("trail_hub_finished.png");
  EXPECT_LT(Share(MapPixels(finished), finished), 5);
  // Finishing also removes the music object that was there once after the intro.
  EXPECT_THAT(host.Inspect("[Current Content MAP BGM]"), IsEmpty());
  EXPECT_EQ(host.Quit(), 0);
}

}  // namespace
}  // namespace quorva
