/*
 * Runs the whole player on the sample giant cat and judges it from outside, as a host would. Each
 * test enters the node and waits for OnContentActivate, then moves the simulated phone, steps
 * frames and looks at the result. The evidence is the state of objects found by name, counts of
 * coloured pixels in screenshots, callbacks, logged errors and, for a recording, the decoded
 * sound. Screenshots are compared with an earlier one where the room itself could contribute to
 * the count.
 */
#include <gmock/gmock.h>

#include "platform/media/sound.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "tests/support/console/host_console.h"
#include "tests/support/near.h"

namespace quorva {
namespace {

using namespace testing;
using test::Near;

// Frames in one second of play, so Step(kSecond / 2) runs 15 frames.
constexpr int kSecond = 30;
constexpr Vec3 kAnchor(0, 0, 3);  ///< 1.5 m beyond the floor that the phone aims at, before the far wall.

int CountPixels(const Image& image, auto fits) { return static_cast<int>(std::ranges::count_if(image.Pixels(), fits)); }

/// Nothing in the room is as orange as the cat.
int CatPixels(const Image& image) {
  // The limits are exclusive: (255, 140, 40) counts, while white does not, since its green and
  // blue are too high.
  return CountPixels(image, [](Pixel p) { return p.r > 200 && p.g > 90 && p.g < 170 && p.b < 80; });
}
int WhitePixels(const Image& image) {
  return CountPixels(image, [](Pixel p) { return p.r == 255 && p.g == 255 && p.b == 255; });
}
/// The caution banner's yellow.
int BannerPixels(const Image& image) {
  // Green from 181 to 214 lies wholly above the cat's 91 to 169, so no pixel counts for both the
  // banner and the cat.
  return CountPixels(image, [](Pixel p) { return p.r > 240 && p.g > 180 && p.g < 215 && p.b < 80; });
}

Json Camera(Vec3 position, Vec3 rotation) {
  return Json::Object({{"camera", Json::Object({{"position", Json::Array{position.x, position.y, position.z}},
                                                {"rotation", Json::Array{rotation.x, rotation.y, rotation.z}}})}});
}

/// The real player, on the sample giant cat, as a host drives it.
class SampleGiant : public test::HostConsole {
 protected:
  // The host's answers are handed over before the player starts, as it may ask for them at any
  // time. An answer for a global text carries the text's key as its third entry, which tells the
  // four apart.
  SampleGiant()
      : HostConsole({"--screen", "360x640"},
                    {{"OnGetSystemLanguage", "en"},
                     {"OnGetGlobalText", "Too close! The cat got startled.", "giantar_too_close"},
                     {"OnGetGlobalText", "Summon again", "giantar_summon_again"},
                     {"OnGetGlobalText", "Careful!", "giantar_caution_default"},
                     {"OnGetGlobalText", "Don't get too close to the cat.", "giantar_caution_cat"}}) {
    host.Call("SetNativeBottomUIArea", "60");
  }

  void Select(const std::vector<std::string>& objects = {}) { EnterNode(SampleNode("giant-cat", objects)); }

  Json Find(const std::string& name) {
    // Only an object with exactly this name is taken from what Inspect() lists, and a missing one
    // ends in Fail() instead of an empty value that a check might misread.
    for (const Json& object : host.Inspect(name)) {
      if (object["name"] == name) return object;
    }
    Fail("there is no object \"{}\"", name);
  }
  Vec3 Read(const std::string& name, std::string_view key) {
    const Json::Array xyz = Find(name)[key].AsArray();
    return {xyz[0].AsFloat(), xyz[1].AsFloat(), xyz[2].AsFloat()};
  }
  bool IsActive(const std::string& name) { return Find(name)["active"].AsBool(); }

