#include "hosttest/menu/trail_interface.h"

#include "platform/base/log.h"
#include "platform/host/host_calls.h"

namespace quorva::hosttest {

std::shared_ptr<void> TrailInterface::Serve() {
  const auto served = std::make_shared<TrailInterface>();
  InProcessClass::Serve(kClass, served);
  return std::shared_ptr<void>(nullptr, [served](void*) {
    if (InProcessClass::Find(kClass) == served) InProcessClass::Serve(kClass, nullptr);
  });
}

JavaObject TrailInterface::New(std::span<const JavaValue>) { return Implement(&TrailInterface::Hear); }

void TrailInterface::Hear(const std::string& method, std::span<const JavaValue> arguments) {
  if (method != "onOpenContentTutorial") return;
  const std::string* const type = arguments.empty() ? nullptr : std::get_if<std::string>(&arguments.front());
  if (!type) return LogWarning("A tutorial was opened without its content's type");
  PostFromHost(kTrailObject, "OnCloseContentTutorial", *type);
}

}  // namespace quorva::hosttest
