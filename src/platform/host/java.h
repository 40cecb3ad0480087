#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Calls out to the host application's Java classes, by name. The overload is chosen by the number and types of the
// arguments. A missing class or method, a Java exception, a result of another type and a missing host all throw Error.
// A class that the player serves in process (`InProcessClass`) answers before the host, and also where there is none.
//
//     JavaObject bridge = JavaClass("com.example.Bridge").Call<JavaObject>("getInstance");
//     bridge.Call("OnReady", "y", true);
//     std::optional<std::string> text = bridge.Call<JavaString>("OnGetText", id);

namespace quorva {

class JavaObject;
class JavaPeer;

/// A Java string, which may be null.
using JavaString = std::optional<std::string>;

/// An argument or result; the first alternative is null.
using JavaValue = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, std::vector<float>,
                               std::vector<std::string>, JavaObject>;

/// What a caller will do with a result. A back-end that is not typed, as Java is, answers accordingly.
enum class JavaResult { Ignored, Boolean, Number, String, Array, Object };

/// Receives the calls that Java makes on a proxy, on whichever thread makes them.
using JavaProxyHandler = std::function<void(const std::string& method, std::span<const JavaValue> arguments)>;

/// A shared reference to an object of the host, or null. Any thread may use it.
class JavaObject final {
 public:
  JavaObject() = default;
  explicit JavaObject(std::shared_ptr<JavaPeer> peer) : peer_(std::move(peer)) {}

  explicit operator bool() const { return peer_ != nullptr; }
  const std::shared_ptr<JavaPeer>& Peer() const { return peer_; }

  /// Result is void, JavaString, JavaObject, bool, a number type of JavaValue, or one of its arrays.
  template <class Result = void, class... Arguments>
  Result Call(std::string_view method, const Arguments&... arguments) const;

  JavaValue Invoke(std::string_view method, std::span<const JavaValue> arguments,
                   JavaResult result = JavaResult::Ignored) const;

 private:
  std::shared_ptr<JavaPeer> peer_;
};

/// A class or interface of the host, by its binary name ("android.os.Build$VERSION"). It is looked up at each use.
class JavaClass final {
 public:
  explicit JavaClass(std::string name) : name_(std::move(name)) {}

  template <class... Arguments>
  JavaObject New(const Arguments&... arguments) const;

  /// Calls a static method.
  template <class Result = void, class... Arguments>
  Result Call(std::string_view method, const Arguments&... arguments) const;

  /// Reads a static field.
  template <class Result>
  Result Get(std::string_view field) const;

  /// An object that implements this interface. The handler lives as long as Java holds the object.
  JavaObject Implement(JavaProxyHandler handler) const;

 private:
  std::string name_;
};

/// The activity that the host has named as the player's; null if it has named none.
JavaObject CurrentActivity();

/// A back-end's side of a JavaObject.
class JavaPeer {
 public:
  virtual ~JavaPeer() = default;
  virtual JavaValue Call(std::string_view method, std::span<const JavaValue> arguments, JavaResult result) = 0;
};

/// A class or interface that the player itself serves under a Java name, so that it answers on every host: a phone's
/// plug-in that a desk has no Java for, say. Its members run on the calling thread, so they must be thread-safe.
/// A member that it lacks throws Error.
class InProcessClass {
 public:
  virtual ~InProcessClass() = default;

  virtual JavaObject New(std::span<const JavaValue> arguments);
  virtual JavaValue CallStatic(std::string_view method, std::span<const JavaValue> arguments);
  virtual JavaValue GetStatic(std::string_view field);
  /// By default an object whose every call goes to `handler` and answers null, as a proxy of an interface does.
  virtual JavaObject Implement(JavaProxyHandler handler);

