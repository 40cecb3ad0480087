#include <gmock/gmock.h>

#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "tests/support/console/host_console.h"

namespace quorva {
namespace {

using namespace testing;

// The helmet as it shows on a 360 x 640 screen: the video's 720 x 1280 frame at half size.
constexpr float kVisorX = 180, kVisorY = 270, kOpeningX = 75, kOpeningY = 95, kRim = 13;

float Ellipse(int x, int y, float rx, float ry) {
  const float dx = (static_cast<float>(x) - kVisorX) / rx;
  const float dy = (static_cast<float>(y) - kVisorY) / ry;
  return dx * dx + dy * dy;
}

int CountPixels(const Image& image, auto fits) { return static_cast<int>(std::ranges::count_if(image.Pixels(), fits)); }

/// Pixels of the opening, or of the rim's band round it, that fit.
int CountInOpening(const Image& image, auto fits) {
  int count = 0;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) count += Ellipse(x, y, kOpeningX, kOpeningY) < 1 && fits(image.At(x, y));
  }
  return count;
}
int CountOnRim(const Image& image, auto fits) {
  int count = 0;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      const bool band = Ellipse(x, y, kOpeningX + 2, kOpeningY + 2) > 1 &&
                        Ellipse(x, y, kOpeningX + kRim - 2, kOpeningY + kRim - 2) < 1;
      count += band && fits(image.At(x, y));
    }
  }
  return count;
}

/// The simulated user's dark brown hair and eyebrows, which the astronaut's own face lacks.
bool IsHair(Pixel p) { return p.r > 40 && p.r < 120 && p.g > 25 && p.g < 90 && p.b < 70 && p.r > p.b + 15; }
/// The helmet's metal rim.
bool IsRimGrey(Pixel p) { return p.r > 110 && std::abs(p.r - p.g) < 16 && p.b >= p.g && p.b - p.r < 30; }
/// Deep space, as opposed to the room that the front camera sees.
bool IsSpace(Pixel p) { return p.b > p.r && p.r < 70 && p.g < 60; }

int Difference(const Image& a, const Image& b) {
  int count = 0;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      const Pixel p = a.At(x, y), q = b.At(x, y);
      count += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30;
    }
  }
  return count;
}

/// The real player, on the face video packages, as a host drives it, on the front camera.
class FaceVideo : public test::HostConsole {
 protected:
  FaceVideo() : HostConsole({"--screen", "360x640"}, {}) {}

  void Select(const std::string& id) {
    Enter(id);
    host.Step(30);
  }

  void Face(const std::string& json) {
    host.Send({{"device", Json::Parse(R"({"face": )" + json + "}")}});
    host.Step(4);
  }

  bool IsActive(const std::string& name) {
    for (const Json& object : host.Inspect(name)) {
      if (object["name"] == name) return object["active"].AsBool();
    }
    return false;
  }

  /// Whether the video moves on: two pictures some frames apart differ.
  bool Plays() {
    const Image before = host.Screenshot();
    host.Step(8);
    return Difference(before, host.Screenshot()) > 200;
  }
};

TEST_F(FaceVideo, TheUsersFaceFillsTheVisorThroughTheLoop) {
  Select("astronaut");
  // About 1 s in, 2.5 s in, and past the loop's end.
  for (const int frames : {0, 45, 75}) {
    host.Step(frames);
    const Image picture = host.Screenshot();
    EXPECT_GT(CountInOpening(picture, IsHair), 300) << "after " << frames << " more frames";
    EXPECT_GT(CountPixels(picture, IsSpace), 20000) << "the video fills the screen";
    EXPECT_TRUE(IsActive("FaceMesh(Clone)"));
    EXPECT_FALSE(IsActive("Guide"));
  }
  EXPECT_THAT(host.Errors(), IsEmpty());
}

TEST_F(FaceVideo, TheVideoPausesWhileTheFaceIsNotWhollyInViewAndPlaysOnAfter) {
  Select("astronaut");
  EXPECT_TRUE(Plays());
  for (const char* away : {R"({"position": [0.15, 0, 0.42]})", R"({"present": false})"}) {
    Face(away);
    EXPECT_TRUE(IsActive("Guide")) << away;
    EXPECT_FALSE(IsActive("FaceMesh(Clone)")) << away;
    EXPECT_FALSE(Plays()) << away;
    EXPECT_EQ(CountInOpening(host.Screenshot(), IsHair), 0) << away;
    Face(R"({"present": true, "position": [0, 0, 0.42]})");
    EXPECT_FALSE(IsActive("Guide"));
    EXPECT_TRUE(Plays());
    EXPECT_GT(CountInOpening(host.Screenshot(), IsHair), 300);
  }
}

TEST_F(FaceVideo, AFaceTurnedFarAwayKeepsItsLastPicture) {
  Select("astronaut");
  const int straight = CountInOpening(host.Screenshot(), IsHair);
  Face(R"({"rotation": [0, 70, 0]})");
  host.Step(10);
  EXPECT_NEAR(CountInOpening(host.Screenshot(), IsHair), straight, straight / 4);
  EXPECT_TRUE(IsActive("FaceMesh(Clone)"));
}

TEST_F(FaceVideo, TheSoundSwitchPausesAndResumesTheVideo) {
  Select("astronaut");
  host.Call("ContentSoundOff");
  host.Step(2);
  EXPECT_FALSE(Plays());
  host.Call("ContentSoundOn");
  host.Step(2);
  EXPECT_TRUE(Plays());
  // Off the face, sound on does not start it; back in view, it plays.
  host.Call("ContentSoundOff");
  Face(R"({"present": false})");
  host.Call("ContentSoundOn");
  host.Step(2);
  EXPECT_FALSE(Plays());
  Face(R"({"present": true})");
  EXPECT_TRUE(Plays());
}

TEST_F(FaceVideo, TheFrontLayersPutTheRimInFrontOfTheFacesEdge) {
  Select("astronaut");
  const int general = CountOnRim(host.Screenshot(), IsRimGrey);
  for (const char* id : {"astronaut-matte", "astronaut-still"}) {
    Select(id);
    const Image picture = host.Screenshot();
    EXPECT_GT(CountOnRim(picture, IsRimGrey), general + 300) << id;
    EXPECT_GT(CountInOpening(picture, IsHair), 300) << id;
    EXPECT_GT(CountPixels(picture, IsSpace), 20000) << id;
  }
  EXPECT_THAT(host.Errors(), IsEmpty());
}

}  // namespace
}  // namespace quorva
