#pragma once

#include <memory>
#include <string>

#include "platform/host/java.h"

namespace quorva::hosttest {

/// The host application's side of the mountain trail's bridge, as the in-app host has it. It has none of the host's
/// own screens, so it answers at once where a host would answer from one: a tutorial that a content opens is closed
/// again, as by a user who has read it. The trail's other notifications need no answer and are only heard.
///
/// `Serve` puts it in place of the host's class for as long as the returned holder lives; the holder is owned by the
/// in-app host, and the answers go to the trail's bridge object by name, at the start of the next frame.
class TrailInterface final : public InProcessClass {
 public:
  static constexpr const char* kClass = "com.tolmek.brontal.fenlow.BugakInterfaceBridge";
  static constexpr const char* kTrailObject = "[Bugarksan Manager]";

  /// Serves the class from now on; the holder stops serving it when it goes, unless another has taken its place.
  static std::shared_ptr<void> Serve();

  JavaObject New(std::span<const JavaValue> arguments) override;

 private:
  static void Hear(const std::string& method, std::span<const JavaValue> arguments);
};

}  // namespace quorva::hosttest
