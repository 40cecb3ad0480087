#pragma once

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "tests/support/console/host_console.h"

namespace quorva {

inline constexpr const char* kBridge = "[Bugarksan Manager]";
inline constexpr int kSecond = 30;

/// Woods and trail of the map; the simulated room has nothing this green.
inline int MapPixels(const Image& image) {
  return static_cast<int>(
      std::ranges::count_if(image.Pixels(), [](Pixel p) { return p.g > p.r + 25 && p.g > p.b + 15; }));
}
inline int Share(int pixels, const Image& image) { return pixels * 100 / (image.Width() * image.Height()); }

/// The real player on the sample hub, with the test as the host's trail screens. Its checks are the trail's calls,
/// objects and the shares of the screen that the map fills, so the phone has a quarter of the usual pixels.
class TrailConsole : public test::HostConsole {
 protected:
  explicit TrailConsole(std::vector<std::string> options = test::kQuarterScreen) : HostConsole(std::move(options)) {}

  void Trail(const std::string& method, const std::string& argument = "") { CallObject(kBridge, method, argument); }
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
};

}  // namespace quorva
