#pragma once

#include <iosfwd>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "app/player.h"
#include "platform/host/console_runtime.h"

namespace quorva::app {

/// Lets another process be the host application, with one JSON object a line each way; see docs/host-console.md.
class HostConsole final {
 public:
  /// Takes the place of Java for as long as it lives, so make it before the player.
  explicit HostConsole(std::ostream& output);
  ~HostConsole();

  /// Obeys commands until the input ends.
  void Serve(Player& player, std::istream& input);

 private:
  /// Returns what the command adds to its reply; throws if it fails.
  Json::Members Obey(Player& player, const Json& command);
  void Wait(Player& player, const std::string& callback, double seconds);
  bool TakeCallback(const std::string& name);
  void Report(const OutgoingCall& call);
  void Print(Json::Members members);

  std::mutex mutex_;
  std::ostream& output_;
  std::map<std::string, int> untakenCallbacks_;
  std::shared_ptr<ConsoleRuntime> runtime_;
};

}  // namespace quorva::app
