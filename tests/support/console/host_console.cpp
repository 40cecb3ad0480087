/*
 * Drives a real player process from a test and keeps the two in step by waiting for callbacks. The
 * constructor gives the prepared answers first and only then starts the base stream, so a test
 * body begins once that stream has completed. A test then takes a node from the sample menu,
 * perhaps cut down to a few objects, and enters it. All of this goes through `host`, which throws
 * when a command fails.
 */
#include "tests/support/console/host_console.h"

#include <algorithm>

#include "platform/base/error.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "tests/support/temp_folder.h"

namespace quorva::test {

HostConsole::HostConsole(std::vector<std::string> options, const std::vector<HostAnswer>& answers)
    : host(std::move(options)) {
  for (const HostAnswer& answer : answers) {
    // An answer without an argument leaves "arg" out of the command altogether instead of sending
    // an empty one.
    if (answer.arg.empty()) {
      host.Send({{"answer", answer.callback}, {"value", answer.value}});
    } else {
      host.Send({{"answer", answer.callback}, {"arg", answer.arg}, {"value", answer.value}});
    }
  }
  host.Call("UnityBaseStreamStart", "develop");
  host.Wait("OnBaseStreamComplete");
}

Json HostConsole::SampleNode(const std::string& id, const std::vector<std::string>& objects) {
  const Json menu = Json::Parse(ReadTextFile(InstallationPath() / "samples/nodes.json"));
  const Json::Array& nodes = menu["NodeDataset"].AsArray();
  const auto found = std::ranges::find_if(nodes, [&](const Json& one) { return one["id"] == id; });
  if (found == nodes.end()) Fail("the sample menu has no node {}", id);
  Json node = *found;
  if (!objects.empty()) {
    Json::Array wanted;
    // The names are not checked against the package: they replace its list as they are.
    for (const std::string& name : objects) wanted.push_back(Json::Object({{"vopName", name}}));
    // Only the first package is kept. A node with two packages and `objects` {"a"} ends with one,
    // whose "myVopList" is [{"vopName": "a"}].
    Json package = node["qelList"].AsArray().front();
    package.Set("myVopList", wanted);
    node.Set("qelList", Json::Array{package});
  }
  return node;
}

void HostConsole::EnterNode(const Json& node) {
  const std::string text = node.Dump();
  // The order matters: each call is sent only after the callback of the one before has come.
  for (const auto& [call, answer] : {std::pair("ContentQELDownload", "OnQELDownloadSuccess"),
                                     {"ContentNodeSelect", "OnContentEnterStreamComplete"},
                                     {"ContentNodeEventSelect", "OnNodeEventSuccess"}}) {
    host.Call(call, text);
    host.Wait(answer);
  }
}

Image HostConsole::Picture(const std::string& name) {
  // Cases run side by side in one folder and may leave pictures of one name: each reads back the picture that it took
  // itself, and then puts it in place whole.
  const std::filesystem::path kept(name);
  const TempFolder own;
  const std::filesystem::path taken = own / kept.filename();
  host.Send({{"screenshot", taken.string()}});
  Image picture = DecodeImage(ReadFile(taken));
  CopyFile(taken, kept);  // Written beside it, then renamed into place.
  return picture;
}

void HostConsole::CallObject(const std::string& object, const std::string& method, const std::string& argument) {
  host.Send({{"call", method}, {"object", object}, {"arg", argument}});
}

}  // namespace quorva::test
