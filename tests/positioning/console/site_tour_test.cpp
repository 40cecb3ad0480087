#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <numeric>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/media/image.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "tests/support/console/console_player.h"
#include "tests/support/near.h"

namespace quorva {
namespace {

using namespace testing;
using test::Near;

/// The real player on the site package, its positioning answered by the sample server that it serves itself. What it
/// checks is the site's calls, objects and which parts of the picture change, not the full-size picture: the phone
/// has a quarter of the usual pixels, and counts of pixels are scaled to the full-size picture.
class SiteTour : public Test {
 protected:
  explicit SiteTour(std::vector<std::string> options = test::kQuarterScreen) : host(std::move(options)) {
    host.Send({{"answer", "OnGetGlobalText"}, {"arg", "tessik_billboard_title_zuvuzo"}, {"value", "Zuvuzo"}});
    host.Call("UnityBaseStreamStart", "develop");
    host.Wait("OnBaseStreamComplete");
  }

  void Enter() {
    const Json menu = Json::Parse(ReadTextFile(InstallationPath() / "samples/nodes.json"));
    const Json node =
        *std::ranges::find_if(menu["NodeDataset"].AsArray(), [](const Json& one) { return one["id"] == "zuvuzo"; });
    for (const auto& [call, answer] : {std::pair("ContentQELDownload", "OnQELDownloadSuccess"),
                                       {"ContentNodeSelect", "OnContentEnterStreamComplete"},
                                       {"ContentNodeEventSelect", "OnNodeEventSuccess"}}) {
      host.Call(call, node.Dump());
      host.Wait(answer);
    }
  }

  int Count(const std::vector<std::string>& callbacks, const std::string& text) {
    return static_cast<int>(std::ranges::count(callbacks, text));
  }

  /// How many pixels of two pictures of one size differ clearly, within a rectangle of fractions of the screen, as
  /// many as there would be on the default screen.
  static int Differing(const Image& a, const Image& b, float x0 = 0, float y0 = 0, float x1 = 1, float y1 = 1) {
    int count = 0;
    for (int y = int(y0 * a.Height()); y < int(y1 * a.Height()); ++y) {
      for (int x = int(x0 * a.Width()); x < int(x1 * a.Width()); ++x) {
        const Pixel p = a.At(x, y), q = b.At(x, y);
        if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60) ++count;
      }
    }
    return test::AtFullSize(count, a);
  }

  /// Scene objects, the player's own threads and the open files of its process. gRPC sizes its own pools by the load
  /// (its timer threads come and go as timers pile up), so they are left out; a channel left open would keep its
  /// socket, which the files show.
  std::string Holdings() {
    const auto names = ThreadCounts();
    const int own = std::accumulate(names.begin(), names.end(), 0, [](int sum, const auto& entry) {
      return sum + (entry.first.starts_with("quorva") ? entry.second : 0);
    });
    const std::filesystem::path files = fmt::format("/proc/{}/fd", host.process.Id());
    return fmt::format("{} objects, {} threads, {} files", host.Inspect("").size(), own,
                       std::distance(std::filesystem::directory_iterator(files), {}));
  }

  /// The player's threads, by name.
  std::map<std::string, int> ThreadCounts() {
    std::map<std::string, int> names;
    for (const auto& task : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", host.process.Id()))) {
      std::string name = ReadTextFile(task.path() / "comm");
      while (!name.empty() && name.back() == '\n') name.pop_back();
      ++names[name];
    }
    return names;
  }

  /// The player's threads by name, for a failure to say which one stayed.
  std::string ThreadNames() {
    std::string list;
    for (const auto& [name, count] : ThreadCounts()) list += fmt::format("{} x{}, ", name, count);
    return list;
  }

  void Save(const Image& image, const std::string& name) {
    WriteFile(std::filesystem::temp_directory_path() / ("site-tour-" + name + ".png"), EncodePng(image));
  }

