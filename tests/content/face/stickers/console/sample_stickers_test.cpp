/*
 * Plays the sample sticker content through the console player, with the calls and answers a host
 * would use, and judges it by named scene objects, callbacks, logged errors and counts of coloured
 * pixels. The fixture brings the base stream up before a test body starts. A test then enters
 * nodes, changes the simulated phone or touches the screen, steps some frames, and looks after
 * that. Taking the callbacks empties their record, so tests take them once before an action whose
 * callbacks they compare exactly.
 */
#include <gmock/gmock.h>

#include "platform/math/rotation.h"
#include "platform/media/image.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "tests/support/console/console_player.h"
#include "tests/support/near.h"
#include "tests/support/temp_folder.h"

namespace quorva {
namespace {

using namespace testing;
using test::Near;

/// Where the simulated user's head is, seen from the front camera, and vertices of its face, in the head's space.
constexpr Vec3 kHead(0, 0, 0.42f);
// Offsets from the head's origin: the tests turn them by the head's rotation and then add kHead.
// With the head straight, the forehead point is expected at (0, 0.085, 0.42 - 0.0278 = 0.3922).
constexpr Vec3 kForeheadTop(0, 0.085f, -0.0278f);  // 10
constexpr Vec3 kUpperLip(0, -0.034f, -0.0618f);    // 0
constexpr Vec3 kChin(0, -0.078f, -0.0527f);        // 199
// The distance from the head along kForward at which the bow tie is expected.
constexpr float kBodyDepth = 0.0481f;

int Count(const Image& image, auto fits) { return static_cast<int>(std::ranges::count_if(image.Pixels(), fits)); }
bool IsEarPink(Pixel p) { return p.r > 220 && p.g > 130 && p.g < 190 && p.b > 160 && p.b < 215; }
// The last condition keeps dark grey out: (50, 45, 38) is within the three bands, but 50 is not
// above 38 + 15 = 53.
bool IsMoustacheBrown(Pixel p) { return p.r < 90 && p.r > 35 && p.g < 60 && p.b < 40 && p.r > p.b + 15; }
// Overlaps with IsCloseRed, since (210, 50, 70) meets both, so the two cannot tell a tie from a
// close button in one picture.
bool IsTieRed(Pixel p) { return p.r > 170 && p.g < 80 && p.b > 60 && p.b < 130; }
bool IsWizardBlue(Pixel p) { return p.b > 120 && p.r < 80 && p.g < 90; }
bool IsCloseRed(Pixel p) { return p.r > 200 && p.g < 80 && p.b < 80; }
bool IsBubbleWhite(Pixel p) { return p.r > 245 && p.g > 245 && p.b > 245; }

/// The photo's pixels that fit.
int CountInPhoto(const std::string& path, auto fits) { return Count(DecodeImage(ReadFile(path)), fits); }

/// The bubble's white, in the lower half of the picture, clear of the hats.
int BubbleBelowTheFace(const Image& image) {
  // In a picture 640 high this covers rows 320 to 639; a match adds 1 to the sum.
  int count = 0;
  for (int y = image.Height() / 2; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) count += IsBubbleWhite(image.At(x, y));
  }
  return count;
}

/// The real player on the sample stickers, as a host drives it, on the front camera.
class SampleStickers : public Test {
 protected:
  explicit SampleStickers(const std::string& screen = "360x640")
      : host({"--screen", screen, "--data", data.Path().string()}) {
    // The wait ends the start-up, so a test may enter a node as its first statement.
    host.Call("UnityBaseStreamStart", "develop");
    host.Wait("OnBaseStreamComplete");
    // The host's tree holds each sticker as a sub node of the sticker content.
    host.Send({{"answer", "OnCheckNodeRelation"}, {"value", "y"}});
  }

