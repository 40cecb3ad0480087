#include <gmock/gmock.h>

#include "platform/base/text.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "tests/support/console/console_player.h"

namespace quorva {
namespace {

using testing::HasSubstr;

TEST(Options, ABadOneGivesOneLineAndAFailureStatus) {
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
    EXPECT_THAT(Split(player.ErrorOutput(), "\n"), testing::ElementsAre(HasSubstr(complaint), ""));
  }
}

/// The first node of that id in the sample menu, as the host sends it.
std::string SampleNode(std::string_view id) {
  const Json menu = Json::Parse(ReadTextFile(InstallationPath() / "samples/nodes.json"));
  return std::ranges::find(menu["NodeDataset"].AsArray(), Json(id), [](const Json& node) { return node["id"]; })
      ->Dump();
}

TEST(Log, TheConsoleShowsWarningsAndErrorsAndWithVerboseEveryLineEachStamped) {
  const std::string node = SampleNode("puppy");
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

TEST(HostConsole, AnswersEachBadLineWithAnErrorAndGoesOn) {
  test::ConsolePlayer player;
  for (const char* line :
       {"nonsense", "[]", R"({"step": -1})", R"({"step": "3"})", R"({"key": "Any"})", R"({"touch": [{"id": 0}]})",
        R"({"device": {"lite": 1}})", R"({"call": "NoSuchCall"})", R"({"call": "Show", "object": "Nobody"})",
        R"({"screenshot": "/dev/null/a.png"})", R"({"device": {"location": {"noise": -1}}})"}) {
    const Json reply = player.Try(line);
    EXPECT_EQ(reply["ok"], false) << line;
    EXPECT_EQ(reply["frame"], 0) << line;
  }
  for (const char* line : {R"({"touch": [{"id": 0, "x": 1, "y": 2}]})", R"({"touch": []})", R"({"key": "Escape"})",
                           R"({"device": {"gyroscope": false}})",
                           R"({"device": {"location": {"origin": [37.5, 127, 30], "north": 20}, "compass": false}})"}) {
    EXPECT_EQ(player.Try(line)["ok"], true) << line;
  }
  EXPECT_EQ(player.Try(R"({"step": 12})").Dump(), R"({"frame":12,"ok":true})");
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

}  // namespace
}  // namespace quorva
