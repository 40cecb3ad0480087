/*
 * Routes calls by class name, to a class served in process if there is one and otherwise to the
 * installed runtime. The templates in java.h convert the arguments and come in through the detail
 * functions. Calls on an object go straight to its peer, so its back-end is settled when the
 * object is made. The table of served classes has a lock; the installed runtime has none, and must
 * be set before other threads make calls.
 */
#include "platform/host/java.h"

#include <map>
#include <mutex>

#include "platform/base/error.h"

namespace quorva {
namespace {

std::shared_ptr<JavaRuntime> installed;

struct ServedClasses {
  std::mutex mutex;
  // The transparent comparison lets Find search by string_view without building a string.
  std::map<std::string, std::shared_ptr<InProcessClass>, std::less<>> byName;
};

ServedClasses& Served() {
  // Built on first use, so that a static initializer elsewhere can already call Serve.
  static ServedClasses served;
  return served;
}

/// What `InProcessClass::Implement` makes: the handler hears every call.
class ProxyPeer final : public JavaPeer {
 public:
  explicit ProxyPeer(JavaProxyHandler handler) : handler_(std::move(handler)) {}

  JavaValue Call(std::string_view method, std::span<const JavaValue> arguments, JavaResult) override {
    // The handler returns nothing, so the answer is null. FromJava makes that an empty string,
    // object or array, but throws if the caller wanted a bool or a number.
    handler_(std::string(method), arguments);
    return {};
  }

 private:
  JavaProxyHandler handler_;
};

}  // namespace

JavaValue JavaObject::Invoke(std::string_view method, std::span<const JavaValue> arguments, JavaResult result) const {
  if (!peer_) Fail("Cannot call {} on a null Java object", method);
  return peer_->Call(method, arguments, result);
}

JavaObject JavaClass::Implement(JavaProxyHandler handler) const {
  // Find returns a shared pointer, which keeps the class alive through this call even if another
  // thread stops serving it meanwhile.
  if (const auto served = InProcessClass::Find(name_)) return served->Implement(std::move(handler));
  return JavaRuntime::Current().Implement(name_, std::move(handler));
}

// The class is looked up like any other, so an in-process quorva.Host would answer first. With
// neither that nor a runtime, this throws.
JavaObject CurrentActivity() { return JavaClass("quorva.Host").Get<JavaObject>("currentActivity"); }

JavaObject InProcessClass::New(std::span<const JavaValue>) { Fail("This class cannot be constructed"); }

JavaValue InProcessClass::CallStatic(std::string_view method, std::span<const JavaValue>) {
  Fail("This class has no static method {}", method);
}

JavaValue InProcessClass::GetStatic(std::string_view field) { Fail("This class has no static field {}", field); }

JavaObject InProcessClass::Implement(JavaProxyHandler handler) {
  return JavaObject(std::make_shared<ProxyPeer>(std::move(handler)));
}

void InProcessClass::Serve(std::string className, std::shared_ptr<InProcessClass> served) {
  ServedClasses& classes = Served();
  std::shared_ptr<InProcessClass> dropped;  // Destroyed outside the lock: it may join threads that call in.
  // Declared after dropped, and therefore released before it is destroyed, as locals go in reverse
  // order. Swapping the two would run the old class's destructor under the lock.
  const std::lock_guard lock(classes.mutex);
  if (served) {
    // For a new name the subscript makes an empty entry, and dropped stays null.
    dropped = std::exchange(classes.byName[std::move(className)], std::move(served));
  } else if (const auto found = classes.byName.find(className); found != classes.byName.end()) {
    // Moved out first, because erase would otherwise destroy the class while the lock is held.
    dropped = std::move(found->second);
    classes.byName.erase(found);
  }
}

std::shared_ptr<InProcessClass> InProcessClass::Find(std::string_view className) {
  ServedClasses& classes = Served();
  const std::lock_guard lock(classes.mutex);
  const auto found = classes.byName.find(className);
  return found == classes.byName.end() ? nullptr : found->second;
}

void JavaRuntime::Install(std::shared_ptr<JavaRuntime> runtime) { installed = std::move(runtime); }

bool JavaRuntime::IsInstalled() { return installed != nullptr; }

JavaRuntime& JavaRuntime::Current() {
  if (!installed) Fail("There is no Java host");
  return *installed;
}

void detail::FailJavaResult(std::string_view member) {
  // Reached when FromJava has no conversion: an int32_t 5 becomes 5.0 for a caller that wants a
  // float, but ends here for one that wants a bool or a JavaString.
  Fail("The Java member {} gave another type than expected", member);
}

JavaObject detail::NewObject(std::string_view className, std::span<const JavaValue> arguments) {
  if (const auto served = InProcessClass::Find(className)) return served->New(arguments);
  return JavaRuntime::Current().New(className, arguments);
}

JavaValue detail::CallStatic(std::string_view className, std::string_view method, std::span<const JavaValue> arguments,
                             JavaResult result) {
  // The kind of result is not passed on, so a served class must itself return a type that FromJava
  // accepts for the caller.
  if (const auto served = InProcessClass::Find(className)) return served->CallStatic(method, arguments);
  return JavaRuntime::Current().CallStatic(className, method, arguments, result);
}

JavaValue detail::GetStatic(std::string_view className, std::string_view field, JavaResult result) {
  if (const auto served = InProcessClass::Find(className)) return served->GetStatic(field);
  return JavaRuntime::Current().GetStatic(className, field, result);
}

}  // namespace quorva
