#include <gmock/gmock.h>

#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "tests/support/console/host_console.h"
#include "tests/support/near.h"

namespace quorva {
namespace {

using namespace testing;

constexpr int kSecond = 30;

int CountPixels(const Image& image, auto fits) { return static_cast<int>(std::ranges::count_if(image.Pixels(), fits)); }

/// The fox's fur, and the brown of the paw frame; nothing in the room or on the user is either.
int FurPixels(const Image& image) {
  return CountPixels(image, [](Pixel p) { return p.r > 215 && p.g > 100 && p.g < 140 && p.b < 70; });
}
int PawPixels(const Image& image) {
  return CountPixels(
      image, [](Pixel p) { return std::abs(p.r - 138) < 14 && std::abs(p.g - 75) < 14 && std::abs(p.b - 42) < 14; });
}
/// The simulated user's sweater and skin.
int SweaterPixels(const Image& image) {
  return CountPixels(
      image, [](Pixel p) { return std::abs(p.r - 85) < 12 && std::abs(p.g - 132) < 12 && std::abs(p.b - 169) < 12; });
}
int SkinPixels(const Image& image) {
  return CountPixels(
      image, [](Pixel p) { return std::abs(p.r - 223) < 12 && std::abs(p.g - 176) < 12 && std::abs(p.b - 147) < 12; });
}
/// The user's skin where the mask should cover it: above the chin.
int FaceSkinPixels(const Image& image) {
  int count = 0;
  for (int y = image.Height() * 38 / 100; y < image.Height() * 64 / 100; ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      const Pixel p = image.At(x, y);
      count += std::abs(p.r - 223) < 22 && std::abs(p.g - 176) < 22 && std::abs(p.b - 147) < 22;
    }
  }
  return count;
}
/// Sparkles are pale yellow and white; bubbles a cold white.
int SparklePixels(const Image& image) {
  return CountPixels(image, [](Pixel p) { return p.r > 240 && p.g > 230 && p.b > 140 && p.b < 235; });
}
/// How many pixels of the mouth's part of the screen differ.
int MouthChanges(const Image& a, const Image& b) {
  int count = 0;
  for (int y = a.Height() * 56 / 100; y < a.Height() * 68 / 100; ++y) {
    for (int x = a.Width() * 36 / 100; x < a.Width() * 64 / 100; ++x) count += a.At(x, y) != b.At(x, y);
  }
  return count;
}

/// The player on the sample masks, as a host drives it, with the simulated user before the front camera.
class SampleMasks : public test::HostConsole {
 protected:
  SampleMasks() : HostConsole({}, {{"OnGetGlobalText", "Blink, smile or open your mouth"}}) {
    host.Call("SetNativeBottomUIArea", "60");
  }

