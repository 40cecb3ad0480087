/*
 * Drives the player through a host console and judges the sample animals by what a host can get
 * from it: messages, fields of inspected objects and pictures. The tests select nodes by id, let
 * frames pass, then read positions by object name or count pixels of one colour. State moves on
 * with the frames that are stepped or waited for, so the steps before an expectation are part of
 * it. Selecting a motion or costume node a second time takes it back, which the puppy test uses to
 * compare both states.
 */
#include <gmock/gmock.h>

#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "tests/support/console/host_console.h"
#include "tests/support/near.h"

namespace quorva {
namespace {

using namespace testing;
using test::Near;

constexpr Vec3 kPhone(0, 1.2f, 0);
constexpr Vec3 kSpotInView(0, 0, 1.5f);
constexpr Vec2 kScreenCentre(180, 320);
// Counted in frames: Step(kSecond / 2) runs 15 of them.
constexpr int kSecond = 30;

int CountPixels(const Image& image, auto fits) { return static_cast<int>(std::ranges::count_if(image.Pixels(), fits)); }

/// Nothing in the room is as red as the sweater, or as white as the bubble.
int SweaterPixels(const Image& image) {
  // For example (150, 40, 60) counts, as 150 is above both 120 and 2.5 * 40 = 100, while (200, 60,
  // 40) does not, because its blue is below its green.
  return CountPixels(image, [](Pixel p) { return p.r > 120 && p.r > 2.5 * p.g && p.b >= p.g; });
}
int BubblePixels(const Image& image) {
  return CountPixels(image, [](Pixel p) { return p.r == 255 && p.g == 255 && p.b == 255; });
}

/// The real player, on the sample packages, as a host drives it.
class SampleAnimals : public test::HostConsole {
 protected:
  SampleAnimals() : HostConsole({"--screen", "360x640"}, {{"OnGetGlobalText", "Woof!"}}) {
    host.Call("SetNativeBottomUIArea", "60");
  }

  void Answer(const std::string& text) { host.Send({{"answer", "OnGetGlobalText"}, {"value", text}}); }

  /// With names, the node brings only those objects of its package.
  void Select(const std::string& id, const std::vector<std::string>& objects = {}) {
    EnterNode(SampleNode(id, objects));
    host.Step(3);
  }

  /// From the preview to the end of the landing.
  void Land() {
    host.Wait("OnContentActivate");
    host.Wait("OnContentActivate");
    host.Step(kSecond + 5);
  }

  /// Within ten seconds of frames: a download takes any number of them, so a random motion may have to end first.
  bool Eventually(const std::function<bool()>& holds) {
    // The 100 rounds of 3 frames make 300. The check comes before the step, so a condition that
    // already holds costs no frame, and the state after the very last step is not looked at.
    for (int tenths = 0; tenths < 100; ++tenths, host.Step(kSecond / 10)) {
      if (holds()) return true;
    }
    return false;
  }

