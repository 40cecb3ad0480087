/*
 * Runs the player as a process of its own and judges it from outside: by exit status, error
 * output, the files it leaves and its answers to JSON lines. The option, log and tour tests start
 * a test::Process directly, and call Finish for the exit status before they read ErrorOutput. The
 * console tests talk through a ConsolePlayer, and the AR camera's test through its fixture's host.
 * Frames move on as the lines sent ask for them, so those tests step or wait before they inspect
 * the scene.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <optional>

#include "platform/base/text.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "tests/support/console/console_player.h"
#include "tests/support/console/host_console.h"
#include "tests/support/near.h"

namespace quorva {
namespace {

using testing::HasSubstr;

TEST(Options, ABadOneGivesOneLineAndAFailureStatus) {
  // Each pair holds the arguments and a piece of text that the complaint must contain. Values of
  // the right form are refused too: "0x0" is a size without pixels, and "nan" reads as a
  // floating-point number.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--frobnicate"}, "--frobnicate"},
      {{"--host", "phone"}, "--host"},
      {{"--screen", "720"}, "WxH"},
      {{"--screen", "0x0"}, "WxH"},
      {{"--frame-time", "nan"}, "--frame-time"},
      {{"--dpi", "many"}, "--dpi"},
      {{"--cloud", "file:///"}, "http"},
      {{"--positioning", "nowhere"}, "--positioning"},
      {{"--device", "/dev/null"}, "/dev/null"},
      {{"--data", "/dev/null/x"}, "/dev/null/x"},
  };
  for (auto [command, complaint] : cases) {
    command.insert(command.begin(), test::PlayerProgram());
    test::Process player(command);
    EXPECT_EQ(player.Finish(), 1);
    // Splitting "complaint\n" gives the complaint and an empty text, so exactly these two elements
    // mean one line with its line end; a second line would add a third.
    EXPECT_THAT(Split(player.ErrorOutput(), "\n"), testing::ElementsAre(HasSubstr(complaint), ""));
  }
}

TEST(Log, TheConsoleShowsWarningsAndErrorsAndWithVerboseEveryLineEachStamped) {
  const std::string node = test::HostConsole::SampleNode("puppy").Dump();
  for (const bool verbose : {false, true}) {
    const test::TempFolder data;
    std::vector<std::string> command = {test::PlayerProgram(), "--host", "console",
                                        "--headless",          "--data", data.Path().string()};
    if (verbose) command.emplace_back("--verbose");
    test::Process player(command);
    for (const Json& line : {Json::Object({{"call", "UnityBaseStreamStart"}, {"arg", "develop"}}),
                             Json::Object({{"wait", "OnBaseStreamComplete"}}),
                             Json::Object({{"call", "ContentQELDownload"}, {"arg", node}}),
                             Json::Object({{"wait", "OnQELDownloadSuccess"}})}) {
      player.WriteLine(line.Dump());
    }
    ASSERT_EQ(player.Finish(), 0) << player.ErrorOutput();
    std::vector<std::string> lines = Split(player.ErrorOutput(), "\n");
    // The last line's end leaves an empty text behind it, which would fail the check of the
    // stamps.
    lines.pop_back();
    EXPECT_THAT(lines, testing::Each(testing::MatchesRegex("..:..:..\\.... [IWE] .*"))) << "a line without its stamp";
    const auto information = std::ranges::count_if(lines, [](const std::string& line) { return line[13] == 'I'; });
    if (verbose) {
      // The cloud's request is one text of two lines.
      EXPECT_THAT(lines,
                  testing::Contains(testing::EndsWith(" I Orvant Cloud: Requesting for API type |product_file|")));
    } else {
      EXPECT_EQ(information, 0);
    }
  }
}

/// A real read-only or full folder: runs the script as root of a mount namespace of its own, where it may mount file
/// systems, with the words after it as $1, $2... Nothing if this machine lets no mount namespace be made here.
std::optional<test::Process> InMountNamespace(const std::string& script, std::vector<std::string> words) {
  // With private propagation the script's mounts don't spread to the rest of the machine, and they
  // go when the last process in the namespace ends.
  std::vector<std::string> command = {"unshare", "--mount", "--propagation", "private"};
  // An ordinary user may mount only as root of a user namespace, which this option makes as well.
  if (geteuid() != 0) command.emplace_back("--map-root-user");
  std::vector<std::string> trial = command;
  trial.emplace_back("true");
  // The same options are first tried on a command that does nothing, so that a machine without
  // namespaces is told apart from a script that fails.
  if (test::Process(trial).Finish() != 0) return std::nullopt;
  // The "sh" after the script becomes $0, so the first of the words is $1. With set -e, a mount or
  // copy that fails ends the script before the player starts.
  command.insert(command.end(), {"sh", "-c", "set -e\n" + script, "sh"});
  command.insert(command.end(), words.begin(), words.end());
  return std::optional<test::Process>(std::in_place, command);
}

/// What lies in the folder and below it, by path, with each file's content.
std::map<std::string, std::string> Contents(const std::filesystem::path& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    // Paths are relative so that the contents of two folders can be compared; "/" stands for
    // whatever is not a regular file, such as a folder.
    contents[std::filesystem::relative(entry.path(), folder)] = entry.is_regular_file() ? ReadTextFile(entry) : "/";
  }
  return contents;
}

TEST(Tour, ADataFolderThatCannotBeWrittenStopsItAtOnceWithOneLineAndLosesNothing) {
  struct Case {
    const char* name;
    const char* makeFolder;  ///< Makes $1 from what $2 stores.
    std::string complaint;   ///< The last line; "{}" is the folder.
    bool alone = true;       ///< Whether it is the only one.
  };
  // The read-only folder is first bound onto itself, which makes it a mount that can be made
  // read-only by itself. In the full one, cat ends with an error once no space is left, and "||
  // true" keeps set -e from stopping there.
  const Case cases[] = {
      {"read-only", R"(cp -a "$2/." "$1"; mount --bind "$1" "$1"; mount -o remount,bind,ro "$1")",
       "quorva: Cannot write in the folder {}: Read-only file system"},
      {"full",
       R"(mount -t tmpfs -o size=256k tmpfs "$1"; cp -a "$2/." "$1"; cat /dev/zero >"$1/.filler" 2>/dev/null || true)",
       "quorva: Cannot write in the folder {}: No space left on device"},
      // Room for the start and the photos of the room, not for the first content.
      {"nearly full", R"(mount -t tmpfs -o size=256k tmpfs "$1"; cp -a "$2/." "$1")",
       "quorva: pets: OnQELDownloadFail(puppy) came instead of OnQELDownloadSuccess", false},
  };
  // The player is started with the folder that it names, and the folder is read back as the script leaves it.
  const std::string tour = R"(
"$4" --headless --seed 1 --screen 180x320 --data "$1" && status=0 || status=$?
rm -f "$1/.filler"; cp -a "$1/." "$3"; exit $status)";
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    // These are the script's $1, $2 and $3. A tmpfs mounted on the first can't be seen from
    // outside the namespace, so the script copies what is left into the third before it ends.
    const test::TempFolder data, stored, after;
    stored.Write("QUORVA/earlier.jpg", std::string(20'000, 'j'));
    stored.Write("orvant/qel/kept/android.qel", std::string(20'000, 'q'));
    const auto start = std::chrono::steady_clock::now();
    // The tour keeps the player's status in a variable: a plain failure would end the script under
    // set -e before the copy, and the copy's own status would otherwise hide the player's.
    std::optional<test::Process> player = InMountNamespace(
        std::string(one.makeFolder) + tour, {data.Path(), stored.Path(), after.Path(), test::PlayerProgram()});
    if (!player) GTEST_SKIP() << "no mount namespace can be made here";
    EXPECT_EQ(player->Finish(), 1) << player->ErrorOutput();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
    std::vector<std::string> lines = Split(player->ErrorOutput(), "\n");
    // Guards the look at the last line but one below, which needs two elements.
    ASSERT_GE(lines.size(), 2u);
    // The very last element is the empty text after the final line end, so the complaint is the
    // one before it.
    EXPECT_EQ(lines.end()[-2], fmt::format(fmt::runtime(one.complaint), data.Path().string()));
    if (one.alone) {
      EXPECT_EQ(lines.size(), 2u) << player->ErrorOutput();
    }
    std::map<std::string, std::string> left = Contents(after.Path());
    // Only what was stored beforehand is compared, so the player may add files of its own. A path
    // that is gone reads as an empty text, which differs from the stored content and from a
    // folder's "/".
    for (const auto& [path, content] : Contents(stored.Path())) EXPECT_EQ(left[path], content) << path;
  }
}

TEST(HostConsole, AnswersEachBadLineWithAnErrorAndGoesOn) {
  test::ConsolePlayer player;
  for (const char* line :
       {"nonsense", "[]", R"({"step": -1})", R"({"step": "3"})", R"({"key": "Any"})", R"({"touch": [{"id": 0}]})",
        R"({"device": {"lite": 1}})", R"({"call": "NoSuchCall"})", R"({"call": "Show", "object": "Nobody"})",
        R"({"screenshot": "/dev/null/a.png"})", R"({"device": {"location": {"noise": -1}}})"}) {
    const Json reply = player.Try(line);
    EXPECT_EQ(reply["ok"], false) << line;
    // A refused line draws no frame, not even one that asks for steps.
    EXPECT_EQ(reply["frame"], 0) << line;
  }
  for (const char* line : {R"({"touch": [{"id": 0, "x": 1, "y": 2}]})", R"({"touch": []})", R"({"key": "Escape"})",
                           R"({"device": {"gyroscope": false}})",
                           R"({"device": {"location": {"origin": [37.5, 127, 30], "north": 20}, "compass": false}})"}) {
    EXPECT_EQ(player.Try(line)["ok"], true) << line;
  }
  // The count is 12 only if none of the lines before, good or bad, moved it on. The whole reply is
  // compared, so an extra field would fail as well.
  EXPECT_EQ(player.Try(R"({"step": 12})").Dump(), R"({"frame":12,"ok":true})");
  // The short limit ends a wait for a callback that doesn't come, and the error must name that
  // callback.
  EXPECT_THAT(player.Try(R"({"wait": "OnNothing", "seconds": 0.05})")["error"].AsString(), HasSubstr("OnNothing"));
  EXPECT_EQ(player.Quit(), 0) << player.process.ErrorOutput();
}

TEST(HostConsole, ShowsTheSceneAndTheScreen) {
  test::ConsolePlayer player({"--screen", "180x320"});
  player.Step(1);
  const Json bus = player.Inspect("MessageBase").at(0);
  EXPECT_THAT(bus.Dump(), HasSubstr(R"("active":true,"position":[0.0,0.0,0.0])"));
  EXPECT_THAT(bus["components"].AsArray(), testing::Contains(Json("LogManager")));
  EXPECT_EQ(player.Screenshot().Width(), 180);
}

class Phone : public test::HostConsole {};

Vec3 Point(const Json& json) {
  const Json::Array& numbers = json.AsArray();
  return {numbers.at(0).AsDouble(), numbers.at(1).AsDouble(), numbers.at(2).AsDouble()};
}

// Tracking reads the identity rotation as a pose it does not know yet; a phone that is held so must still be followed.
TEST_F(Phone, TheARCameraFollowsItHeldLevelAndStraightAlongTheRoom) {
  host.Call("DefaultARCameraSpawn", "n");
  host.Wait("OnCameraDirectionChanged");
  host.Step(30);
  // Inspects the scene anew at each call, and picks the object whose name is exactly "ARCamera"
  // from those found.
  const auto pose = [&] {
    const Json::Array found = host.Inspect("ARCamera");
    const auto camera = std::ranges::find(found, Json("ARCamera"), [](const Json& one) { return one["name"]; });
    if (camera == found.end()) Fail("the AR camera is not in the scene");
    return std::pair(Point((*camera)["position"]), Point((*camera)["eulerAngles"]));
  };
  // Checked before the phone is moved, so that a camera that isn't tracked at all is told apart
  // from one that stops following.
  ASSERT_THAT(pose().first, test::Near(Vec3(0, 1.2f, 0))) << "the back camera is tracked";
  for (const Vec3& position : {Vec3(0.4f, 1.1f, -0.5f), Vec3(0, 1.5f, 0.5f)}) {
    host.Send({{"device",
                Json::Object({{"camera", Json::Object({{"position", Json::Array{position.x, position.y, position.z}},
                                                       {"rotation", Json::Array{0, 0, 0}}})}})}});
    host.Step(2);
    const auto [at, angles] = pose();
    EXPECT_THAT(at, test::Near(position));
    // Brings each angle into the range from -180 to 180 before comparing, as a tiny negative turn
    // may be given as nearly a full one: 359.995 becomes 539.995, then 179.995, then -0.005, which
    // is within 0.01 of zero.
    EXPECT_THAT(glm::mod(angles + 180.0f, 360.0f) - 180.0f, test::Near(Vec3(0), 0.01f));
  }
}

}  // namespace
}  // namespace quorva