  Image Keep(const std::string& name) {
    const Image screen = host.Screenshot();
    // The saved picture is the very shot that is returned, so a failed pixel count can be compared
    // with it by eye.
    WriteFile(std::filesystem::path(PICTURE_FOLDER) / ("giant_" + name + ".png"), EncodePng(screen));
    return screen;
  }

  void Tap(Vec2 point) {
    // The finger stays down for two frames and up for two, so that the press and the release each
    // fall in frames of their own.
    host.Touch({point});
    host.Step(2);
    host.Touch({});
    host.Step(2);
  }

  /// The phone stands back and looks straight ahead, at the whole cat.
  void LookAtTheCat() { host.Send({{"device", Camera({0, 1.2f, 0}, {4, 0, 0})}}); }
};

TEST_F(SampleGiant, TheCatLandsBeyondTheAimedPointSpeaksAndKeepsFacingThePhone) {
  // Taken before the node is entered, this shot gives the count of orange pixels that the empty
  // room has by itself.
  const Image room = host.Screenshot();
  Select();
  host.Wait("OnContentActivate");
  host.Step(3);
  EXPECT_TRUE(IsActive("IntroEffect")) << "the burst plays where the cat lands";
  EXPECT_THAT(Read("IntroEffect", "position"), Near(kAnchor, 0.05f));
  EXPECT_THAT(Read("Giant(Clone)", "position"), Near(kAnchor, 0.05f));
  LookAtTheCat();
  host.Step(kSecond / 2);
  const Image landing = Keep("landing");
  EXPECT_GT(CatPixels(landing), CatPixels(room) + 3000);

  host.Step(kSecond * 2);  // the arrival's ment, 2 s after it began
  const Image speaking = Keep("arrival_ment");
  // The landing shot, taken before the ment appears, is the baseline, so only white that came with
  // the bubble counts.
  EXPECT_GT(WhitePixels(speaking), WhitePixels(landing) + 1500) << "the speech bubble";
  host.Step(kSecond * 4);
  EXPECT_FALSE(IsActive("IntroEffect"));

  // From the side, the cat still faces the phone.
  const Vec3 side(2, 1.2f, 1);
  host.Send({{"device", Camera(side, {5, -45, 0})}});  // looking at the cat
  host.Step(3);
  // The billboard's angles turn the forward vector into the direction it faces. Height is dropped
  // from both vectors, so only the heading is compared: from the cat at (0, 3) to the phone at (2,
  // 1) it is (0.71, -0.71) in x and z. A dot product above 0.97 allows about 14 degrees of error.
  const Vec3 facing = Euler(Read("Billboard", "eulerAngles")) * kForward;
  const Vec3 toPhone = Normalized(Vec3(side.x, 0, side.z) - Vec3(kAnchor.x, 0, kAnchor.z));
  EXPECT_GT(Dot(Normalized(Vec3(facing.x, 0, facing.z)), toPhone), 0.97f);
  Keep("from_the_side");
  // Each() also accepts an empty list: this one message may be logged any number of times, and no
  // other.
  EXPECT_THAT(host.Errors(), Each(HasSubstr("isTimeCheck == false")));
}

TEST_F(SampleGiant, ComingCloseWarnsThenSendsTheCatAwayAndTheButtonSummonsANewOne) {
  Select();
  host.Wait("OnContentActivate");
  LookAtTheCat();
  host.Step(4 * kSecond);
  EXPECT_FALSE(IsActive("Banner"));

  host.Send({{"device", Camera({0, 1.2f, 1.2f}, {4, 0, 0})}});  // 1.8 m from the cat: within the band
  host.Step(kSecond);
  EXPECT_TRUE(IsActive("Banner"));
  EXPECT_GT(BannerPixels(Keep("caution")), 500);
  host.Step(7 * kSecond);
  EXPECT_TRUE(IsActive("Banner")) << "a new banner follows while the user stays in the band";

  host.Send({{"device", Camera({0, 1.2f, 2.0f}, {4, 0, 0})}});  // 1 m: too close
  host.Step(5);
  EXPECT_FALSE(IsActive("Banner"));
  EXPECT_FALSE(IsActive("Giant(Clone)"));
  EXPECT_TRUE(IsActive("Smoke"));
  EXPECT_TRUE(IsActive("Popup"));
  host.Step(10);
  Keep("too_close");

  // The phone aims at the floor again, since that decides where the new cat lands. From 1.2 m up,
  // a pitch of 38.66 degrees meets the floor 1.2 / 0.8 = 1.5 m ahead, and another 1.5 m gives the
  // z = 3 of kAnchor.
  host.Send({{"device", Camera({0, 1.2f, 0}, {38.66f, 0, 0})}});
  host.Step(2);
  const Vec3 button = Read("PopupButton", "position");
  // Callbacks of the first cat are dropped, so only the new cat's OnContentActivate can end the
  // wait below.
  host.TakeCallbacks();
  Tap({button.x, button.y});
  EXPECT_FALSE(IsActive("Popup"));
  host.Wait("OnContentActivate");
  host.Step(3);
  EXPECT_TRUE(IsActive("IntroEffect")) << "a new cat lands with the burst";
  EXPECT_TRUE(IsActive("Giant(Clone)"));
  EXPECT_THAT(Read("Giant(Clone)", "position"), Near(kAnchor, 0.05f));
}

TEST_F(SampleGiant, AMissingVideoShowsTheContentsOwnErrorPopup) {
  host.Send({{"answer", "OnGetSystemLanguage"}, {"value", "kr"}});
  // Just the frame and the persona are sent, which leaves the node without its video.
  Select({"cat_frame.vop", "cat_persona.vop"});
  host.Wait("OnContentActivate");
  host.Step(5);
  EXPECT_TRUE(IsActive("Popup"));
  Keep("error_501");
  const Vec3 button = Read("PopupButton", "position");
  Tap({button.x, button.y});
  EXPECT_FALSE(IsActive("Popup"));
  EXPECT_THAT(host.Errors(), Contains(HasSubstr("[GiantAR] HQARProperty Video Error")));
  // The content shows the error itself, so the host must not be asked for a native popup on top of
  // it.
  for (const std::string& callback : host.TakeCallbacks()) EXPECT_THAT(callback, Not(HasSubstr("OnShowNativePopup")));
}

TEST_F(SampleGiant, ARecordingCarriesTheMicrophoneAndNotTheCatsSound) {
  Select();
  host.Wait("OnContentActivate");
  LookAtTheCat();
  host.Step(kSecond);
  // Each run hears the simulated microphone at another loudness; the cat's sound is the same in both.
  for (const float volume : {0.02f, 0.2f}) {
    host.Send({{"device", Json::Object({{"microphone", Json::Object({{"volume", volume}})}})}});
    host.Call("StartRecording", "");
    host.Wait("OnEndStartRecording");
    host.Step(kSecond);
    Tap({180, 320});  // a tap motion, with its meow, during the recording
    host.Step(3 * kSecond);
    host.Call("StopRecording");
    const Json::Array path = host.Wait("OnSuccessStopRecording");
    const Sound sound = DecodeSound(ReadFile(path.at(0).AsString()));
    float peak = 0;
    for (const float sample : sound.samples) peak = std::max(peak, std::abs(sample));
    // The recording spans a little over four seconds of frames; asking for more than three leaves
    // room for a late start or an early end.
    EXPECT_GT(sound.Duration(), 3);
    // The peak has to follow the microphone: 0.014 to 0.026 in the quiet run and 0.14 to 0.26 in
    // the loud one. The cat's sound, if mixed in, would add the same to both, and the quiet run
    // has hardly any room for it.
    EXPECT_NEAR(peak, volume, 0.3f * volume) << "the recording's sound is the microphone's tone";
    host.Step(kSecond);
  }
}

}  // namespace
}  // namespace quorva
