/*
 * Runs whole pieces of content through the console player and judges them by the messages sent
 * back, the objects in the scene and the colours in screenshots. A test enters a node, waits for
 * its messages, waits until the performer hangs under the floor's anchor, and lets some time pass
 * before it looks. Playback is proved by comparing two pictures taken half a second apart. The
 * order of the waits matters, because each later call builds on a stage that the awaited message
 * reports as done.
 */
#include <gmock/gmock.h>

#include "platform/media/image.h"
#include "platform/media/sound.h"
#include "platform/media/video_reader.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "tests/support/console/console_player.h"
#include "tests/support/near.h"

namespace quorva {
namespace {

using namespace testing;
using test::Near;

// Steps that make up one second. Fractions are whole-number divisions, so kSecond / 4 is 7 steps,
// slightly less than a quarter second.
constexpr int kSecond = 30;

int CountPixels(const Image& image, auto fits) { return static_cast<int>(std::ranges::count_if(image.Pixels(), fits)); }

/// The two podiums' tops; nothing else in the room is as pink or as teal.
int RosePixels(const Image& image) {
  return CountPixels(image, [](Pixel p) { return p.r > 200 && p.g > 80 && p.g < 140 && p.b > 120 && p.b < 180; });
}
// Green must also exceed blue: (60, 180, 160) counts, while (60, 160, 180) leans to blue and does
// not.
int TealPixels(const Image& image) {
  return CountPixels(image, [](Pixel p) { return p.r < 90 && p.g > 140 && p.b > 130 && p.g > p.b; });
}
/// The performer's shirt, through the hologram's tint.
int ShirtPixels(const Image& image) {
  // Red and green must be bright while blue stays under 150, which keeps white and light grey out
  // of the count.
  return CountPixels(image, [](Pixel p) { return p.r > 170 && p.g > 190 && p.b < 150 && p.b + 40 < p.g; });
}
// Counts the pixels whose three channel differences add up to more than 40. A change of 13 in each
// channel gives 39 and is ignored as noise, 14 in each gives 42 and counts. Both images must have
// the same size, as b is read at the indices of a.
int DifferentPixels(const Image& a, const Image& b) {
  int count = 0;
  for (std::size_t i = 0; i < a.Pixels().size(); ++i) {
    const Pixel p = a.Pixels()[i], q = b.Pixels()[i];
    if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 40) ++count;
  }
  return count;
}

// Builds the value for a "device" message, with the pose nested under "camera".
Json Camera(Vec3 position, Vec3 rotation) {
  return Json::Object({{"camera", Json::Object({{"position", Json::Array{position.x, position.y, position.z}},
                                                {"rotation", Json::Array{rotation.x, rotation.y, rotation.z}}})}});
}

/// The real player, on the sample dancer's packages, as a host drives it.
class SampleDancer : public Test {
 protected:
  SampleDancer() {
    // The language answer is handed over before the stream starts, so that it is ready when the
    // start asks for it.
    host.Send({{"answer", "OnGetSystemLanguage"}, {"value", "en"}});
    host.Call("UnityBaseStreamStart", "develop");
    host.Wait("OnBaseStreamComplete");
  }

  // Looks the node up in the samples' own menu file. The id must exist there, because the search
  // result is dereferenced without a check.
  static Json Node(const std::string& id) {
    const Json menu = Json::Parse(ReadTextFile(InstallationPath() / "samples/nodes.json"));
    return *std::ranges::find_if(menu["NodeDataset"].AsArray(), [&](const Json& one) { return one["id"] == id; });
  }

  /// Downloads and enters the node's content, and selects its event.
  void Enter(const std::string& id) {
    const std::string node = Node(id).Dump();
    // A node with an empty qelList has nothing to download, so the download and the wait for its
    // success are both skipped.
    if (!Node(id)["qelList"].AsArray().empty()) {
      host.Call("ContentQELDownload", node);
      host.Wait("OnQELDownloadSuccess");
    }
    host.Call("ContentNodeSelect", node);
    host.Wait("OnContentEnterStreamComplete");
    // Returns without waiting for the event's result, so each test can wait for the messages that
    // its node is expected to send.
    host.Call("ContentNodeEventSelect", node);
  }

  /// A node under the content that runs.
  void SelectSubNode(const std::string& id) {
    // There is no ContentNodeSelect here: the running content stays entered, and only its event
    // changes.
    const std::string node = Node(id).Dump();
    host.Call("ContentQELDownload", node);
    host.Wait("OnQELDownloadSuccess");
    host.Call("ContentNodeEventSelect", node);
  }