  /// Enters the node, or, with `subNode`, sends it as the host sends a sub node of depth 5.
  void Select(const std::string& id, bool subNode = false) {
    // The id has to be one of the NodeDataset entries, because the search result is dereferenced
    // at once.
    const Json menu = Json::Parse(ReadTextFile(InstallationPath() / "samples/nodes.json"));
    Json node = *std::ranges::find_if(menu["NodeDataset"].AsArray(), [&](const Json& one) { return one["id"] == id; });
    if (subNode) node.Set("depth", 5);
    for (const auto& [call, answer] : {std::pair("ContentQELDownload", "OnQELDownloadSuccess"),
                                       {"ContentNodeSelect", "OnContentEnterStreamComplete"},
                                       {"ContentNodeEventSelect", "OnNodeEventSuccess"}}) {
      // The same node goes out three times, and each call waits for its answer before the next is
      // made. A changed order would leave the wait looking for an answer to a call not yet sent.
      host.Call(call, node.Dump());
      host.Wait(answer);
    }
    // The last answer says that the event was accepted; these frames let the scene settle before
    // the test looks at it.
    host.Step(6);
  }

  /// A tap, or a drag through the points, in pixels from the bottom left.
  void Touch(const std::vector<Vec2>& path) {
    for (const Vec2& point : path) {
      // Doubled braces are literal ones for fmt, so (360, 640) becomes [{"id": 0, "x": 360, "y":
      // 640}]. The constant id makes the points one finger's path.
      host.Send({{"touch", Json::Parse(fmt::format(R"([{{"id": 0, "x": {}, "y": {}}}])", point.x, point.y))}});
      host.Step(2);
    }
    // An empty list lifts the finger. Without it the next Touch would continue this drag instead
    // of starting a new one.
    host.Send({{"touch", Json::Array()}});
    host.Step(3);
  }
  // Measured from the middle of the screen, unlike touch points: at 1280 high, a height of -512 is
  // the touch point y = 640 - 512 = 128.
  float StickerHeight() { return Position("TextSticker(Clone)").y; }

  void Phone(const std::string& json) {
    host.Send({{"device", Json::Parse(json)}});
    host.Step(4);
  }

  // Gives the first object with exactly this name that is active. A hidden object and a removed
  // one both come back empty, so a false result does not tell which of the two happened.
  std::optional<Json> Find(const std::string& name) {
    for (const Json& object : host.Inspect(name)) {
      if (object["name"] == name && object["active"].AsBool()) return object;
    }
    return std::nullopt;
  }
  Vec3 Read(const std::string& name, std::string_view key) {
    const std::optional<Json> object = Find(name);
    // Checked before the optional is opened, so a missing object is reported by its name.
    if (!object) Fail("there is no active object \"{}\"", name);
    const Json::Array xyz = (*object)[key].AsArray();
    return {xyz[0].AsFloat(), xyz[1].AsFloat(), xyz[2].AsFloat()};
  }
  Vec3 Position(const std::string& name) { return Read(name, "position"); }
  // As a quaternion it can be compared by the angle between two rotations; separate Euler angles
  // would differ between 359.9 and 0 though the poses nearly agree.
  Quat Rotation(const std::string& name) { return Euler(Read(name, "eulerAngles")); }

  /// Which hat is on the head.
  std::string Hat() {
    for (const char* hat : {"Crown(Clone)", "ChefHat(Clone)", "PirateHat(Clone)", "WizardHat(Clone)"}) {
      if (Find(hat)) return hat;
    }
    return "none";
  }

  // Takes the whole record and drops the other callbacks, so a second call sees just what came
  // after this one.
  std::vector<std::string> Cancels() {
    std::vector<std::string> cancels;
    for (const std::string& callback : host.TakeCallbacks()) {
      if (callback.starts_with("OnToggleNodeCancel")) cancels.push_back(callback);
    }
    return cancels;
  }