  /// Serves `served` under `className` from now on, before any runtime; null stops serving it. Safe on any thread.
  static void Serve(std::string className, std::shared_ptr<InProcessClass> served);
  /// Null if nothing is served under that name.
  static std::shared_ptr<InProcessClass> Find(std::string_view className);
};

/// The way to the host's classes: a Java virtual machine (jni_runtime.h) or the host console (console_runtime.h).
class JavaRuntime {
 public:
  /// Chooses the back-end, before the first frame. Null means that there is no Java host.
  static void Install(std::shared_ptr<JavaRuntime> runtime);
  static bool IsInstalled();
  static JavaRuntime& Current();

  virtual ~JavaRuntime() = default;
  virtual JavaObject New(std::string_view className, std::span<const JavaValue> arguments) = 0;
  virtual JavaValue CallStatic(std::string_view className, std::string_view method,
                               std::span<const JavaValue> arguments, JavaResult result) = 0;
  virtual JavaValue GetStatic(std::string_view className, std::string_view field, JavaResult result) = 0;
  virtual JavaObject Implement(std::string_view interfaceName, JavaProxyHandler handler) = 0;
};

namespace detail {

[[noreturn]] void FailJavaResult(std::string_view member);

// In process first, then the runtime.
JavaObject NewObject(std::string_view className, std::span<const JavaValue> arguments);
JavaValue CallStatic(std::string_view className, std::string_view method, std::span<const JavaValue> arguments,
                     JavaResult result);
JavaValue GetStatic(std::string_view className, std::string_view field, JavaResult result);

template <class T>
JavaValue ToJava(const T& value) {
  if constexpr (std::is_null_pointer_v<T>) {
    return {};
  } else if constexpr (std::is_same_v<T, JavaString>) {
    return value ? JavaValue(*value) : JavaValue();
  } else if constexpr (std::is_convertible_v<T, std::string_view>) {
    return std::string(value);
  } else {
    return value;
  }
}

template <class T>
constexpr JavaResult kJavaResult = std::is_void_v<T>               ? JavaResult::Ignored
                                   : std::is_same_v<T, bool>       ? JavaResult::Boolean
                                   : std::is_arithmetic_v<T>       ? JavaResult::Number
                                   : std::is_same_v<T, JavaString> ? JavaResult::String
                                   : std::is_same_v<T, JavaObject> ? JavaResult::Object
                                                                   : JavaResult::Array;

template <class T>
T FromJava([[maybe_unused]] const JavaValue& value, [[maybe_unused]] std::string_view member) {
  if constexpr (!std::is_void_v<T>) {
    return std::visit(
        [&]<class Held>(const Held& held) -> T {
          if constexpr (std::is_same_v<Held, T> ||
                        (std::is_same_v<Held, std::string> && std::is_same_v<T, JavaString>)) {
            return held;
          } else if constexpr (kJavaResult<Held> == JavaResult::Number && kJavaResult<T> == JavaResult::Number) {
            return static_cast<T>(held);
          } else if constexpr (std::is_same_v<Held, std::monostate> && !std::is_arithmetic_v<T>) {
            return T();
          } else {
            FailJavaResult(member);
          }
        },
        value);
  }
}

}  // namespace detail

template <class Result, class... Arguments>
Result JavaObject::Call(std::string_view method, const Arguments&... arguments) const {
  const std::vector<JavaValue> values{detail::ToJava(arguments)...};
  return detail::FromJava<Result>(Invoke(method, values, detail::kJavaResult<Result>), method);
}

template <class... Arguments>
JavaObject JavaClass::New(const Arguments&... arguments) const {
  return detail::NewObject(name_, std::vector<JavaValue>{detail::ToJava(arguments)...});
}

template <class Result, class... Arguments>
Result JavaClass::Call(std::string_view method, const Arguments&... arguments) const {
  const std::vector<JavaValue> values{detail::ToJava(arguments)...};
  return detail::FromJava<Result>(detail::CallStatic(name_, method, values, detail::kJavaResult<Result>), method);
}

template <class Result>
Result JavaClass::Get(std::string_view field) const {
  return detail::FromJava<Result>(detail::GetStatic(name_, field, detail::kJavaResult<Result>), field);
}

}  // namespace quorva