  // Inspect can return objects with other names too, so only exact matches are kept.
  Json::Array Named(const std::string& name) {
    Json::Array found;
    for (const Json& object : host.Inspect(name)) {
      if (object["name"] == name) found.push_back(object);
    }
    return found;
  }
  Json Find(const std::string& name) {
    const Json::Array found = Named(name);
    if (found.empty()) Fail("there is no object \"{}\"", name);
    return found.front();
  }
  Vec3 Read(const Json& object, std::string_view key) {
    const Json::Array xyz = object[key].AsArray();
    return {xyz[0].AsFloat(), xyz[1].AsFloat(), xyz[2].AsFloat()};
  }
  /// Steps until the plane spawner has put the object on the floor's anchor.
  Json WaitPlaced(const std::string& name) {
    // Looks up to 40 times, 7 steps apart, which gives the placement 280 steps or a little over
    // nine seconds.
    for (int i = 0; i < 40; ++i) {
      const Json::Array found = Named(name);
      // Existing is not enough: the object's path must run through the anchor. Only the first
      // object of that name is looked at.
      if (!found.empty() && found.front()["path"].AsString().find("/Anchor/") != std::string::npos) {
        return found.front();
      }
      host.Step(kSecond / 4);
    }
    // Fail has to leave the function, as no value is returned after it.
    Fail("\"{}\" was not placed on the anchor", name);
  }
  // Takes whatever Inspect returns for the piece, without the exact match that Named makes; one
  // active object is enough.
  bool HasActive(const std::string& piece) {
    return std::ranges::any_of(host.Inspect(piece), [](const Json& object) { return object["active"].AsBool(); });
  }

  // Saves the screenshot as a picture for people to look at, for example dancer_wave_1.png, and
  // returns it for the pixel counts.
  Image Keep(const std::string& name) {
    const Image screen = host.Screenshot();
    WriteFile(std::filesystem::path(PICTURE_FOLDER) / ("dancer_" + name + ".png"), EncodePng(screen));
    return screen;
  }

  /// The phone stands back from the anchor and looks at the whole performer.
  void StandBack() { host.Send({{"device", Camera({0, 1.3f, -1.4f}, {18, 0, 0})}}); }

  // The pixel thresholds in the tests are absolute counts, so another screen size would call for
  // other numbers.
  test::ConsolePlayer host{{"--screen", "360x640"}};
};

TEST_F(SampleDancer, TheLocalNodePlacesTheWaveOnItsPodiumWithHeartsTheBallAndTurningLights) {
  StandBack();
  Enter("dancer");
  host.Wait("OnSpawnSuccess");
  host.Wait("OnNodeEventSuccess");
  WaitPlaced("4DP_Performer");
  host.Step(2 * kSecond);
  EXPECT_THAT(Read(Find("4DP_Performer"), "scale"), Near(Vec3(0.001f), 1e-5f)) << "it lands at its capture's scale";
  EXPECT_THAT(Find("Stage(Clone)")["path"].AsString(), HasSubstr("4DP_Performer/Stage(Clone)"));
  EXPECT_THAT(Find("SyncBall(Clone)")["path"].AsString(), HasSubstr("4DP_Performer/FBXParent/SyncBall(Clone)"));

  const Image first = Keep("wave_1");
  host.Step(kSecond / 2);
  const Image second = Keep("wave_2");
  EXPECT_GT(RosePixels(first), 600) << "the rose podium";
  // The wave's stripes run over the shirt: with its pose and their phase, 490 to 600 of its pixels show its colour.
  EXPECT_GT(ShirtPixels(first), 400) << "the performer";
  EXPECT_GT(DifferentPixels(first, second), 300) << "another pose half a second later";

  // The stage animation turns the ring of lights.
  const Vec3 lights = Read(Find("Lights"), "eulerAngles");
  // Ten steps must turn the ring by more than 5 degrees, so anything slower than about 15 degrees
  // a second fails.
  host.Step(kSecond / 3);
  EXPECT_GT(glm::length(Read(Find("Lights"), "eulerAngles") - lights), 5.0f);
  // Hearts rise while it waves: one of the sequence's effects is on within each of its moments.
  bool hearts = false;
  // The effects come and go, so one look could miss them. Six looks half a second apart cover 2.5
  // seconds, and the loop ends at the first hit.
  for (int i = 0; i < 6 && !hearts; ++i) {
    hearts = HasActive("Hearts");
    host.Step(kSecond / 2);
  }
  EXPECT_TRUE(hearts);
  EXPECT_THAT(host.Errors(), Each(Not(HasSubstr("Quorva4D"))));
}

TEST_F(SampleDancer, ARecordingShowsTheWaveSmoothlyAndCarriesTheMicrophone) {
  StandBack();
  Enter("dancer");
  host.Wait("OnNodeEventSuccess");
  WaitPlaced("4DP_Performer");
  host.Step(2 * kSecond);
  constexpr float kMicrophone = 0.02f;  // far below the tunes, which peak near a half
  // The microphone is set before the recording starts, so that the whole file carries its level.
  host.Send({{"device", Json::Object({{"microphone", Json::Object({{"volume", kMicrophone}})}})}});
  host.Call("StartRecording", "");
  host.Wait("OnEndStartRecording");
  host.Step(2 * kSecond);
  host.Call("StopRecording");
  const std::filesystem::path path = host.Wait("OnSuccessStopRecording").at(0).AsString();

  VideoReader video(ReadFile(path));
  EXPECT_NEAR(video.Duration(), 2, 0.1);
  std::vector<Image> frames;
  while (video.NextFrame()) frames.push_back(video.FrameImage());
  // Sixty steps were recorded, which leaves a slack of five frames. The test must stop here if
  // there are too few, because the maximum and the middle frame below need a filled list.
  ASSERT_GE(frames.size(), 55u);
  std::vector<int> shirt;
  for (const Image& frame : frames) shirt.push_back(ShirtPixels(frame));
  // The largest shirt sets the scale for the jumps: with 3000 pixels at most, neighbouring frames
  // must differ by less than 300.
  const int most = std::ranges::max(shirt);
  int still = 0;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    EXPECT_GT(shirt[i], 1000) << "the performer is in frame " << i;
    if (i == 0) continue;
    // The shirt grows and shrinks smoothly as the arm passes over it: a flicker or a hole would make it jump.
    EXPECT_LT(std::abs(shirt[i] - shirt[i - 1]), most / 10) << "frame " << i;
    // Fewer than 20 changed pixels between neighbours counts as a frozen frame.
    if (DifferentPixels(frames[i - 1], frames[i]) < 20) ++still;
  }
  EXPECT_EQ(still, 0) << "no frozen frames";
  WriteFile(std::filesystem::path(PICTURE_FOLDER) / "dancer_recorded.png", EncodePng(frames[frames.size() / 2]));