  test::ConsolePlayer host;
};

TEST_F(SiteTour, TheSiteComesIntoPlaceOverTheRoomAndGoesWithClose) {
  Enter();
  host.Step(3);
  std::vector<std::string> seen = host.TakeCallbacks();
  EXPECT_EQ(Count(seen, "SetNativeUIStatus(HA)"), 1);
  EXPECT_EQ(Count(seen, "OnGetGlobalText(tessik_billboard_title_zuvuzo)"), 1);
  EXPECT_EQ(Count(seen, "OnGetGlobalText(tessik_billboard_main_zuvuzo)"), 1);
  EXPECT_EQ(Count(seen, "OnSetNativeTessikEvent(open)"), 1);

  host.Step(150);
  seen = host.TakeCallbacks();
  EXPECT_GE(Count(seen, "OnSetNativeTessikEvent(precision_3)"), 3);

  // The lantern stands on the room's table, the billboard on the wall behind the sofa.
  EXPECT_EQ(host.Inspect("Zuvuzo")[0]["active"], true);
  const Json::Array lantern = host.Inspect("Lantern");
  ASSERT_EQ(lantern.size(), 1u);
  const Json::Array& at = lantern[0]["position"].AsArray();
  EXPECT_THAT(Vec3(at[0].AsDouble(), at[1].AsDouble(), at[2].AsDouble()), Near(Vec3(1.8f, 0.45f, 1.4f), 0.02f));
  EXPECT_EQ(lantern[0]["path"], "Zuvuzo/Lantern");

  // At a middling precision the site hides.
  host.Send({{"device", Json::Object({{"positioning", Json::Object({{"precision", "eMID"}})}})}});
  host.Step(90);
  const Json::Array anchor = host.Inspect("Zuvuzo");
  ASSERT_FALSE(anchor.empty());
  EXPECT_EQ(anchor[0]["active"], false);

  host.Call("NativeTessikEvent", "close");
  host.Step(30);
  seen = host.TakeCallbacks();
  EXPECT_GE(Count(seen, "OnSetNativeTessikEvent(close)"), 1);
  EXPECT_THAT(seen, Contains("OnContentOutStreamComplete()"));
  host.Step(60);
  EXPECT_EQ(Count(host.TakeCallbacks(), "OnSetNativeTessikEvent(precision_2)"), 0);
  EXPECT_THAT(host.Errors(), ElementsAre(HasSubstr("Minimap load"), HasSubstr("ARContent_ARCameraStart")));
}

}  // namespace
}  // namespace quorva