  Json Find(const std::string& name) {
    for (const Json& object : host.Inspect(name)) {
      if (object["name"] == name) return object;
    }
    Fail("there is no object \"{}\"", name);
  }
  bool Active(const std::string& name) {
    const Json object = Find(name);
    return object["active"].AsBool();
  }
  Vec3 Position(const std::string& name) {
    const Json object = Find(name);
    const Json::Array& xyz = object["position"].AsArray();
    return {xyz[0].AsFloat(), xyz[1].AsFloat(), xyz[2].AsFloat()};
  }
  float Yaw(const std::string& name) {
    const Json object = Find(name);
    return object["eulerAngles"].AsArray()[1].AsFloat();
  }
};

TEST_F(SampleMasks, TheFoxFollowsTheHeadAndPlaysAnEffectForEachExpression) {
  Enter("fox-mask");
  // Each look holds for a second, longer than an event's keep time and the engine's smoothing; the smile goes straight
  // into the open mouth.
  host.Send({{"device", Json::Parse(R"({"face": {"script": [
      {"time": 2, "rotation": [0, 25, 0], "position": [0.03, 0, 0.42]}, {"time": 3, "rotation": [0, 25, 0]},
      {"time": 3.5, "rotation": [0, 0, 0], "position": [0, 0, 0.42]},
      {"time": 4, "expression": {}}, {"time": 4.2, "expression": {"eyeBlink_L": 1, "eyeBlink_R": 1}},
      {"time": 5.2, "expression": {"eyeBlink_L": 1, "eyeBlink_R": 1}}, {"time": 5.4, "expression": {}},
      {"time": 6.5, "expression": {}}, {"time": 6.7, "expression": {"mouthSmile_L": 0.9, "mouthSmile_R": 0.9}},
      {"time": 7.7, "expression": {"mouthSmile_L": 0.9, "mouthSmile_R": 0.9}}, {"time": 7.9, "expression": {"jawOpen": 0.8}},
      {"time": 8.9, "expression": {"jawOpen": 0.8}}, {"time": 9.1, "expression": {}},
      {"time": 10.5, "present": false}, {"time": 11.5, "present": true}]}})")}});
  host.Step(kSecond);
  EXPECT_THAT(Position("FoxMask(Clone)"), test::Near(Vec3(0.015f, 0, 0.42f), 0.003f));
  EXPECT_NEAR(Yaw("FoxMask(Clone)"), 180 + 12.5f, 1);
  host.Step(kSecond + 10);
  EXPECT_THAT(Position("FoxMask(Clone)"), test::Near(Vec3(0.03f, 0, 0.42f), 0.003f));
  EXPECT_NEAR(Yaw("FoxMask(Clone)"), 205, 1);
  const Image turned = host.Screenshot();
  WriteFile(std::filesystem::path(PICTURE_FOLDER) / "fox_turned.png", EncodePng(turned));
  EXPECT_GT(FurPixels(turned), 20000);
  EXPECT_LT(FaceSkinPixels(turned), 8000) << "the mask covers the face, which the camera shows where it is tracked";

  host.Step(kSecond * 13 / 10);  // 3.6 s, neutral and frontal.
  const Image neutral = host.Screenshot();
  WriteFile(std::filesystem::path(PICTURE_FOLDER) / "fox_neutral.png", EncodePng(neutral));
  const Vec3 ears = Position("FoxEars");
  host.Step(kSecond);  // 4.6 s, blinking.
  EXPECT_GT(SparklePixels(host.Screenshot()), SparklePixels(neutral) + 150) << "sparkles about the eyes";
  host.Step(kSecond * 3 / 2);  // 6.1 s, passed.
  EXPECT_LT(SparklePixels(host.Screenshot()), SparklePixels(neutral) + 150);
  host.Step(kSecond * 13 / 10);  // 7.4 s, smiling.
  EXPECT_GT(Position("FoxEars").y, ears.y + 0.01f) << "the ears perk up";
  WriteFile(std::filesystem::path(PICTURE_FOLDER) / "fox_smiling.png", EncodePng(host.Screenshot()));
  host.Step(kSecond * 9 / 10);  // 8.3 s, straight from the smile to an open mouth.
  const Image open = host.Screenshot();
  WriteFile(std::filesystem::path(PICTURE_FOLDER) / "fox_open.png", EncodePng(open));
  EXPECT_GT(MouthChanges(open, neutral), 3000) << "the mask's jaw drops, under its glow and bubbles";
  EXPECT_NEAR(Position("FoxEars").y, ears.y, 0.004f) << "the smile's event stops while the mouth is open";

  host.Step(kSecond * 27 / 10);  // 11 s, away.
  EXPECT_FALSE(Active("FoxBody"));
  EXPECT_FALSE(Active("FoxEars"));
  EXPECT_FALSE(Active("FoxWhiskers"));
  host.Step(kSecond);  // 12 s, back.
  EXPECT_TRUE(Active("FoxBody"));
  EXPECT_TRUE(Active("FoxEars"));
  EXPECT_THAT(host.Errors(), Each(HasSubstr("OnChangeTrackingState")));
}

// The user stands where the device file puts the face even before any script has moved it, so the photo of an
// unscripted phone holds the user and the mask on it, as the screen does, and the paw frame.
TEST_F(SampleMasks, APhotoShowsTheUserWearingTheMaskAndThePawFrame) {
  Enter("fox-mask");
  host.Step(kSecond);
  const Image screen = host.Screenshot();
  host.Call("PhotoCapture");
  const Image photo = DecodeImage(ReadFile(host.Wait("OnEndPhotoCapture").front().AsString()));
  WriteFile(std::filesystem::path(PICTURE_FOLDER) / "fox_photo.png", EncodePng(photo));
  ASSERT_EQ(photo.Width(), screen.Width());
  EXPECT_GT(PawPixels(photo), 300);
  EXPECT_GT(FurPixels(photo), 50000);
  EXPECT_NEAR(FurPixels(photo), FurPixels(screen), FurPixels(screen) / 20) << "the mask where the screen shows it";
  EXPECT_GT(SweaterPixels(photo), 100000);
  EXPECT_GT(SkinPixels(photo), 5000) << "the user's neck below the mask";
}

TEST_F(SampleMasks, MasksComeAndGoInAnyOrderAndLeaveThePictureAsTheCameraGivesIt) {
  host.Send({{"device", Json::Parse(R"({"face": {"present": false}})")}});
  host.Step(5);
  Enter("plain-mask");
  host.Step(kSecond);
  const Image bare = host.Screenshot();
  for (const char* mask : {"fox-mask", "plain-mask", "fox-mask", "plain-mask"}) {
    Enter(mask);
    host.Step(kSecond * 2 / 3);  // Into the fox's music, which beats every half second.
  }
  host.Step(2);
  // The picture neither zoomed nor moved: the room above the user's head is as it was.
  const Image after = host.Screenshot();
  int differing = 0;
  for (int y = 0; y < after.Height() / 4; ++y) {
    for (int x = 0; x < after.Width(); ++x) differing += after.At(x, y) != bare.At(x, y);
  }
  EXPECT_EQ(differing, 0);
  const std::vector<std::string> callbacks = host.TakeCallbacks();
  EXPECT_THAT(callbacks, Not(Contains(HasSubstr("1004"))));
  EXPECT_EQ(std::ranges::count(callbacks, "OnNodeEventSuccess(fox-mask)") +
                std::ranges::count(callbacks, "OnNodeEventSuccess(plain-mask)"),
            5);
}

}  // namespace
}  // namespace quorva