  const Sound sound = DecodeSound(ReadFile(path));
  float peak = 0;
  for (const float sample : sound.samples) peak = std::max(peak, std::abs(sample));
  EXPECT_GT(sound.Duration(), 1.8);
  // Allows 0.014 to 0.026. If the tunes were mixed in, the peak would be near 0.5 and fail.
  EXPECT_NEAR(peak, kMicrophone, 0.3f * kMicrophone) << "the microphone's tone, not the mix";
  std::filesystem::remove(path);
}

TEST_F(SampleDancer, TheDanceSubNodeFadesOutAndComesBackDancingOnTheOtherPodium) {
  StandBack();
  Enter("dancer");
  host.Wait("OnNodeEventSuccess");
  WaitPlaced("4DP_Performer");
  host.Step(2 * kSecond);
  // The dance is chosen while the wave still runs, so this covers the change between two takes and
  // not a fresh entry.
  SelectSubNode("dancer-dance");
  host.Wait("OnNodeEventSuccess");
  host.Step(3 * kSecond);

  // The rose stage waits, hidden and outside the performer; the teal one stands under it.
  const Json::Array stages = Named("Stage(Clone)");
  // Both stages must still exist, and the count below then shows that just one of them is active.
  ASSERT_EQ(stages.size(), 2u);
  const auto under = std::ranges::count_if(stages, [](const Json& s) { return s["active"].AsBool(); });
  EXPECT_EQ(under, 1);
  const Image dancing = Keep("dance");
  EXPECT_GT(TealPixels(dancing), 1000);
  EXPECT_LT(RosePixels(dancing), 200);
  EXPECT_EQ(Named("SyncBall(Clone)").size(), 1u) << "the ball of this take replaces the other";
  EXPECT_EQ(Named("4DP_Performer").size(), 1u);

  // Sparkles burst on the claps.
  bool sparkles = false;
  // The claps are short, so the scene is sampled up to 12 times, ten steps apart, and the moment
  // of the first hit is kept as a picture.
  for (int i = 0; i < 12 && !sparkles; ++i) {
    sparkles = HasActive("Sparkles");
    if (sparkles) Keep("clap");
    host.Step(kSecond / 3);
  }
  EXPECT_TRUE(sparkles);
}

TEST_F(SampleDancer, LeavingLeavesNoPerformerStageSequenceBallOrHouse) {
  // The second round shows that the content can be entered again after an unload and leaves just
  // as little behind.
  for (int round = 0; round < 2; ++round) {
    Enter("dancer");
    host.Wait("OnNodeEventSuccess");
    host.Step(kSecond);
    host.Call("ContentUnload", "n");
    host.Wait("OnContentDeactivate");
    host.Step(3);
    for (const char* left : {"4DP_Performer", "Stage", "Sequence", "FBXParent", "SyncBall", "House"}) {
      // Inspect is asked directly, without the exact match of Named, so anything it returns for
      // the piece counts as left over.
      EXPECT_THAT(host.Inspect(left), IsEmpty()) << left << " in round " << round;
    }
  }
}

