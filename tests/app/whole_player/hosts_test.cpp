/*
 * Drives the player from outside, as a host application does, and checks the callbacks it sends
 * back. Two of the tests take the same sample node from start to unload, one through the console
 * player and one through the Java example, and both filter what they heard down to its milestones
 * and match it against one expected sequence. The third test looks at the libraries mapped into
 * the running process before and after a video content plays. The nodes sent as arguments are read
 * from the installed sample menu, so the tests depend on its ids and types.
 */
#include <gmock/gmock.h>

#include "platform/base/text.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "tests/support/console/console_player.h"

namespace quorva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Takes the first match in the menu's order, so the type must occur there. The node is returned by
// value because the parsed menu ends with this function.
Json NodeOfType(std::string_view type) {
  const Json menu = Json::Parse(ReadTextFile(InstallationPath() / "samples/nodes.json"));
  return *std::ranges::find(menu["NodeDataset"].AsArray(), Json(type), [](const Json& node) { return node["type"]; });
}

// Wraps the product record of the node's first package as a successful answer; a node without
// packages does not fit here.
Json SizeTree(const Json& node) {
  const Json::Array products{node["qelList"].AsArray().at(0)["pdInfo"]};
  return Json::Object({{"result", Json::Object({{"resultCode", "200"}, {"infoList", products}})}});
}

/// The callbacks of the road itself, by name, out of all that a host has heard.
std::vector<std::string> Milestones(std::vector<std::string> calls) {
  // Cuts the arguments off: "OnAllStreamComplete(...)" becomes "OnAllStreamComplete", and a line
  // without a bracket stays whole.
  for (std::string& call : calls) call = call.substr(0, call.find_first_of("(["));
  // Popups and every QEL or NodeEvent callback are kept whatever their ending, so an unexpected
  // popup or a failure among them breaks the match with the road instead of being filtered out.
  std::erase_if(calls, [](const std::string& name) {
    return !name.ends_with("Complete") && !name.ends_with("Result") && !name.ends_with("Ready") &&
           !Contains(name, "QEL") && !Contains(name, "NodeEvent") && !Contains(name, "Popup");
  });
  return calls;
}

// Order and number both count: OnAllStreamComplete comes once after entering and once after
// leaving.
const auto kRoad = ElementsAre("OnUnityIsReady", "OnBaseStreamComplete", "OnNodeQELSizeCheckResult",
                               "OnQELDownloadSuccess", "OnContentEnterStreamComplete", "OnAllStreamComplete",
                               "OnNodeEventSuccess", "OnContentOutStreamComplete", "OnAllStreamComplete");

TEST(Hosts, TheConsoleTakesANodeFromStartToUnload) {
  const Json node = NodeOfType("AN2");
  test::ConsolePlayer player({"--screen", "360x640"});
  player.Wait("OnUnityIsReady");
  player.Call("GetQelNodeTree", SizeTree(node).Dump());
  const std::array<std::string, 3> steps[] = {
      {"UnityBaseStreamStart", "develop", "OnBaseStreamComplete"},
      {"ContentQELSizeCheck", Json::Object({{"NodeDataset", Json::Array{node}}}).Dump(), "OnNodeQELSizeCheckResult"},
      {"ContentQELDownload", node.Dump(), "OnQELDownloadSuccess"},
      {"ContentNodeSelect", node.Dump(), "OnAllStreamComplete"},
      {"ContentNodeEventSelect", node.Dump(), "OnNodeEventSuccess"},
      {"ContentUnload", "n", "OnAllStreamComplete"},
  };
  // Each call waits for its answer before the next is made, since the later steps build on the
  // earlier ones.
  for (const auto& [call, argument, answer] : steps) {
    player.Call(call, argument);
    player.Wait(answer);
  }
  EXPECT_THAT(Milestones(player.TakeCallbacks()), kRoad);
  EXPECT_THAT(player.Inspect("Puppy"), IsEmpty());
  EXPECT_EQ(player.Quit(), 0) << player.process.ErrorOutput();
}

/// Whether the process has FFmpeg's codecs mapped.
bool HasTheVideoLibraries(const test::ConsolePlayer& player) {
  return Contains(ReadTextFile(fmt::format("/proc/{}/maps", player.process.Id())), "/libavcodec.so.");
}

TEST(Hosts, TheVideoLibrariesAreOpenedOnlyWhenAContentFirstPlaysAVideo) {
  test::ConsolePlayer player;
  player.Call("UnityBaseStreamStart", "develop");
  player.Wait("OnBaseStreamComplete");
  // Without this check first, a player that loads the codecs at its start would pass the one at
  // the end.
  EXPECT_FALSE(HasTheVideoLibraries(player));

  // The recorded walk plays its video as the phone's camera.
  const Json menu = Json::Parse(ReadTextFile(InstallationPath() / "samples/nodes.json"));
  const Json node =
      *std::ranges::find(menu["NodeDataset"].AsArray(), Json("playback"), [](auto& one) { return one["id"]; });
  for (const auto& [call, answer] : {std::pair("ContentQELDownload", "OnQELDownloadSuccess"),
                                     {"ContentNodeSelect", "OnContentEnterStreamComplete"},
                                     {"ContentNodeEventSelect", "OnNodeEventSuccess"}}) {
    player.Call(call, node.Dump());
    player.Wait(answer);
  }
  player.Step(2);
  EXPECT_TRUE(HasTheVideoLibraries(player));
  EXPECT_EQ(player.Quit(), 0) << player.process.ErrorOutput();
}

TEST(Hosts, SoDoesTheJavaExample) {
#ifdef QUORVA_SANITIZE
  GTEST_SKIP() << "the java command cannot load a library that needs the sanitizer's run time first";
#endif
  const test::TempFolder folder;
  const std::string build = InstallationPath();
  test::Process java({QUORVA_JAVA, "-Djava.library.path=" + build, "-cp",
                      build + "/java/quorva.jar:" + build + "/java/example_host.jar", "example.ExampleHost",
                      folder.Write("tree.json", SizeTree(NodeOfType("AN2")).Dump()),
                      folder.Write("node.json", NodeOfType("AN2").Dump()), "--headless", "--screen", "360x640",
                      "--data", folder / "data"});
  // Reads until the output ends, and only then asks for the exit code. Other printed lines do no
  // harm unless they look like milestones.
  std::vector<std::string> calls;
  while (const std::optional<std::string> line = java.ReadLine()) calls.push_back(*line);
  EXPECT_THAT(Milestones(calls), kRoad);
  EXPECT_EQ(java.Finish(), 0) << java.ErrorOutput();
}

}  // namespace
}  // namespace quorva
