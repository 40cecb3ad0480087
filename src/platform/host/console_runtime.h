#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "platform/host/java.h"
#include "platform/reflect/json.h"

namespace quorva {

/// A call that the player has made on the host.
struct OutgoingCall {
  std::string className;
  std::string method;  ///< "<init>" for a constructor.
  Json::Array arguments;
};

/// The back-end for a host that is not Java, but speaks text. Every class exists and has every member: each call is
/// handed to `report`, and returns what the host has said beforehand that it should, or else "", 0 or false.
class ConsoleRuntime final : public JavaRuntime, public std::enable_shared_from_this<ConsoleRuntime> {
 public:
  /// `report` runs on the calling thread, one call at a time.
  explicit ConsoleRuntime(std::function<void(const OutgoingCall&)> report) : report_(std::move(report)) {}

  /// What a method or static field gives from now on: for that first argument, or for any.
  void Answer(std::string member, std::optional<std::string> argument, std::string value);

  JavaObject New(std::string_view className, std::span<const JavaValue> arguments) override;
  JavaValue CallStatic(std::string_view className, std::string_view method, std::span<const JavaValue> arguments,
                       JavaResult result) override;
  JavaValue GetStatic(std::string_view className, std::string_view field, JavaResult result) override;
  JavaObject Implement(std::string_view interfaceName, JavaProxyHandler handler) override;

 private:
  JavaObject MakeObject(std::string_view className);
  JavaValue Result(std::string_view className, std::string_view member, std::span<const JavaValue> arguments,
                   JavaResult result);

  std::mutex mutex_;
  std::function<void(const OutgoingCall&)> report_;
  std::map<std::pair<std::string, std::optional<std::string>>, std::string> answers_;
};

}  // namespace quorva
