#include "app/scripted_host.h"

#include <chrono>

namespace quorva::app {

ScriptedHost::ScriptedHost(std::function<void(const OutgoingCall&)> observer)
    : observer_(std::move(observer)),
      runtime_(std::make_shared<ConsoleRuntime>([this](const OutgoingCall& call) { Note(call); })) {
  JavaRuntime::Install(runtime_);
}

ScriptedHost::~ScriptedHost() { JavaRuntime::Install(nullptr); }

Json::Array ScriptedHost::Await(Player& player, const std::string& callback, double seconds) {
  const auto start = std::chrono::steady_clock::now();
  while (true) {
    if (std::optional<Json::Array> arguments = Take(callback)) return *std::move(arguments);
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
    if (waited.count() > seconds) Fail("{} did not come within {} s", callback, seconds);
    player.RunFrame();
  }
}

void ScriptedHost::ForgetCallbacks() {
  const std::lock_guard lock(mutex_);
  heard_.clear();
}

void ScriptedHost::Note(const OutgoingCall& call) {
  if (observer_) observer_(call);
  const std::lock_guard lock(mutex_);
  Heard& heard = heard_[call.method];
  heard = {heard.untaken + 1, call.arguments};
}

std::optional<Json::Array> ScriptedHost::Take(const std::string& callback) {
  const std::lock_guard lock(mutex_);
  Heard& heard = heard_[callback];
  if (heard.untaken == 0) return std::nullopt;
  --heard.untaken;
  return heard.arguments;
}

}  // namespace quorva::app