  // Declared before the player because members are built in this order: the player's options need
  // the folder's path. Destruction runs the other way, so the player ends before its folder does.
  test::TempFolder data;
  test::ConsolePlayer host;
};

TEST_F(SampleStickers, EachStickerSitsWhereItsCodesSayFollowsTheHeadAndReplacesTheLast) {
  Select("stickers");
  EXPECT_THAT(Position("Ears"), Near(kHead + kForeheadTop, 0.001f));
  EXPECT_GT(Count(host.Screenshot(), IsEarPink), 800);
  Phone(R"({"face": {"rotation": [0, 20, 0]}})");
  // The offset must turn with the head. At 20 degrees its depth of 0.0278 moves it sideways by
  // 0.0278 * sin 20 = 0.0095, far over the 0.001 tolerance, so an offset left unturned would fail.
  EXPECT_THAT(Position("Ears"), Near(kHead + Euler(0, 20, 0) * kForeheadTop, 0.001f));
  EXPECT_NEAR(Angle(Rotation("Ears"), Euler(0, 20, 0)), 0, 0.5f);
  // Straight again, because the positions expected below add the offsets without a rotation.
  Phone(R"({"face": {"rotation": [0, 0, 0]}})");

  // Emptied here so that the check after the beard covers both changes of sticker: replacing one
  // must not report a cancel.
  host.TakeCallbacks();
  Select("sticker-moustache", true);
  EXPECT_FALSE(Find("Ears")) << "a second sticker replaces the first";
  EXPECT_THAT(Position("Moustache"), Near(kHead + kUpperLip, 0.001f));
  const Image moustache = host.Screenshot();
  EXPECT_GT(Count(moustache, IsMoustacheBrown), 500);
  EXPECT_LT(Count(moustache, IsEarPink), 100) << "no ears; the lips are pinkish";

  Select("sticker-beard", true);
  EXPECT_THAT(Position("BeardPiece"), Near(kHead + kChin, 0.001f));
  EXPECT_THAT(Cancels(), IsEmpty());

  Select("sticker-beard", true);
  EXPECT_FALSE(Find("BeardPiece"));
  EXPECT_THAT(Cancels(), ElementsAre("OnToggleNodeCancel(sticker-beard)")) << "the shown one, picked again, goes";
  EXPECT_THAT(host.Errors(), IsEmpty());
}

TEST_F(SampleStickers, TheBowTieTurnsWithTheHeadOnlyNearStraightAhead) {
  Select("stickers");
  Select("sticker-bow-tie", true);
  EXPECT_THAT(Position("BowTie"), Near(kHead + kForward * kBodyDepth, 0.001f));
  EXPECT_GT(Count(host.Screenshot(), IsTieRed), 800);
  Phone(R"({"face": {"rotation": [0, 10, 0]}})");
  EXPECT_NEAR(Angle(Rotation("Yaw"), Euler(0, 10, 0)), 0, 0.5f);
  Phone(R"({"face": {"rotation": [0, 30, 0]}})");
  // Following to 30 would be 20 degrees off and springing back to 0 would be 10 off, so the 0.5
  // tolerance rules out both.
  EXPECT_NEAR(Angle(Rotation("Yaw"), Euler(0, 10, 0)), 0, 0.5f) << "turned on to 30, it stays where it was";
  EXPECT_THAT(host.Errors(), IsEmpty());
}

TEST_F(SampleStickers, StickersGoWithTheFaceHoldWithoutTrackingAndAreRemovedTogether) {
  Select("stickers");
  // Measured, not computed, so the later checks compare the ears with their own first place.
  const Vec3 ears = Position("Ears");
  Phone(R"({"face": {"present": false}})");
  EXPECT_FALSE(Find("Ears"));
  EXPECT_EQ(Count(host.Screenshot(), IsEarPink), 0);
  Phone(R"({"face": {"present": true}})");
  EXPECT_THAT(Position("Ears"), Near(ears, 0.001f));
  // The head moves by 0.05 in the same message that stops the tracking, so the ears must not take
  // up the new position until tracking is back.
  Phone(R"({"service": {"tracking": false}, "face": {"position": [0.05, 0, 0.42]}})");
  EXPECT_THAT(Position("Ears"), Near(ears, 0.001f)) << "the last pose";
  Phone(R"({"service": {"tracking": true}})");
  EXPECT_THAT(Position("Ears"), Near(ears + Vec3(0.05f, 0, 0), 0.001f));

  host.Call("ContentARObjectDestroy");
  host.Step(4);
  EXPECT_FALSE(Find("Ears"));
  // Picked without entering the "stickers" node again: the removal clears what is shown but leaves
  // the content running.
  Select("sticker-moustache", true);
  EXPECT_TRUE(Find("Moustache")) << "each can be picked again";
  EXPECT_THAT(host.Errors(), IsEmpty());
}

TEST_F(SampleStickers, ABrokenStickerIsLoggedAndTheNextOneEntersNormally) {
  Select("stickers");
  // Select still waits for its three answers here, so the host is told of success as usual and the
  // failure shows in the log.
  Select("sticker-broken", true);
  // ElementsAre also demands that this is the one error logged.
  EXPECT_THAT(host.Errors(), ElementsAre(HasSubstr("is not a StickerProperty")));
  EXPECT_TRUE(Find("Ears")) << "nothing half-made replaces what is shown";
  Select("sticker-moustache", true);
  EXPECT_TRUE(Find("Moustache"));
  EXPECT_FALSE(Find("Ears"));
}

/// At the canvas's own size, where a screen point and a local offset are of one scale.
class SampleTextSticker : public SampleStickers {
 protected:
  // Touch points in these tests rely on this size: (360, 640) is the middle of the screen.
  SampleTextSticker() : SampleStickers("720x1280") {}
};

TEST_F(SampleTextSticker, TakesTheHostsTextAndStaysInsideTheMargins) {
  Select("stickers");
  // Drops what entering the node called back, since the next check lists the callbacks exactly.
  host.TakeCallbacks();
  Touch({{650, 640}});  // The "T" button, at the right edge.
  EXPECT_THAT(host.TakeCallbacks(), ElementsAre("OnEditTextInput(null)")) << "without a text";
  host.Call("SetEditTextInput", "안녕하세요 반가워요 친구들");
  host.Step(6);
  // The new label sits in the middle, so this tap hits it. Five letters, a space and four letters
  // make ten characters; the break goes in before the second space, which stays at the start of
  // the next line.
  Touch({{360, 640}});
  EXPECT_THAT(host.TakeCallbacks(), ElementsAre("OnEditTextInput(안녕하세요 반가워요\n 친구들)"))
      << "a tap reopens the editor on its text, broken after the tenth character";
  const Image shown = host.Screenshot();
  EXPECT_GT(Count(shown, IsCloseRed), 1200);

  // Dragged down, it stops at the margin, which the bottom bar raises in the full screen mode.
  host.Call("SetSquareScreen");
  host.Step(3);
  // Ends at the screen's lower edge, which would be a height of -640, so it is the margin and not
  // the finger that decides where the label stops.
  Touch({{360, 640}, {360, 560}, {360, 400}, {360, 200}, {360, 0}});
  const float squareBottom = StickerHeight();
  host.Call("SetFullScreen");
  host.Step(3);
  const float fullBottom = StickerHeight();
  EXPECT_NEAR(squareBottom, -512, 1) << "80% of the half height of the 1280 high view";
  EXPECT_GT(fullBottom, squareBottom + 100) << "moved up onto the higher margin";
  // Adding 640 turns the height back into a touch point, so the drag begins on the label. It goes
  // up and down again, to show that the higher margin also holds against a finger.
  Touch({{360, fullBottom + 640}, {360, 400}, {360, 200}, {360, 0}});
  EXPECT_NEAR(StickerHeight(), fullBottom, 1);
  host.Call("SetSquareScreen");
  host.Step(3);
  EXPECT_NEAR(StickerHeight(), fullBottom, 1) << "a lower margin leaves it where it is";

  // The photo shows the text without its buttons, which then come back.
  host.Call("PhotoCapture");
  // The callback's first argument is the path of the written photo.
  const std::string path = host.Wait("OnEndPhotoCapture").at(0).AsString();
  EXPECT_LT(CountInPhoto(path, IsCloseRed), 20);
  EXPECT_GT(CountInPhoto(path, [](Pixel p) { return p.r > 245 && p.g > 245 && p.b > 245; }), 20000) << "the label";
  host.Step(3);
  EXPECT_GT(Count(host.Screenshot(), IsCloseRed), 1200);
  EXPECT_THAT(host.Errors(), IsEmpty());
}

TEST_F(SampleStickers, ThePreviousLivesTakeTurnsWithBubblesInTheHostsLanguage) {
  // Set before the node is entered, so the first bubble already gets this answer.
  host.Send({{"answer", "OnGetSystemLanguage"}, {"value", "kr"}});
  Select("previous-life");
  // With the 6 frames that end Select these make 9, one turn, so the first hat is up when the loop
  // first looks.
  host.Step(3);
  std::vector<std::string> hats;
  // Five looks at four hats, so the last one shows the cycle starting over.
  for (int step = 0; step < 5; ++step) {
    hats.push_back(Hat());
    host.Step(9);  // One turn: 0.25 s, counted in whole frames.
  }
  EXPECT_THAT(hats,
              ElementsAre("Crown(Clone)", "ChefHat(Clone)", "PirateHat(Clone)", "WizardHat(Clone)", "Crown(Clone)"));
  EXPECT_TRUE(Find("DialogueImage"));
  const Image korean = host.Screenshot();
  host.Send({{"answer", "OnGetSystemLanguage"}, {"value", "en"}});
  // The loop's last step moved on from the crown to the chef's hat; 36 frames are four turns of 9,
  // once round all four hats and back to it.
  host.Step(36);
  EXPECT_EQ(Hat(), "ChefHat(Clone)") << "four turns later";
  const Image english = host.Screenshot();
  EXPECT_GT(BubbleBelowTheFace(english), 8000);
  EXPECT_NE(BubbleBelowTheFace(korean), 0);

  // A photo freezes one hat and its bubble, both in the picture; the turns go on after it.
  host.Call("PhotoCapture");
  const std::string path = host.Wait("OnEndPhotoCapture").at(0).AsString();
  const std::string frozen = Hat();
  const Image photo = DecodeImage(ReadFile(path));
  EXPECT_GT(BubbleBelowTheFace(photo), 20000) << "the bubble, at twice the screen's size";
  EXPECT_EQ(frozen, "ChefHat(Clone)");
  // Pixels counted as bubble pass this looser limit too, so the surplus of 20000 has to be other
  // light pixels.
  EXPECT_GT(Count(photo, [](Pixel p) { return p.r > 200 && p.g > 200 && p.b > 200; }),
            BubbleBelowTheFace(photo) + 20000)
      << "and the white hat above it";
  // More than one turn of 9 frames, and far fewer than the 36 that would bring the same hat round
  // again.
  host.Step(12);
  EXPECT_NE(Hat(), frozen);

  // A lost face stops the turns: after its return the same hat shows until its time is up.
  const std::string beforeLoss = Hat();
  Phone(R"({"face": {"present": false}})");
  // Longer than three turns, so a clock that kept running would have moved on to another hat.
  host.Step(30);
  EXPECT_EQ(Hat(), "none");
  // Sent directly, because Phone would step four frames that the loop below has to count.
  host.Send({{"device", Json::Parse(R"({"face": {"present": true}})")}});
  int framesToNext = 0;
  // Counts the frames after the first in which the old hat still shows; the limit of 20 ends the
  // loop if it never changes.
  for (host.Step(1); Hat() == beforeLoss && framesToNext < 20; host.Step(1)) ++framesToNext;
  EXPECT_LT(framesToNext, 9) << "the clock did not run while the face was gone";
  EXPECT_THAT(host.Errors(), IsEmpty());
}

TEST_F(SampleStickers, OneLifeAloneEndsTheRoulette) {
  host.Send({{"answer", "OnGetSystemLanguage"}, {"value", "en"}});
  Select("previous-life");
  host.Step(20);
  host.TakeCallbacks();
  // The wizard is already among the cycling lives, so picking it first reports a cancel, and then
  // it is shown by itself.
  Select("previous-life-wizard", true);
  EXPECT_THAT(Cancels(), ElementsAre("OnToggleNodeCancel(previous-life-wizard)"));
  // Over three turns' worth of frames, in which a roulette still running would have changed the
  // hat.
  host.Step(30);
  EXPECT_EQ(Hat(), "WizardHat(Clone)");
  const Image alone = host.Screenshot();
  EXPECT_GT(Count(alone, IsWizardBlue), 800);
  EXPECT_FALSE(Find("DialogueImage"));

  Select("previous-life-broken", true);
  EXPECT_THAT(host.Errors(), ElementsAre(HasSubstr("PropertyData Convert Fail")));
}

}  // namespace
}  // namespace quorva
