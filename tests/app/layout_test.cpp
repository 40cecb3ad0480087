#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <optional>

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
constexpr int kHostTopBar = 100;  ///< The host's row at the top of the screen; it adds no margin.

/// The checks read a few moments of a content's first seconds, which its own clocks reach whatever a frame's length:
/// its frames are an eighth of a second long, about a quarter as many to draw as at the console's thirty a second.
/// Each moment lies within a frame of where the shorter frames put it, and each check reads the same controls and
/// texts there.
constexpr const char* kFrameTime = "0.125";  // Seconds.
constexpr int kSecond = 8;                   // Frames.
constexpr int kFirstFrames = 1;              ///< What has come on the first frame after the content's entry.

constexpr double kSmallestEm = 14;  // Pixels, at the window's default size, which is the console's screen.
constexpr double kLargeText = 24;
constexpr float kShown = 0.99f;     ///< An alpha above which a text is drawn in full, not fading in or out.
constexpr float kOwnColour = 0.1f;  ///< How near a pixel's colour is to a text's to count as the text.

Color ColorOf(const Json& json) {
  const Json::Array& c = json.AsArray();
  return {static_cast<float>(c[0].AsDouble()), static_cast<float>(c[1].AsDouble()), static_cast<float>(c[2].AsDouble()),
          static_cast<float>(c[3].AsDouble())};
}

float Distance(Color a, Color b) { return glm::distance(Vec3(a.r, a.g, a.b), Vec3(b.r, b.g, b.b)); }

