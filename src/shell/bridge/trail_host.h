#pragma once

#include <string>

#include "platform/host/host_calls.h"

namespace quorva::shell {

/// What the mountain trail's bridge and every host of it agree on: the host's class that hears the trail, the scene
/// object that hears the host, and how a host answers a tutorial.
/// Only names and one call; it owns nothing.
struct TrailHost {
  static constexpr const char* kHostClass = "com.tolmek.brontal.fenlow.BugakInterfaceBridge";
  static constexpr const char* kObjectName = "[Bugarksan Manager]";

  /// What a host sends once its user has read the tutorial that "onOpenContentTutorial" showed: the bridge's
  /// "OnCloseContentTutorial", at the start of the next frame. From any thread.
  static void CloseTutorial(const std::string& type) { PostFromHost(kObjectName, "OnCloseContentTutorial", type); }
};

}  // namespace quorva::shell
