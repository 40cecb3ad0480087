#include "hosttest/menu/trail_interface.h"

#include "platform/base/log.h"
#include "platform/host/host_calls.h"
#include "shell/bridge/trail_host.h"

namespace quorva::hosttest {
namespace {

using shell::TrailHost;

/// The text argument at that place; null if there is none there.
const std::string* TextAt(std::span<const JavaValue> arguments, std::size_t index) {
  return index < arguments.size() ? std::get_if<std::string>(&arguments[index]) : nullptr;
}

}  // namespace

std::shared_ptr<void> TrailInterface::Serve(std::string hostObject) {
  const auto served = std::make_shared<TrailInterface>(std::move(hostObject));
  InProcessClass::Serve(TrailHost::kHostClass, served);
  return std::shared_ptr<void>(nullptr, [served](void*) {
    if (InProcessClass::Find(TrailHost::kHostClass) == served) {
      InProcessClass::Serve(TrailHost::kHostClass, nullptr);
    }
  });
}

JavaObject TrailInterface::New(std::span<const JavaValue>) {
  // The object may outlive this class's serving: it holds what it needs.
  return Implement([hostObject = hostObject_](const std::string& method, std::span<const JavaValue> arguments) {
    Hear(hostObject, method, arguments);
  });
}

void TrailInterface::Hear(const std::string& hostObject, const std::string& method,
                          std::span<const JavaValue> arguments) {
  if (method == "onOpenContentTutorial") {
    const std::string* const type = TextAt(arguments, 0);
    if (!type) return LogWarning("A tutorial was opened without its content's type");
    TrailHost::CloseTutorial(*type);
  } else if (method == "onIntroComplete") {
    // The intro's end carries a video's path only where the host is to play it.
    if (const std::string* const video = TextAt(arguments, 1); video && !video->empty()) {
      PostFromHost(hostObject, "PlayHostVideo", *video);
    }
  }
}

}  // namespace quorva::hosttest
