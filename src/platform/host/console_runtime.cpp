/*
 * Answers Java calls from a table of prepared strings. Constructors and calls on a peer both end
 * in CallStatic, which converts the arguments to JSON, reports the call and then looks up its
 * answer; GetStatic looks up without reporting. One mutex guards the table and keeps the reports
 * in sequence.
 */
#include "platform/host/console_runtime.h"

#include "platform/base/text.h"

namespace quorva {
namespace {

/// Its calls count as calls on its class.
class ConsolePeer final : public JavaPeer {
 public:
  // Sharing the runtime keeps it alive for as long as a peer is held, even after another one is
  // installed.
  ConsolePeer(std::shared_ptr<JavaRuntime> runtime, std::string_view name)
      : className(name), runtime_(std::move(runtime)) {}

  JavaValue Call(std::string_view method, std::span<const JavaValue> arguments, JavaResult result) override {
    return runtime_->CallStatic(className, method, arguments, result);
  }

  const std::string className;

 private:
  std::shared_ptr<JavaRuntime> runtime_;
};

// Visits a JavaValue. An object is reduced to the name of its class, because text cannot carry a
// reference.
struct ToJson {
  Json operator()(std::monostate) const { return nullptr; }
  Json operator()(const JavaObject& object) const {
    if (!object) return {};
    // An object served in process has no class that the host knows.
    const auto* const peer = dynamic_cast<const ConsolePeer*>(object.Peer().get());
    return Json::Object({{"class", peer ? peer->className : ""}});
  }
  template <class T>
  Json operator()(const std::vector<T>& items) const {
    return Json::Array(items.begin(), items.end());
  }
  Json operator()(const auto& value) const { return value; }
};

}  // namespace

void ConsoleRuntime::Answer(std::string member, std::optional<std::string> argument, std::string value) {
  const std::lock_guard lock(mutex_);
  // A later answer for the same key replaces the earlier one. The key holds no class name, so
  // methods of the same name on two classes share their answers.
  answers_[{std::move(member), std::move(argument)}] = std::move(value);
}

JavaObject ConsoleRuntime::New(std::string_view className, std::span<const JavaValue> arguments) {
  // The get cannot fail, since Result gives a JavaObject whenever an object is asked for.
  return std::get<JavaObject>(CallStatic(className, "<init>", arguments, JavaResult::Object));
}

JavaValue ConsoleRuntime::CallStatic(std::string_view className, std::string_view method,
                                     std::span<const JavaValue> arguments, JavaResult result) {
  OutgoingCall call{std::string(className), std::string(method)};
  for (const JavaValue& argument : arguments) call.arguments.push_back(std::visit(ToJson(), argument));
  const std::lock_guard lock(mutex_);
  // The lock is held during the report, and std::mutex is not recursive: the callback must not
  // call Answer or make another call on this runtime. The answer to this call has to be set
  // beforehand.
  report_(call);
  return Result(className, method, arguments, result);
}

JavaValue ConsoleRuntime::GetStatic(std::string_view className, std::string_view field, JavaResult result) {
  const std::lock_guard lock(mutex_);
  // The path serves as the class name of an object result: currentActivity of quorva.Host becomes
  // a peer named "quorva.Host.currentActivity", and its calls are reported under that. The answer
  // is still found by the bare field name.
  return Result(std::string(className).append(".").append(field), field, {}, result);
}

JavaObject ConsoleRuntime::Implement(std::string_view interfaceName, JavaProxyHandler) {
  return MakeObject(interfaceName);  // Such a host calls back by name, not through an object.
}

JavaObject ConsoleRuntime::MakeObject(std::string_view className) {
  // shared_from_this requires that a shared_ptr already owns the runtime.
  return JavaObject(std::make_shared<ConsolePeer>(shared_from_this(), className));
}

JavaValue ConsoleRuntime::Result(std::string_view className, std::string_view member,
                                 std::span<const JavaValue> arguments, JavaResult result) {
  // An answer for the exact first argument goes before the general one. Given "1" for get with "a"
  // and "2" for get with no argument named, get("a") finds "1", while get("b") and get(5) find
  // "2".
  const std::string* const first = arguments.empty() ? nullptr : std::get_if<std::string>(&arguments.front());
  auto found = first ? answers_.find({std::string(member), *first}) : answers_.end();
  if (found == answers_.end()) found = answers_.find({std::string(member), std::nullopt});
  const std::string answer = found == answers_.end() ? "" : found->second;

  switch (result) {
    case JavaResult::Boolean:
      return answer == "true";
    case JavaResult::Number:
      // Text that does not parse counts as 0. FromJava later casts the int64_t to the number type
      // that the caller wants.
      return int64_t{ParseNumber<int64_t>(answer).value_or(0)};
    case JavaResult::String:
      return answer;
    case JavaResult::Object:
      // An object result is a new peer whatever the answer says, so it is not null here.
      return MakeObject(className);
    default:
      // Null also stands for an array, which FromJava turns into an empty vector.
      return {};
  }
}

}  // namespace quorva
