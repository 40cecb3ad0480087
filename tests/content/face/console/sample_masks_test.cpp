/*
 * Plays the party and cat masks through a console player and judges them from outside: by the
 * places the player reports for its objects and by counts of coloured pixels in its screenshots.
 * The fixture waits for the base stream, Select then walks a menu node through download, entry and
 * event, and Face changes the simulated face. Expected places are the head's position plus a
 * vertex offset, rotated first where the head is turned. Select waits for each answer before it
 * sends the next call, so its steps can't overtake one another.
 */
#include <gmock/gmock.h>

#include "platform/math/rotation.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "tests/support/console/console_player.h"
#include "tests/support/near.h"

namespace quorva {
namespace {

using namespace testing;
using test::Near;

/// Where the simulated user's head is, seen from the front camera, and vertices of its face, in the head's space.
constexpr Vec3 kHead(0, 0, 0.42f);
// The offsets are measured from the head's centre, and the number behind each is its vertex in the
// face mesh. Minus z points from the head to the camera: the nose tip stands at 0.42 - 0.0771 =
// 0.3429.
constexpr Vec3 kForeheadTop(0, 0.085f, -0.0278f);         // 10
constexpr Vec3 kBetweenEyes(0, 0.024f, -0.0589f);         // 6
constexpr Vec3 kNoseTip(0, -0.01f, -0.0771f);             // 4
constexpr Vec3 kForeheadRight(-0.03f, 0.063f, -0.0347f);  // 69
constexpr float kBodyDepth = 0.0481f;

int CountPixels(const Image& image, auto fits) { return static_cast<int>(std::ranges::count_if(image.Pixels(), fits)); }
/// Rows counted from the top of the picture.
int CountInRows(const Image& image, int from, int to, auto fits) {
  int count = 0;
  // The row "from" is included and "to" is not, so bands that share a border never count a row
  // twice: a quarter of 640 rows splits them into 0 to 159 and 160 to 639.
  for (int y = from; y < to; ++y) {
    for (int x = 0; x < image.Width(); ++x) count += fits(image.At(x, y));
  }
  return count;
}
bool IsRed(Pixel p) { return p.r > 180 && p.g < 110 && p.b < 120; }
/// The hat's red stripes, below the bunting's red flags.
int HatPixels(const Image& image) { return CountInRows(image, image.Height() / 4, image.Height(), IsRed); }
bool IsPolkaBlue(Pixel p) { return p.b > 150 && p.r < 90 && p.g < 130; }
bool IsButterflyViolet(Pixel p) { return p.r > 90 && p.b > 150 && p.g < 110; }
bool IsSunYellow(Pixel p) { return p.r > 230 && p.g > 170 && p.b < 90; }

/// The real player, on the sample masks, as a host drives it, on the front camera.
class SampleMasks : public Test {
 protected:
  SampleMasks() {
    host.Call("UnityBaseStreamStart", "develop");
    host.Wait("OnBaseStreamComplete");
  }

  void Select(const std::string& id) {
    const Json menu = Json::Parse(ReadTextFile(InstallationPath() / "samples/nodes.json"));
    const Json node =
        *std::ranges::find_if(menu["NodeDataset"].AsArray(), [&](const Json& one) { return one["id"] == id; });
    // The three calls depend on their order, and each gets the whole node. Waiting for one answer
    // before the next call keeps the node from being selected before its download has succeeded.
    for (const auto& [call, answer] : {std::pair("ContentQELDownload", "OnQELDownloadSuccess"),
                                       {"ContentNodeSelect", "OnContentEnterStreamComplete"},
                                       {"ContentNodeEventSelect", "OnNodeEventSuccess"}}) {
      host.Call(call, node.Dump());
      host.Wait(answer);
    }
    host.Step(6);
  }

  void Face(const std::string& json) {
    host.Send({{"device", Json::Parse(R"({"face": )" + json + "}")}});
    host.Step(4);
  }