TEST_F(SampleDancer, AVideoThatIsNoCaptureShowsNoPerformerAndTheNextContentEntersNormally) {
  StandBack();
  Enter("dancer-broken");
  // Even the broken video reports a spawn, so the failure has to be read from the errors and the
  // picture.
  host.Wait("OnSpawnSuccess");
  host.Step(3 * kSecond);
  EXPECT_THAT(host.Errors(), Contains(HasSubstr("VolumetricPlayer::Open Error: unable to OpenCapture()")));
  const Image broken = Keep("broken");
  host.Call("ContentUnload", "n");
  // The next content is entered only after the old one has finished going out.
  host.Wait("OnContentOutStreamComplete");

  StandBack();
  Enter("dancer");
  host.Wait("OnNodeEventSuccess");
  WaitPlaced("4DP_Performer");
  host.Step(2 * kSecond);
  EXPECT_LT(RosePixels(broken), 50) << "nor its stage";
  EXPECT_GT(RosePixels(Keep("after_broken")), 600);
}

TEST_F(SampleDancer, TheManagerContentStandsTheDancerAtItsRecordsSize) {
  StandBack();
  Enter("dancer-info");
  host.Wait("OnNodeEventSuccess");
  WaitPlaced("4DP_Performer");
  host.Step(2 * kSecond);
  // A fifth larger than the 0.001 of the plain node. The tolerance of 1e-6 is far smaller than
  // that difference, so the two sizes cannot be mistaken for each other.
  EXPECT_THAT(Read(Find("4DP_Performer"), "scale"), Near(Vec3(0.0012f), 1e-6f));
  EXPECT_THAT(Find("Stage(Clone)")["path"].AsString(), HasSubstr("4DP_Performer/Stage(Clone)"));
  EXPECT_GT(RosePixels(Keep("manager")), 1000);
}

TEST_F(SampleDancer, TheManagersDancerPlaysOnAfterTheAnchorIsLostAndFoundAgain) {
  StandBack();
  Enter("dancer-info");
  host.Wait("OnNodeEventSuccess");
  WaitPlaced("4DP_Performer");
  host.Step(2 * kSecond);
  // Stops the anchors while the performer plays. The four seconds that follow leave time for the
  // loss and for a new placement, which WaitPlaced then confirms.
  host.Send({{"device", Json::Object({{"now", Json::Object({{"anchors", "Stopped"}})}})}});
  host.Step(4 * kSecond);
  WaitPlaced("4DP_Performer");
  host.Step(2 * kSecond);
  EXPECT_TRUE(Find("4DP_Performer")["active"].AsBool());
  EXPECT_THAT(Read(Find("4DP_Performer"), "scale"), Near(Vec3(0.0012f), 1e-6f)) << "it keeps its record's size";
  const Image first = Keep("manager_found_1");
  host.Step(kSecond / 2);
  const Image second = Keep("manager_found_2");
  EXPECT_GT(ShirtPixels(first), 500) << "it shows again";
  EXPECT_GT(DifferentPixels(first, second), 300) << "and plays on";
}

TEST_F(SampleDancer, TheHouseLandsTurnedToTheUserWithTheDancerInItsDoorway) {
  StandBack();
  Enter("dancer-house");
  host.Wait("OnNodeEventSuccess");
  // Here the house is the object that gets placed, and the performer reaches the anchor only as
  // its child.
  WaitPlaced("House(Clone)");
  host.Step(2 * kSecond);
  EXPECT_THAT(Find("4DS_Performer(Clone)")["path"].AsString(), HasSubstr("House(Clone)/4DS_Performer(Clone)"));
  EXPECT_GT(ShirtPixels(Keep("house")), 300) << "the performer plays in the doorway";
}

TEST_F(SampleDancer, TheStreamingNodePlaysTheDanceFromTheCloudAndKeepsItsCacheFolder) {
  StandBack();
  Enter("dancer-stream");
  // Streaming shows its progress around the spawn, so the messages are awaited in that order:
  // progress shown, spawned, progress hidden, event done.
  host.Wait("OnShowProgress");
  host.Wait("OnSpawnSuccess");
  host.Wait("OnHideProgress");
  host.Wait("OnNodeEventSuccess");
  WaitPlaced("4DP_Performer");
  host.Step(2 * kSecond);
  EXPECT_THAT(Read(Find("4DP_Performer"), "scale"), Near(Vec3(0.001f), 1e-5f)) << "it lands at its capture's scale";
  const Image first = Keep("stream_1");
  host.Step(kSecond / 2);
  const Image second = Keep("stream_2");
  EXPECT_GT(DifferentPixels(first, second), 300) << "it plays";
  EXPECT_TRUE(std::filesystem::is_directory(host.data.Path() / "volumetric/streaming/dance"));
}

}  // namespace
}  // namespace quorva
