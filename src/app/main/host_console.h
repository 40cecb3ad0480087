#pragma once

#include <iosfwd>
#include <mutex>

#include "app/scripted_host.h"

namespace quorva::app {

/// Lets another process be the host application, with one JSON object a line each way; see docs/host-console.md.
class HostConsole final {
 public:
  /// Takes the place of Java for as long as it lives, so make it before the player.
  explicit HostConsole(std::ostream& output);

  /// Obeys commands until the input ends.
  void Serve(Player& player, std::istream& input);

 private:
  /// Returns what the command adds to its reply; throws if it fails.
  Json::Members Obey(Player& player, const Json& command);
  void Report(const OutgoingCall& call);
  void Print(Json::Members members);

  std::mutex mutex_;
  std::ostream& output_;
  ScriptedHost host_;
};

}  // namespace quorva::app
