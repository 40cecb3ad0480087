/*
 * Runs the app through a console player that sends named calls and waits for named callbacks, then
 * judges the outcome by the pixels of its screenshots. The fixture first brings up the base
 * stream; Enter then takes a menu node through its calls, and Keep takes a screenshot, saves it as
 * a PNG and hands it back for judging. The red pixel count tells the recorded room from the live
 * one, the brightness rules out a black screen, and the differing share shows whether the view
 * moved.
 */
#include <gmock/gmock.h>

#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "tests/support/console/console_player.h"

namespace quorva {
namespace {

using namespace testing;

constexpr int kSecond = 30;

/// The share of pixels that differ clearly between two screens.
double Difference(const Image& a, const Image& b) {
  int differing = 0;
  for (std::size_t i = 0; i < a.Pixels().size(); ++i) {
    const Pixel p = a.Pixels()[i], q = b.Pixels()[i];
    // The three channel differences are summed before the test: 20 on each channel gives exactly
    // 60 and does not count, 21 on each gives 63 and does.
    differing += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60;
  }
  return static_cast<double>(differing) / static_cast<double>(a.Pixels().size());
}

/// The glowing ball and the drum of the recorded room: nothing of the live room is as red.
int DrumPixels(const Image& image) {
  return static_cast<int>(
      std::ranges::count_if(image.Pixels(), [](Pixel p) { return p.r > 120 && p.g < 60 && p.b < 60; }));
}

/// A camera picture, not a black screen.
bool ShowsARoom(const Image& image) {
  double sum = 0;
  for (const Pixel p : image.Pixels()) sum += p.r + p.g + p.b;
  return sum / (3.0 * static_cast<double>(image.Pixels().size())) > 80;
}

class SamplePlayback : public Test {
 protected:
  SamplePlayback() {
    host.Call("UnityBaseStreamStart", "develop");
    host.Wait("OnBaseStreamComplete");
  }

  Json Node(const std::string& id) {
    const Json menu = Json::Parse(ReadTextFile(InstallationPath() / "samples/nodes.json"));
    // The id has to be in the menu, since the search result is dereferenced directly. The node is
    // returned as a copy, so a test can change it freely.
    return *std::ranges::find_if(menu["NodeDataset"].AsArray(), [&](const Json& one) { return one["id"] == id; });
  }

  void Enter(const Json& node) {
    // Each answer is awaited before the next call goes out, so the order of these pairs is the
    // order of entry.
    for (const auto& [call, answer] : {std::pair("ContentQELDownload", "OnQELDownloadSuccess"),
                                       {"ContentNodeSelect", "OnContentEnterStreamComplete"},
                                       {"ContentNodeEventSelect", "OnNodeEventSuccess"}}) {
      host.Call(call, node.Dump());
      host.Wait(answer);
    }
  }

  Image Keep(const std::string& name) {
    const Image screen = host.Screenshot();
    WriteFile(std::filesystem::path(PICTURE_FOLDER) / ("playback_" + name + ".png"), EncodePng(screen));
    return screen;
  }

  test::ConsolePlayer host{{"--screen", "360x640"}};
};

TEST_F(SamplePlayback, ShowsTheRecordedWalkOverAndOverAndTheLiveRoomAfterwards) {
  Enter(Node("playback"));
  // Fifteen steps in. The two later waits of 150 steps lead to step 315, which in a loop of 300
  // steps is step 15 again, so the third picture can match this one.
  host.Step(kSecond / 2);
  const Image first = Keep("first_view");
  EXPECT_GT(DrumPixels(first), 2000) << "the recorded room's drum";

  host.Step(5 * kSecond);
  const Image later = Keep("walking");
  EXPECT_GT(Difference(later, first), 0.1) << "the recorded phone walks, while the live one stands still";
  host.Step(5 * kSecond);  // past the recording's 10 s: it starts again
  const Image again = Keep("first_view_again");
  EXPECT_LT(Difference(again, first), 0.1) << "the walk's first view, once more";

  host.Call("ContentUnload", "n");
  host.Wait("OnContentOutStreamComplete");
  host.Step(kSecond);
  const Image live = Keep("live_after");
  EXPECT_TRUE(ShowsARoom(live));
  EXPECT_LT(DrumPixels(live), 100) << "the live room, which has no drum";
  EXPECT_GT(Difference(live, first), 0.3);
  for (const std::string& callback : host.TakeCallbacks()) EXPECT_THAT(callback, Not(HasSubstr("OnShowNativePopup")));
}

TEST_F(SamplePlayback, TheNextContentSeesTheLiveRoom) {
  Enter(Node("playback"));
  host.Step(kSecond);
  // No unload comes between the two contents: entering the second one has to end the recording by
  // itself.
  Enter(Node("puppy"));
  host.Step(2 * kSecond);
  const Image next = Keep("next_content");
  EXPECT_TRUE(ShowsARoom(next));
  EXPECT_LT(DrumPixels(next), 100) << "the live room, which has no drum";
}

TEST_F(SamplePlayback, AVideoThatIsNoRecordingGivesPopup5915AndTheLiveRoom) {
  Json node = Node("giant-cat");
  node.Set("type", "PLB-VID");
  node.Set("id", "not-a-recording");
  Enter(node);
  EXPECT_THAT(host.Wait("OnShowNativePopup"), ElementsAre(Json("5915")));
  host.Step(kSecond);
  const Image live = Keep("refused");
  EXPECT_TRUE(ShowsARoom(live));
  EXPECT_LT(DrumPixels(live), 100) << "the live room";
}

}  // namespace
}  // namespace quorva