  Json Find(const std::string& name) {
    for (const Json& object : host.Inspect(name)) {
      // Comparing the name here keeps the result independent of how widely Inspect matches. Among
      // objects of the same name the first one wins.
      if (object["name"] == name) return object;
    }
    Fail("there is no object \"{}\"", name);
  }
  Vec3 Read(const std::string& name, std::string_view key) {
    const Json::Array xyz = Find(name)[key].AsArray();
    return {xyz[0].AsFloat(), xyz[1].AsFloat(), xyz[2].AsFloat()};
  }
  Vec3 Position(const std::string& name) { return Read(name, "position"); }
  Vec3 Forward(const std::string& name) { return Euler(Read(name, "eulerAngles")) * kForward; }
  bool IsActive(const std::string& name) { return Find(name)["active"].AsBool(); }
};

TEST_F(SampleAnimals, ThePuppyIsPreviewedLandsLooksAtTheUserAndWalksWhenDragged) {
  Select("puppy");
  EXPECT_THAT(host.Wait("OnSpawnSuccess"), ElementsAre(Json("puppy")));
  host.Step(5);
  EXPECT_NEAR(Distance(Position("Puppy"), kPhone), 1.2f, 0.01f);
  EXPECT_FALSE(IsActive("Shadow Plane"));

  Land();
  EXPECT_THAT(Position("Puppy"), Near(kSpotInView, 0.02f));
  EXPECT_THAT(Forward("Puppy"), Near(-kForward, 0.02f));
  EXPECT_TRUE(IsActive("Shadow Plane"));
  // Both directions start at the head, so this compares where the puppy looks with where the phone
  // is.
  EXPECT_LT(Angle(Position("gaze") - Position("head"), kPhone - Position("head")), 10);

  const Vec2 onPuppy = kScreenCentre + Vec2(0, 30);
  std::vector<float> strides;
  for (int frame = 0; frame < 40; ++frame) {
    host.Touch({onPuppy + Vec2(2.5f * frame, 0)});
    host.Step(1);
    // How far the left paw is ahead of the right one, along the way the model faces. The sign
    // flips when the legs swap, so a walk needs both a clear maximum and a clear minimum; a puppy
    // that slid along in one pose would give just one of them.
    strides.push_back(Dot(Position("forepawL") - Position("forepawR"), Forward("Model")));
  }
  host.Touch({});
  host.Step(kSecond);
  EXPECT_GT(std::ranges::max(strides), 0.03f);
  EXPECT_LT(std::ranges::min(strides), -0.03f);
  EXPECT_GT(Position("Puppy").x, 0.2f);
  EXPECT_NEAR(Position("Puppy").y, 0, 0.01f);
  EXPECT_THAT(host.Errors(), IsEmpty());
}

TEST_F(SampleAnimals, ThePuppySitsSpeaksDressesAndStandsInThePhoto) {
  Answer("앉았어! 간식 줄 거지?");
  Select("puppy");
  Land();
  const float standing = Position("hips").y;
  // The baseline for the white of the bubble and the red of the sweater, so it has to be taken
  // before either appears.
  const Image plain = host.Screenshot();

  Select("puppy-sit");
  // 2000 pixels are just under 1% of the 360 * 640 = 230400 on the screen.
  EXPECT_TRUE(Eventually([&] { return BubblePixels(host.Screenshot()) > BubblePixels(plain) + 2000; }));
  host.Step(5 * kSecond);
  EXPECT_LT(Position("hips").y, standing * 0.8f);
  Select("puppy-sit");
  EXPECT_THAT(host.Wait("OnToggleNodeCancel"), ElementsAre(Json("puppy-sit")));
  host.Step(kSecond / 2);
  EXPECT_GT(Position("hips").y, standing * 0.9f);

  Select("puppy-red-sweater");
  host.Call("PhotoCapture");
  const Image photo = DecodeImage(ReadFile(host.Wait("OnEndPhotoCapture").front().AsString()));
  EXPECT_GT(SweaterPixels(photo), SweaterPixels(plain) + 50);
  Select("puppy-red-sweater");
  EXPECT_THAT(host.Wait("OnToggleNodeCancel"), ElementsAre(Json("puppy-red-sweater")));
  EXPECT_LT(SweaterPixels(host.Screenshot()), SweaterPixels(plain) + 20);
  EXPECT_THAT(host.Errors(), IsEmpty());
}

TEST_F(SampleAnimals, AfterIncompletePackagesTheElephantLandsAndTrumpets) {
  Select("puppy", {"puppy_animator.vop"});
  EXPECT_THAT(host.Errors(), ElementsAre(HasSubstr("hold no animal")));
  Select("puppy");
  Select("puppy-red-sweater", {"sweater_red.vop"});
  EXPECT_THAT(host.Wait("OnShowNativePopup").front(), Json("1004"));
  // The steps above log errors on purpose, so the end of the test compares with this count and
  // does not ask for an empty list.
  const std::size_t errors = host.Errors().size();

  Select("elephant");
  // Asks Inspect directly, since Find fails the test when an object is missing.
  EXPECT_THAT(host.Inspect("Puppy"), IsEmpty());
  host.Step(5 * kSecond);
  EXPECT_THAT(Position("Elephant"), Near(kSpotInView, 0.02f));
  EXPECT_THAT(Forward("Elephant"), Near(-kForward, 0.02f));
  EXPECT_TRUE(IsActive("AndyBlobShadow"));

  Select("elephant-trumpet");
  // IsActive goes through Find, so the spray has to exist from the first check on; what may come
  // late is its activation.
  EXPECT_TRUE(Eventually([&] { return IsActive("Spray(Clone)"); }));
  EXPECT_EQ(host.Errors().size(), errors);
}

}  // namespace
}  // namespace quorva
