#include <gmock/gmock.h>

#include "platform/base/text.h"
#include "platform/media/sound.h"
#include "platform/media/video_reader.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "tests/support/console/console_player.h"

namespace quorva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Json PetNode() {
  const Json menu = Json::Parse(ReadTextFile(InstallationPath() / "samples/nodes.json"));
  return *std::ranges::find(menu["NodeDataset"].AsArray(), Json("AN2"), [](const Json& node) { return node["type"]; });
}

Json SizeTree(const Json& node) {
  const Json::Array products{node["qelList"].AsArray().at(0)["pdInfo"]};
  return Json::Object({{"result", Json::Object({{"resultCode", "200"}, {"infoList", products}})}});
}

/// The callbacks of the road itself, by name, out of all that a host has heard.
std::vector<std::string> Milestones(std::vector<std::string> calls) {
  for (std::string& call : calls) call = call.substr(0, call.find_first_of("(["));
  std::erase_if(calls, [](const std::string& name) {
    return !name.ends_with("Complete") && !name.ends_with("Result") && !name.ends_with("Ready") &&
           !Contains(name, "QEL") && !Contains(name, "NodeEvent") && !Contains(name, "Popup");
  });
  return calls;
}

const auto kRoad = ElementsAre("OnUnityIsReady", "OnBaseStreamComplete", "OnNodeQELSizeCheckResult",
                               "OnQELDownloadSuccess", "OnContentEnterStreamComplete", "OnAllStreamComplete",
                               "OnNodeEventSuccess", "OnContentOutStreamComplete", "OnAllStreamComplete");

TEST(Hosts, TheConsoleTakesANodeFromStartToUnload) {
  const Json node = PetNode();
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
  for (const auto& [call, argument, answer] : steps) {
    player.Call(call, argument);
    player.Wait(answer);
  }
  EXPECT_THAT(Milestones(player.TakeCallbacks()), kRoad);
  EXPECT_THAT(player.Inspect("Puppy"), IsEmpty());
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
                      folder.Write("tree.json", SizeTree(PetNode()).Dump()),
                      folder.Write("node.json", PetNode().Dump()), "--headless", "--screen", "360x640", "--data",
                      folder / "data"});
  std::vector<std::string> calls;
  while (const std::optional<std::string> line = java.ReadLine()) calls.push_back(*line);
  EXPECT_THAT(Milestones(calls), kRoad);
  EXPECT_EQ(java.Finish(), 0) << java.ErrorOutput();
}

/// Of the pixels in the picture's middle, the share that has the red of the puppy's sweater.
float SweaterShare(const Image& image) {
  int red = 0, all = 0;
  for (int y = image.Height() / 4; y < image.Height() * 3 / 4; ++y) {
    for (int x = image.Width() / 4; x < image.Width() * 3 / 4; ++x, ++all) {
      const auto pixel = image.At(x, y);
      red += pixel.r > 90 && pixel.r > 2 * pixel.g && pixel.r > 2 * pixel.b;
    }
  }
  return static_cast<float>(red) / static_cast<float>(all);
}

TEST(Hosts, WithoutADisplayTheTourPhotographsAndFilmsThePet) {
  const test::TempFolder data;
  test::Process tour(
      {test::PlayerProgram(), "--headless", "--seed", "1", "--screen", "360x640", "--data", data.Path()});
  const std::string photo = tour.ReadLine().value_or(""), video = tour.ReadLine().value_or("");
  ASSERT_EQ(tour.Finish(), 0) << tour.ErrorOutput();

  EXPECT_GT(SweaterShare(DecodeImage(ReadFile(Replace(photo, "Photo: ", "")))), 0.005f);
  const Bytes film = ReadFile(Replace(video, "Video: ", ""));
  VideoReader reader(film);
  ASSERT_TRUE(reader.NextFrame());
  EXPECT_GT(SweaterShare(reader.FrameImage()), 0.005f);
  double lastFrameTime = 0;
  while (reader.NextFrame()) lastFrameTime = reader.FrameTime();
  EXPECT_NEAR(lastFrameTime, 4, 0.2);
  EXPECT_NEAR(DecodeSound(film).Duration(), 4, 0.3);
}

}  // namespace
}  // namespace quorva
