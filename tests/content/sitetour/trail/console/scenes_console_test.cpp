#include <functional>
#include <set>

#include "tests/content/sitetour/trail/console/trail_console.h"

namespace quorva {
namespace {

using namespace testing;

double Coordinate(const Json& object, const char* field, int axis) { return object[field].AsArray()[axis].AsDouble(); }

/// Steps a third of a second at a time until `done` holds, for at most that many seconds; the frames it took.
int StepUntil(test::ConsolePlayer& host, const std::function<bool()>& done, int seconds) {
  for (int frames = 0; frames <= seconds * kSecond; frames += 10) {
    if (done()) return frames;
    host.Step(10);
  }
  ADD_FAILURE() << "it did not happen within " << seconds << " s";
  return -1;
}

TEST_F(TrailConsole, TheDeerComesTheTigerJoinsBothLeaveAndTheSceneBeginsAgain) {
  Enter("trail-ani");
  const auto present = [&](const char* name) { return !host.Inspect(name).empty(); };
  EXPECT_GT(StepUntil(
                host, [&] { return present("Deer(Clone)"); }, 3),
            30);  // After 1.2 s.
  EXPECT_FALSE(present("Tiger(Clone)"));
  EXPECT_GT(StepUntil(
                host, [&] { return present("Tiger(Clone)"); }, 8),
            3 * kSecond);  // Landing, idling, acting.
  host.Step(kSecond);
  Picture("trail_animals.png");
  const int stay = StepUntil(
      host, [&] { return !present("AnimalScene(Clone)"); }, 20);
  EXPECT_GT(stay, 12 * kSecond);  // 12 s into "End", which follows the landing.
  EXPECT_FALSE(present("Deer(Clone)"));
  EXPECT_GE(StepUntil(
                host, [&] { return present("Deer(Clone)"); }, 3),
            30);
  EXPECT_FALSE(present("Tiger(Clone)"));
  EXPECT_EQ(host.Quit(), 0);
}

TEST_F(TrailConsole, TheHelicopterBringsTheGuideOpensItsDoorLetsItDownAndFliesOffAgainAndAgain) {
  Enter("trail-hel");
  const auto height = [&] { return Coordinate(host.Inspect("RiderPreset(Clone)").at(0), "position", 1); };
  // The helicopter faces the camera, so its shut door turns 180 degrees in the world.
  const auto door = [&] { return std::abs(Coordinate(host.Inspect("Door_Right").at(0), "eulerAngles", 1) - 180); };
  StepUntil(
      host, [&] { return height() > 0.5; }, 4);  // Riding in, in the air.
  EXPECT_LT(door(), 1);

  StepUntil(
      host, [&] { return door() > 90; }, 10);
  Picture("trail_helicopter_door.png");
  EXPECT_LT(height(), 0.05);  // Landed.
  StepUntil(
      host, [&] { return door() < 1; }, 10);  // The guide is down, the door shut, and off it flies.
  host.Step(kSecond);
  EXPECT_LT(height(), 0.05);  // The guide stays.
  Picture("trail_helicopter_outro.png");
  StepUntil(
      host, [&] { return height() > 0.3; }, 10);  // On board for the next flight in.
  EXPECT_EQ(host.Quit(), 0);
}

TEST_F(TrailConsole, TheSelfieAnimalsHangBeforeTheCamera) {
  Enter("trail-sef");
  host.Step(2 * kSecond);
  for (const char* name : {"SelfieDeer(Clone)", "SelfieCub(Clone)"}) {
    const Json::Array animal = host.Inspect(name);
    ASSERT_EQ(animal.size(), 1u);
    EXPECT_THAT(animal[0]["path"].AsString(), HasSubstr("ARCoreDevice_Back"));
  }
  Picture("trail_selfie.png");
  EXPECT_EQ(host.Quit(), 0);
}

TEST_F(TrailConsole, WhatAContentHangsUnderTheCameraGoesWithItWhenTheCameraStays) {
  // A flag other than "y" or "n" leaves the session, and its camera, as it is.
  const auto leave = [&] {
    host.Call("ContentUnload", "");
    host.Wait("OnContentOutStreamComplete");
    host.Step(3);
  };
  const auto underCamera = [&] {
    std::set<std::string> paths;
    for (const Json& object : host.Inspect("")) {
      if (object["path"].AsString().find("ARCamera/") != std::string::npos) paths.insert(object["path"].AsString());
    }
    return paths;
  };
  host.Call("DefaultARCameraSpawn", "n");
  host.Step(3);
  const std::set<std::string> before = underCamera();

  struct Case {
    const char* node;
    const char* made;  ///< What it hangs under the camera.
    int frames;
  };
  for (const auto& [node, made, frames] : {Case{"trail-sef", "SelfieDeer(Clone)", 2 * kSecond},
                                           {"trail-ufo", "Minigun(Clone)", kSecond},
                                           {"trail-sign", "SignGuide(Clone)", 0}}) {  // Before the floor is found.
    Enter(node);
    if (std::string_view(node) == "trail-ufo") Trail("OnCloseContentTutorial", "FNW-UFO");
    host.Step(frames);
    EXPECT_THAT(underCamera(), Contains(EndsWith(std::string("ARCamera/") + made))) << node;
    leave();
    EXPECT_EQ(underCamera(), before) << node;
  }
  EXPECT_EQ(host.Quit(), 0);
}

/// The share of the picture's bottom twentieth that is green, in percent: the frame's ridge lies there, over the
/// room's wooden floor.
int RidgeShare(const Image& image) {
  const int top = image.Height() - image.Height() / 20;
  int green = 0;
  for (int y = top; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      const Pixel p = image.At(x, y);
      if (p.g > p.r + 15 && p.g > p.b) ++green;
    }
  }
  return green * 100 / (image.Width() * (image.Height() - top));
}

/// A photo's frame is drawn at the size of the phone's screen: this case keeps the default one.
class TrailFrameConsole : public TrailConsole {
 protected:
  TrailFrameConsole() : TrailConsole({}) {}
};

TEST_F(TrailFrameConsole, APhotoOnTheStickerNodeCarriesTheFrameWhichGoesWithTheContent) {
  host.Send({{"answer", "OnCheckNodeRelation"}, {"value", "y"}});
  Enter("trail-frm");
  const auto photo = [&](const std::string& name) {
    host.Call("PhotoCapture");
    const Image image = DecodeImage(ReadFile(host.Wait("OnEndPhotoCapture").front().AsString()));
    WriteFile(name, EncodePng(image));
    return image;
  };
  EXPECT_LT(RidgeShare(photo("trail_frame_none.png")), 2);

  const Json menu = Json::Parse(ReadTextFile(InstallationPath() / "samples/nodes.json"));
  Json sticker =
      *std::ranges::find_if(menu["NodeDataset"].AsArray(), [](const Json& one) { return one["id"] == "trail-frm"; });
  sticker.Set("id", "trail-frm-pine");
  sticker.Set("parentId", "trail-frm");
  sticker.Set("type", "FNW-FRM-SEI");
  sticker.Set("depth", 5);
  host.Call("ContentNodeSelect", sticker.Dump());
  host.Wait("OnContentEnterStreamComplete");
  host.Call("ContentNodeEventSelect", sticker.Dump());
  host.Wait("OnNodeEventSuccess");
  host.Step(3);
  EXPECT_GT(RidgeShare(photo("trail_frame_photo.png")), 90);

  host.Call("ContentUnload", "n");
  host.Wait("OnContentOutStreamComplete");
  host.Step(3);
  EXPECT_LT(RidgeShare(photo("trail_frame_gone.png")), 2);
  EXPECT_EQ(host.Quit(), 0);
}

}  // namespace
}  // namespace quorva
