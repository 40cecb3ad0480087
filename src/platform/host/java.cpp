#include "platform/host/java.h"

#include "platform/base/error.h"

namespace quorva {
namespace {

std::shared_ptr<JavaRuntime> installed;

}  // namespace

JavaValue JavaObject::Invoke(std::string_view method, std::span<const JavaValue> arguments, JavaResult result) const {
  if (!peer_) Fail("Cannot call {} on a null Java object", method);
  return peer_->Call(method, arguments, result);
}

JavaObject JavaClass::Implement(JavaProxyHandler handler) const {
  return JavaRuntime::Current().Implement(name_, std::move(handler));
}

JavaObject CurrentActivity() { return JavaClass("quorva.Host").Get<JavaObject>("currentActivity"); }

void JavaRuntime::Install(std::shared_ptr<JavaRuntime> runtime) { installed = std::move(runtime); }

bool JavaRuntime::IsInstalled() { return installed != nullptr; }

JavaRuntime& JavaRuntime::Current() {
  if (!installed) Fail("There is no Java host");
  return *installed;
}

void detail::FailJavaResult(std::string_view member) {
  Fail("The Java member {} gave another type than expected", member);
}

}  // namespace quorva