  // Of what Inspect returns, only an exact name counts, and the first match is taken. A hidden
  // object is still found, so an empty result means that the object is gone and not just switched
  // off.
  std::optional<Json> Find(const std::string& name) {
    for (const Json& object : host.Inspect(name)) {
      if (object["name"] == name) return object;
    }
    return std::nullopt;
  }
  Vec3 Read(const std::string& name, std::string_view key) {
    const std::optional<Json> object = Find(name);
    if (!object) Fail("there is no object \"{}\"", name);
    const Json::Array xyz = (*object)[key].AsArray();
    return {xyz[0].AsFloat(), xyz[1].AsFloat(), xyz[2].AsFloat()};
  }
  Vec3 Position(const std::string& name) { return Read(name, "position"); }
  Quat Rotation(const std::string& name) { return Euler(Read(name, "eulerAngles")); }
  bool IsActive(const std::string& name) { return Find(name).value()["active"].AsBool(); }

  int Activations() {
    // Taking the callbacks also uses them up, so each call counts the activations since the one
    // before: three selections give 2, 2 and 2, not 2, 4 and 6.
    int count = 0;
    for (const std::string& callback : host.TakeCallbacks()) count += callback.starts_with("OnContentActivate");
    return count;
  }

  test::ConsolePlayer host{{"--screen", "360x640"}};
};

TEST_F(SampleMasks, ThePartyMaskSitsOnTheFaceAndTurnsWithIt) {
  Select("party");
  EXPECT_THAT(Position("FaceAttachment"), Near(kHead, 0.001f));
  EXPECT_THAT(Position("Hat"), Near(kHead + kForeheadTop, 0.001f));
  EXPECT_THAT(Position("Glasses"), Near(kHead + kBetweenEyes, 0.001f));
  EXPECT_THAT(Position("BowTie"), Near(kHead + kForward * kBodyDepth, 0.001f));
  EXPECT_THAT(Position("FacePaint"), Near(kHead, 0.001f));

  const Image straight = host.Screenshot();
  EXPECT_GT(HatPixels(straight), 1500);
  EXPECT_GT(CountPixels(straight, IsPolkaBlue), 1500);
  EXPECT_GT(CountPixels(straight, IsButterflyViolet), 300);
  // The bunting hangs along the top, the sun stands at the right; the face objects are in front of both.
  EXPECT_GT(CountInRows(straight, 0, straight.Height() / 6, [](Pixel p) { return p.b > 180 && p.r < 90; }), 300);
  const auto isFlagGreen = [](Pixel p) { return p.g > 160 && p.r < 110 && p.b < 140; };
  EXPECT_GT(CountInRows(straight, 0, straight.Height() / 6, isFlagGreen), 300);
  // The green flags show that the bunting stays at the top: more than 300 pixels in rows 0 to 105
  // of 640, fewer than 20 from row 160 down.
  EXPECT_LT(CountInRows(straight, straight.Height() / 4, straight.Height(), isFlagGreen), 20);
  EXPECT_GT(CountPixels(straight, IsSunYellow), 500);

  Face(R"({"rotation": [0, 30, 0]})");
  const Quat turned = Euler(0, 30, 0);
  // The offset turns about the head's centre: with 30 degrees the forehead's z of -0.0278 becomes
  // 0.0139 sideways and -0.0241 in depth, while its height stays 0.085.
  EXPECT_THAT(Position("Hat"), Near(kHead + turned * kForeheadTop, 0.001f));
  EXPECT_THAT(Position("Glasses"), Near(kHead + turned * kBetweenEyes, 0.001f));
  EXPECT_NEAR(Angle(Rotation("Hat"), turned), 0, 0.5f);
  EXPECT_NEAR(Angle(Rotation("FacePaint"), turned), 0, 0.5f);
  EXPECT_NEAR(Angle(Rotation("BowTie"), Euler(0, 15, 0)), 0, 0.5f) << "the body turns by 15 degrees at most";

  Face(R"({"rotation": [0, 0, -10]})");
  const Vec3 rolled = Position("BowTie");
  // A roll swings the bow tie sideways. The first check fixes the shift's length near 0.01, the
  // second its direction, with more than 0.009 of it against the tie's own right.
  EXPECT_NEAR(Distance(rolled, kHead + kForward * kBodyDepth), 0.01f, 0.0005f);
  EXPECT_LT(Dot(rolled - kHead, Rotation("BowTie") * kRight), -0.009f);

  Face(R"({"present": false})");
  EXPECT_FALSE(IsActive("FaceAttachment"));
  EXPECT_EQ(HatPixels(host.Screenshot()), 0);
  // The rotation goes back to zero together with the presence, because the last one sent was a
  // roll of -10 and the hat is next expected in its straight place.
  Face(R"({"present": true, "rotation": [0, 0, 0]})");
  EXPECT_TRUE(IsActive("FaceAttachment"));
  EXPECT_THAT(Position("Hat"), Near(kHead + kForeheadTop, 0.001f));
  EXPECT_THAT(host.Errors(), IsEmpty());
}

TEST_F(SampleMasks, EachMaskNodeReplacesTheLastAndIsAnnounced) {
  Select("party");
  EXPECT_EQ(Activations(), 2) << "one for the new mask, one for the start";
  const int withHat = HatPixels(host.Screenshot());
  Select("cat");
  EXPECT_EQ(Activations(), 2);
  EXPECT_FALSE(Find("PartyMask(Clone)"));
  EXPECT_THAT(Position("EarRight"), Near(kHead + kForeheadRight, 0.001f));
  EXPECT_THAT(Position("Nose"), Near(kHead + kNoseTip, 0.001f));
  const Image cat = host.Screenshot();
  EXPECT_LT(HatPixels(cat), withHat - 1500) << "no hat; the lips are red too";
  EXPECT_GT(CountPixels(cat, [](Pixel p) { return p.r > 220 && p.g < 160 && p.g > 80 && p.b > 130; }), 100)
      << "the pink nose";

  Select("party");
  EXPECT_EQ(Activations(), 2);
  EXPECT_FALSE(Find("CatMask(Clone)"));
  EXPECT_TRUE(IsActive("PartyMask(Clone)"));
  EXPECT_GT(HatPixels(host.Screenshot()), 1500);
  EXPECT_THAT(host.Errors(), IsEmpty());
}

TEST_F(SampleMasks, TheCrossVendorBackEndPlacesTheSameObjectsAndAppliesTheOffsets) {
  Select("party-xr");
  EXPECT_THAT(Position("Hat"), Near(kHead + kForeheadTop, 0.001f));
  EXPECT_THAT(Position("Glasses"), Near(kHead + kBetweenEyes, 0.001f));
  EXPECT_GT(HatPixels(host.Screenshot()), 1500) << "the view shows the face and its objects";

  Select("cat-xr");
  // This node adds 0.01 upwards to each vertex, which party-xr doesn't: there the hat sits on the
  // bare vertex.
  EXPECT_THAT(Position("EarRight"), Near(kHead + kForeheadRight + Vec3(0, 0.01f, 0), 0.001f));
  EXPECT_THAT(Position("Nose"), Near(kHead + kNoseTip + Vec3(0, 0.01f, 0), 0.001f));
  EXPECT_TRUE(Find("KeyLight").value()["path"].AsString().find("ARCamera") != std::string::npos)
      << "the light follows the camera while the cross-vendor back end lives";

  host.Call("ContentUnload", "n");
  host.Wait("OnContentOutStreamComplete");
  host.Step(3);
  EXPECT_FALSE(Find("Bunting")) << "the screen pictures go with their content";
  EXPECT_THAT(host.Errors(), IsEmpty());
}

TEST_F(SampleMasks, TheScreenPicturesGoWithTheirContentAlsoWhenTheCameraStays) {
  // "y" and "n" set the default session up anew, with a new camera; any other flag keeps the camera that the
  // pictures hang under.
  for (const char* flag : {"", "Y"}) {
    Select("party");
    // Asserted first, since the checks for absence below would also pass if the pictures had never
    // been made.
    ASSERT_TRUE(Find("Bunting"));
    ASSERT_TRUE(Find("Sun"));
    host.Call("ContentUnload", flag);
    host.Wait("OnContentOutStreamComplete");
    host.Step(3);
    EXPECT_FALSE(Find("Bunting")) << "flag \"" << flag << "\"";
    EXPECT_FALSE(Find("Sun")) << "flag \"" << flag << "\"";
    EXPECT_LT(CountPixels(host.Screenshot(), IsSunYellow), 20) << "flag \"" << flag << "\"";
  }
  EXPECT_THAT(host.Errors(), IsEmpty());
}

}  // namespace
}  // namespace quorva
