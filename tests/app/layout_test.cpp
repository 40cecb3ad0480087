#include <gmock/gmock.h>

#include "app/window_keys.h"
#include "platform/base/text.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "tests/support/console/host_console.h"

namespace quorva {
namespace {

constexpr int kWidth = 720, kHeight = 1280;  // The console's default screen.
constexpr int kHostBottomBar = 200;
/// What the player keeps clear of: the host's bar and the margin that it adds.
constexpr int kBottomArea = kHostBottomBar + 45;
constexpr int kSecond = 30;  // Frames.

/// Each content of the sample menu, and the trail's scenes, entered on their own.
std::vector<std::string> Contents() {
  std::vector<std::string> ids;
  const Json menu = Json::Parse(ReadTextFile(InstallationPath() / "samples/nodes.json"));
  for (const Json& node : menu["NodeDataset"].AsArray()) {
    const bool trailScene = node["type"].AsString().starts_with("FNW-") && node["depth"].AsInteger() == 2;
    if (Contains(ToLower(node["title"].AsString()), "broken")) continue;  // It plays nothing.
    if (node["depth"].AsInteger() == 1 || trailScene) ids.push_back(node["id"].AsString());
  }
  return ids;
}

/// The real player on one content, with the host's bottom bar set as a phone's host sets it.
class Layout : public test::HostConsole, public testing::WithParamInterface<std::string> {
 protected:
  Layout() { host.Call("SetNativeBottomUIArea", std::to_string(kHostBottomBar)); }

  /// Each clickable control that reaches into the host's bottom area or off the screen, with where it lies.
  std::vector<std::string> Misplaced() {
    std::vector<std::string> misplaced;
    for (const Json& object : host.Inspect("")) {
      if (!object.Find("clickable") || !object["clickable"].AsBool()) continue;
      const Json::Array& r = object["screenRect"].AsArray();
      const float left = r[0].AsDouble(), bottom = r[1].AsDouble(), right = r[2].AsDouble(), top = r[3].AsDouble();
      constexpr float kSlack = 0.5f;                                                      // Of a pixel.
      const bool hidden = top <= 0 || bottom >= kHeight || right <= 0 || left >= kWidth;  // Slid away, as panels are.
      const bool clear =
          bottom >= kBottomArea - kSlack && left >= -kSlack && right <= kWidth + kSlack && top <= kHeight + kSlack;
      if (hidden || clear) continue;
      misplaced.push_back(
          fmt::format("{} at [{:.0f}, {:.0f}, {:.0f}, {:.0f}]", object["path"].AsString(), left, bottom, right, top));
    }
    return misplaced;
  }

  /// The node's type, as the trail's host names a content.
  std::string TypeOf(const std::string& id) { return SampleNode(id)["type"].AsString(); }
};

TEST_P(Layout, NoControlLiesUnderTheHostsBarOrOffTheScreen) {
  Enter(GetParam());
  host.Step(3);
  EXPECT_THAT(Misplaced(), testing::IsEmpty()) << "on the first frames";
  host.Step(3 * kSecond);
  EXPECT_THAT(Misplaced(), testing::IsEmpty()) << "after three seconds";
  if (TypeOf(GetParam()).starts_with("FNW")) {
    CallObject("[Bugarksan Manager]", "OnCloseContentTutorial", TypeOf(GetParam()));
    host.Step(5 * kSecond);
    EXPECT_THAT(Misplaced(), testing::IsEmpty()) << "after its tutorial";
  }

  // The keys that the content reads: each is in the window's list, and none of them moves the phone there.
  const Json::Array read = host.Send({{"keysRead", true}})["keys"].AsArray();
  for (const Json& name : read) {
    const Key key = KeyNamed(name.AsString()).value();
    EXPECT_FALSE(app::PhoneMoveOf(key)) << name.AsString() << " moves the phone in the window";
    EXPECT_TRUE(std::ranges::any_of(
        app::WindowKeys(),
        [&](const app::WindowKey& entry) { return std::ranges::find(entry.keys, key) != entry.keys.end(); }))
        << name.AsString() << " is not in the window's list of keys";
  }
}

TEST(WindowKeys, NoneMovesThePhoneAndMeansSomethingElseAndTheReadmeListsThemAll) {
  for (const app::WindowKey& entry : app::WindowKeys()) {
    for (const Key key : entry.keys) {
      const bool elsewhere = std::ranges::any_of(app::WindowKeys(), [&](const app::WindowKey& other) {
        return other.moves.empty() && std::ranges::find(other.keys, key) != other.keys.end();
      });
      EXPECT_FALSE(app::PhoneMoveOf(key) && elsewhere) << EnumName(key);
    }
  }
  const std::string readme = ReadTextFile(std::filesystem::path(SOURCE_FOLDER) / "README.md");
  for (const std::string& line : Split(app::KeysHelp(), "\n")) EXPECT_THAT(readme, testing::HasSubstr(line));
}

INSTANTIATE_TEST_SUITE_P(, Layout, testing::ValuesIn(Contents()), [](const testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  std::ranges::replace(name, '-', '_');
  return name;
});

}  // namespace
}  // namespace quorva
