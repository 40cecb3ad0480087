#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/player.h"
#include "platform/host/console_runtime.h"

namespace quorva::app {

/// A host that is a script, not a Java program. It takes Java's place for as long as it lives, so make it before
/// the player.
class ScriptedHost final {
 public:
  /// `observer` sees each call that the player makes on its host.
  explicit ScriptedHost(std::function<void(const OutgoingCall&)> observer = {});
  ~ScriptedHost();

  void Answer(std::string callback, std::optional<std::string> argument, std::string value) {
    runtime_->Answer(std::move(callback), std::move(argument), std::move(value));
  }

  /// Runs frames until a callback of that name has come that no earlier wait took, and returns the arguments of the
  /// latest one. Throws after that much real time, or as soon as one of the failures has come.
  Json::Array Await(Player& player, const std::string& callback, double seconds);

  /// The callbacks that end every wait with an error, such as a failed download.
  void FailOn(std::vector<std::string> failures) { failures_ = std::move(failures); }

  /// Makes later waits wait for new callbacks.
  void ForgetCallbacks();

  /// Starts the player as the host application does before it shows any content: answers the node relation, the
  /// system language and the global texts in that language, waits until the player is ready, gives it the host's
  /// bottom bar and starts the AR service. False if the service cannot be used.
  bool StartPlayer(Player& player, const std::string& language, double seconds);

 private:
  struct Heard {
    int untaken = 0;
    Json::Array arguments;
  };

  void Note(const OutgoingCall& call);
  std::optional<Json::Array> Take(const std::string& callback);
  /// Throws if a failure has come since the callbacks were last forgotten.
  void CheckFailures(const std::string& awaited);

  std::mutex mutex_;
  std::map<std::string, Heard> heard_;
  std::function<void(const OutgoingCall&)> observer_;
  std::vector<std::string> failures_;
  std::shared_ptr<ConsoleRuntime> runtime_;
};

}  // namespace quorva::app
