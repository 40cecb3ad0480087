#pragma once

#include <gmock/gmock.h>

#include <string>

#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "tests/support/console/console_player.h"

namespace quorva {

inline constexpr const char* kBridge = "[Bugarksan Manager]";
inline constexpr int kSecond = 30;

/// Woods and trail of the map; the simulated room has nothing this green.
inline int MapPixels(const Image& image) {
  return static_cast<int>(
      std::ranges::count_if(image.Pixels(), [](Pixel p) { return p.g > p.r + 25 && p.g > p.b + 15; }));
}
inline int Share(int pixels, const Image& image) { return pixels * 100 / (image.Width() * image.Height()); }

/// The real player on the sample hub, with the test as the host's trail screens.
class TrailConsole : public testing::Test {
 protected:
  TrailConsole() {
    host.Send({{"answer", "OnGetSystemLanguage"}, {"value", "kr"}});
    host.Call("UnityBaseStreamStart", "develop");
    host.Wait("OnBaseStreamComplete");
  }

  void Enter(const std::string& id) {
    const Json menu = Json::Parse(ReadTextFile(InstallationPath() / "samples/nodes.json"));
    const Json node =
        *std::ranges::find_if(menu["NodeDataset"].AsArray(), [&](const Json& one) { return one["id"] == id; });
    for (const auto& [call, answer] : {std::pair("ContentQELDownload", "OnQELDownloadSuccess"),
                                       {"ContentNodeSelect", "OnContentEnterStreamComplete"},
                                       {"ContentNodeEventSelect", "OnNodeEventSuccess"}}) {
      host.Call(call, node.Dump());
      host.Wait(answer);
    }
  }
  void Trail(const std::string& method, const std::string& argument = "") {
    host.Send({{"call", method}, {"object", kBridge}, {"arg", argument}});
  }
  /// The arguments of the trail's latest call of that name, which must have come.
  Json::Array TrailCall(const std::string& method) {
    for (auto call = host.callbacks.rbegin(); call != host.callbacks.rend(); ++call) {
      if ((*call)["callback"] == method && (*call)["class"] == "com.tolmek.brontal.fenlow.BugakInterfaceBridge") {
        return (*call)["args"].AsArray();
      }
    }
    ADD_FAILURE() << "no call " << method;
    return {};
  }
  Image Picture(const std::string& name) {
    host.Send({{"screenshot", name}});
    return DecodeImage(ReadFile(name));
  }

  test::ConsolePlayer host;
};

}  // namespace quorva