namespace quorva {
namespace {

TEST_F(SiteTour, TheMinimapShowsThePhonesPlaceAndHeadingAndFarObjectsHide) {
  Enter();
  host.Step(150);
  const Image room = host.Screenshot();

  host.Call("NativeTessikEvent", "minimap");
  host.Step(30);
  const Image north = host.Screenshot();
  // The phone turns a quarter to the right where it stands.
  host.Send({{"device", Json::Object({{"camera", Json::Object({{"rotation", Json::Array{38.66, 90, 0}}})}})}});
  host.Step(30);
  const Image east = host.Screenshot();
  host.Send({{"device", Json::Object({{"camera", Json::Object({{"rotation", Json::Array{38.66, 0, 0}}})}})}});
  host.Step(30);
  const Image back = host.Screenshot();
  Save(north, "minimap-north");
  Save(east, "minimap-east");

  // The panel slides up over the room's lower part; turning the phone turns the marker on the plan, and turning back
  // shows the first picture of the panel again.
  EXPECT_GT(Differing(room, north, 0, 0.5f, 1, 1), 720 * 1280 / 20);
  EXPECT_GT(Differing(north, east, 0, 0.5f, 1, 1), 20);
  EXPECT_LT(Differing(north, back, 0, 0.6f, 1, 1), Differing(north, east, 0, 0.6f, 1, 1) / 4);

  host.Call("NativeTessikEvent", "camera");
  host.Step(30);
  const Image down = host.Screenshot();
  EXPECT_LT(Differing(room, down, 0, 0.6f, 1, 1), Differing(room, north, 0, 0.6f, 1, 1) / 4);

  // Objects more than a metre away hide within a second: the lantern on the table, 2.4 m off, leaves the picture.
  host.Send({{"device", Json::Object({{"camera", Json::Object({{"rotation", Json::Array{18, 52, 0}}})}})}});
  host.Step(30);
  const Image lantern = host.Screenshot();
  host.Call("NativeTessikEvent", "arobject_false_1_90");
  // The call waits on the bus until the frame after next, and the objects look once a second from then on.
  host.Step(30 + 2);
  const Image hidden = host.Screenshot();
  Save(lantern, "arobject-far");
  Save(hidden, "arobject-near");
  EXPECT_GT(Differing(lantern, hidden), 500);
}

TEST_F(SiteTour, ThePerformerPlaysByThePlantHidesWithTheSiteAndGoesWithClose) {
  Enter();
  host.Step(150);
  // Beside the plant on the floor, on the site's anchor, at its capture's scale.
  const Json::Array performer = host.Inspect("Performer");
  ASSERT_EQ(performer.size(), 1u);
  EXPECT_EQ(performer[0]["path"], "Zuvuzo/Performer");
  const Json::Array& at = performer[0]["position"].AsArray();
  EXPECT_THAT(Vec3(at[0].AsDouble(), at[1].AsDouble(), at[2].AsDouble()), Near(Vec3(0.435f, 0, 2.86f), 0.02f));
  EXPECT_NEAR(performer[0]["scale"].AsArray()[0].AsDouble(), 0.001, 1e-5);

  // It plays: with the phone raised to the performer and held still, a second later only the performer has moved.
  host.Send({{"device", Json::Object({{"camera", Json::Object({{"rotation", Json::Array{12, 8, 0}}})}})}});
  host.Step(30);
  const Image first = host.Screenshot();
  host.Step(45);
  const Image second = host.Screenshot();
  Save(first, "performer-1");
  Save(second, "performer-2");
  EXPECT_GT(Differing(first, second), 300);

  // Hidden with the site, it neither shows nor moves.
  host.Send({{"device", Json::Object({{"positioning", Json::Object({{"precision", "eMID"}})}})}});
  host.Step(90);
  EXPECT_EQ(host.Inspect("Performer")[0]["active"], false);
  const Image hidden = host.Screenshot();
  host.Step(45);
  Save(hidden, "performer-hidden");
  EXPECT_EQ(Differing(hidden, host.Screenshot()), 0);
  EXPECT_GT(Differing(second, hidden), 300);

  host.Call("NativeTessikEvent", "close");
  host.Wait("OnContentOutStreamComplete");
  host.Step(15);
  EXPECT_THAT(host.Inspect("Performer"), IsEmpty());
  EXPECT_THAT(host.Inspect("Zuvuzo"), IsEmpty());
}

/// Relative luminance of a pixel, 0 for black to 1 for white.
double Luminance(Pixel p) {
  const auto linear = [](std::uint8_t c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(p.r) + 0.7152 * linear(p.g) + 0.0722 * linear(p.b);
}

/// The debug panel's labels are read at their size in pixels on the default screen.
class SiteTourFullSize : public SiteTour {
 protected:
  SiteTourFullSize() : SiteTour({}) {}
};

TEST_F(SiteTourFullSize, TheDebugButtonShowsEveryLabelOfThePanelReadably) {
  Enter();
  host.Step(150);
  // The Debug button, second in the top row.
  const Image before = host.Screenshot();
  host.Touch({Vec2(260, float(before.Height() - 64))});
  host.Step(2);
  host.Touch({});
  // The frame time shows after a little more than its 2 s of measuring.
  host.Step(75);
  const Image panel = host.Screenshot();
  Save(panel, "debug-panel");

  // Eight labels, 40 pixels apart below the buttons (map, minimap, token, gRPC, estimation, status, camera,
  // precision), then the frame time: each holds light text over a background dark enough to read it on.
  const char* const labels[] = {"map", "minimap", "token", "grpc", "pe", "vps", "camera", "precision", "frame time"};
  for (int row = 0; row < 9; ++row) {
    SCOPED_TRACE(labels[row]);
    std::vector<double> ground;
    int text = 0;
    for (int y = 210 + 40 * row; y < 245 + 40 * row; ++y) {
      for (int x = 0; x < 360; ++x) {
        const double luminance = Luminance(panel.At(x, y));
        if (luminance > 0.7) ++text;
        ground.push_back(luminance);
      }
    }
    std::ranges::nth_element(ground, ground.begin() + ground.size() * 3 / 4);
    const double background = ground[ground.size() * 3 / 4];
    EXPECT_GT(text, 100);
    EXPECT_GE((0.7 + 0.05) / (background + 0.05), 4.5) << "background luminance " << background;
  }

  // The button hides the panel again.
  host.Touch({Vec2(260, float(before.Height() - 64))});
  host.Step(2);
  host.Touch({});
  host.Step(5);
  EXPECT_LT(Differing(before, host.Screenshot(), 0, 0.15f, 0.5f, 0.45f), 2000);
}

TEST_F(SiteTour, RoundsOfEnterAndCloseLeaveNothingBehind) {
  std::string afterFifth, threadsAfterFifth;
  for (int round = 1; round <= 20; ++round) {
    Enter();
    host.Step(45);
    host.Call("NativeTessikEvent", "close");
    host.Wait("OnContentOutStreamComplete");
    host.Step(15);
    // Threads that start with their first use (the transfer loop, a downloader) may not have started in the first
    // round on a loaded machine; by the fifth they have, and fifteen rounds more would show any that leaks.
    if (round == 5) {
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      afterFifth = Holdings();
      threadsAfterFifth = ThreadNames();
    }
  }
  // A transfer or a worker may still be ending its thread: what stays is a leak.
  for (int tries = 0; tries < 50 && Holdings() != afterFifth; ++tries) {
    host.Step(3);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_EQ(Holdings(), afterFifth) << "threads now: " << ThreadNames()
                                    << "\nafter the fifth round: " << threadsAfterFifth;
}

}  // namespace
}  // namespace quorva