/// Relative luminance, 0 for black to 1 for white.
double Luminance(Color c) {
  const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

/// The ratio of the lighter luminance to the darker, each with a little of the light that a screen reflects.
double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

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

/// Those of them that are the trail's scenes, whose host closes a tutorial.
std::vector<std::string> Trails() {
  std::vector<std::string> ids = Contents();
  std::erase_if(ids, [](const std::string& id) {
    return !test::HostConsole::SampleNode(id)["type"].AsString().starts_with("FNW");
  });
  return ids;
}

/// The real player on one content, with the host's bottom bar set as a phone's host sets it.
class Layout : public test::HostConsole, public testing::WithParamInterface<std::string> {
 protected:
  Layout() : HostConsole({"--frame-time", kFrameTime}) {
    host.Call("SetNativeBottomUIArea", std::to_string(kHostBottomBar));
    host.Call("SetNativeTopUIArea", std::to_string(kHostTopBar));
  }

  /// Each clickable control that reaches into the host's bottom or top area or off the screen, with where it lies.
  /// A content that has the host hide its top row puts controls of its own there.
  std::vector<std::string> Misplaced() {
    for (const Json& call : host.TakeCallbackLines()) {
      // The host's codes: all hidden, all shown, only the top, only the bottom.
      if (call["callback"].AsString() != "SetNativeUIStatus") continue;
      const std::string status = call["args"].AsArray().at(0).AsString();
      topShown = status == "SA" || status == "ST";
    }
    const int topArea = topShown ? kHostTopBar : 0;
    std::vector<std::string> misplaced;
    for (const Json& object : host.Inspect("")) {
      if (!object.Find("clickable") || !object["clickable"].AsBool()) continue;
      const Json::Array& r = object["screenRect"].AsArray();
      const float left = r[0].AsDouble(), bottom = r[1].AsDouble(), right = r[2].AsDouble(), top = r[3].AsDouble();
      constexpr float kSlack = 0.5f;                                                      // Of a pixel.
      const bool hidden = top <= 0 || bottom >= kHeight || right <= 0 || left >= kWidth;  // Slid away, as panels are.
      const bool clear = bottom >= kBottomArea - kSlack && left >= -kSlack && right <= kWidth + kSlack &&
                         top <= kHeight - topArea + kSlack;
      if (hidden || clear) continue;
      misplaced.push_back(
          fmt::format("{} at [{:.0f}, {:.0f}, {:.0f}, {:.0f}]", object["path"].AsString(), left, bottom, right, top));
    }
    return misplaced;
  }

  /// Each text drawn in full and at rest that is under 14 pixels to the em, or that does not stand out from what lies
  /// behind it, with what was measured. A text that grows, shrinks or fades over a quarter of a second is left for
  /// later, as a person reads it once it stands still.
  std::vector<std::string> Unreadable() {
    std::map<std::string, double> before;
    for (const Json& object : host.Inspect("")) {
      if (object.Find("text")) before[PlaceOf(object)] = object["text"]["emPixels"].AsDouble();
    }
    host.Step(kSecond / 4);
    const Json::Array objects = host.Inspect("");
    // The screen is taken once a text is to be read against what lies behind it, in the same frame as the texts: the
    // player encodes each picture, which cost about a third of a case when every check took one.
    std::optional<Image> shown;
    const auto screen = [&]() -> const Image& {
      if (!shown) shown = Picture("texts.png");
      return *shown;
    };
    std::vector<std::string> unreadable;
    for (const Json& object : objects) {
      if (!object.Find("text")) continue;
      const Json& text = object["text"];
      const double em = text["emPixels"].AsDouble();
      const auto earlier = before.find(PlaceOf(object));
      if (earlier == before.end() || std::abs(earlier->second - em) > 0.02 * em) continue;
      const Color color = ColorOf(text["color"]), outline = ColorOf(text["outline"]);
      const Json::Array& r = text["screenRect"].AsArray();
      const int left = std::max(0, static_cast<int>(r[0].AsDouble())),
                bottom = std::max(0, static_cast<int>(r[1].AsDouble())),
                right = std::min(kWidth, static_cast<int>(std::ceil(r[2].AsDouble()))),
                top = std::min(kHeight, static_cast<int>(std::ceil(r[3].AsDouble())));
      const bool blank =
          std::ranges::all_of(text["value"].AsString(), [](unsigned char c) { return std::isspace(c) != 0; });
      if (blank || color.a < kShown || right <= left || top <= bottom) continue;

      const double needed = em >= kLargeText ? 3 : 4.5;  // A large text is read with less.
      const double fill = Luminance(color);
      const bool edged = outline.a >= kShown;  // An edge of its own sets it off from anything behind it.
      double contrast = edged ? Contrast(fill, Luminance(outline)) : 0;
      if (contrast < needed) {
        // What lies behind it: the pixels of its rectangle that are neither its colour nor its edge's.
        std::vector<double> ground;
        for (int y = bottom; y < top; ++y) {
          for (int x = left; x < right; ++x) {
            const Pixel p = screen().At(x, kHeight - 1 - y);
            const Color seen{p.r / 255.0f, p.g / 255.0f, p.b / 255.0f};
            if (Distance(seen, color) < kOwnColour || (edged && Distance(seen, outline) < kOwnColour)) continue;
            ground.push_back(Luminance(seen));
          }
        }
        if (!ground.empty()) {
          std::ranges::nth_element(ground, ground.begin() + static_cast<std::ptrdiff_t>(ground.size() / 2));
          contrast = std::max(contrast, Contrast(fill, ground[ground.size() / 2]));
        } else {
          contrast = std::numeric_limits<double>::infinity();  // It covers its rectangle: nothing else shows.
        }
      }
      if (em >= kSmallestEm - 0.01 && contrast >= needed) continue;
      unreadable.push_back(fmt::format("{} \"{}\": {:.1f} px to the em, contrast {:.2f}", object["path"].AsString(),
                                       text["value"].AsString().substr(0, 40), em, contrast));
    }
    if (!unreadable.empty()) {
      // The picture stays under a name of its own, as later checks take the same file again.
      const std::string kept = fmt::format("unreadable-{}-{}.png", GetParam(), ++unreadablePictures);
      WriteFile(kept, EncodePng(screen()));
      unreadable.push_back("as drawn in " + kept);
    }
    return unreadable;
  }

  static std::string PlaceOf(const Json& object) {
    return object["path"].AsString() + "\n" + object["text"]["value"].AsString();
  }

  int unreadablePictures = 0;  ///< Pictures kept of checks that failed.
  bool topShown = true;        ///< Whether the host shows its top row, as the content last had it.

  /// The node's type, as the trail's host names a content.
  std::string TypeOf(const std::string& id) { return SampleNode(id)["type"].AsString(); }
  bool IsTrail() { return TypeOf(GetParam()).starts_with("FNW"); }

  /// The keys that the content read: each is in the window's list, and none of them moves the phone there.
  void ExpectTheKeysReadAreTheWindows() {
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
};
class TrailLayout : public Layout {};

// Both checks look at one entry into each content, as entering it and playing its first seconds is nearly all that
// either costs: where the clickable controls lie, as the scene has them, and whether each text can be read, on the
// screen as drawn. Each looks at the moments of its own; where a trail's tutorial is closed they part (below).
TEST_P(Layout, NoControlLiesUnderTheHostsBarOrOffTheScreenAndEveryTextIsReadable) {
  Enter(GetParam());
  host.Step(kFirstFrames);
  EXPECT_THAT(Misplaced(), testing::IsEmpty()) << "on the first frames";
  EXPECT_THAT(Unreadable(), testing::IsEmpty()) << "on the first frames";  // A quarter of a second later.
  host.Step(3 * kSecond - kSecond / 4);
  EXPECT_THAT(Misplaced(), testing::IsEmpty()) << "after three seconds";
  host.Step(kSecond / 4);
  EXPECT_THAT(Unreadable(), testing::IsEmpty()) << "after three seconds";
  host.Step(5 * kSecond);
  EXPECT_THAT(Unreadable(), testing::IsEmpty()) << "after eight seconds, as the giant speaks";
  if (IsTrail()) {
    CallObject("[Bugarksan Manager]", "OnCloseContentTutorial", TypeOf(GetParam()));
    host.Step(5 * kSecond);
    EXPECT_THAT(Unreadable(), testing::IsEmpty()) << "after its tutorial";
  }
  ExpectTheKeysReadAreTheWindows();
}

// A trail's controls once its tutorial is closed on the third second (the texts' check closes it after the eighth).
TEST_P(TrailLayout, NoControlLiesUnderTheHostsBarOrOffTheScreenAfterItsTutorial) {
  Enter(GetParam());
  host.Step(kFirstFrames + 3 * kSecond);
  CallObject("[Bugarksan Manager]", "OnCloseContentTutorial", TypeOf(GetParam()));
  host.Step(5 * kSecond);
  EXPECT_THAT(Misplaced(), testing::IsEmpty()) << "after its tutorial";
  ExpectTheKeysReadAreTheWindows();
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

std::string NameOf(const testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  std::ranges::replace(name, '-', '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(, Layout, testing::ValuesIn(Contents()), NameOf);
INSTANTIATE_TEST_SUITE_P(, TrailLayout, testing::ValuesIn(Trails()), NameOf);

}  // namespace
}  // namespace quorva
