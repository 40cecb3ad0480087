/*
 * Plays the host's part for a script: it installs a `ConsoleRuntime`, notes the calls that the
 * player makes on it, and runs frames until an awaited one has come. `Note` counts calls by method
 * name; `Await` alternates between `Take`, `CheckFailures` and a frame. The mutex guards the
 * notes, as calls may come from other threads than the one that waits.
 */
#include "app/scripted_host.h"

#include <chrono>

#include "core/util/csv_reader.h"
#include "platform/base/text.h"
#include "platform/host/host_calls.h"
#include "platform/storage/folders.h"

namespace quorva::app {

// `runtime_` is the last member, so the mutex and the map that its callback uses exist before it
// and outlive it.
ScriptedHost::ScriptedHost(std::function<void(const OutgoingCall&)> observer)
    : observer_(std::move(observer)),
      runtime_(std::make_shared<ConsoleRuntime>([this](const OutgoingCall& call) { Note(call); })) {
  JavaRuntime::Install(runtime_);
}

ScriptedHost::~ScriptedHost() { JavaRuntime::Install(nullptr); }

bool ScriptedHost::StartPlayer(Player& player, const std::string& language, double seconds) {
  // The answers are set before the first frame runs, because the player may ask for them while it
  // starts.
  Answer("OnCheckNodeRelation", {}, "y");
  Answer("OnGetSystemLanguage", {}, language);
  for (const auto& row : core::CSVReader::Read(InstallationPath() / "samples/products/global_text.csv")) {
    Answer("OnGetGlobalText", core::CSVReader::ToText(row.At("id")), core::CSVReader::ToText(row.At(language)));
  }
  Await(player, "OnUnityIsReady", seconds);
  CallFromHost(kBridgeObject, "SetNativeBottomUIArea", "200");
  // Drops what came during the start, so that only a callback from after this point can end the
  // next wait.
  ForgetCallbacks();
  CallFromHost(kBridgeObject, "UnityBaseStreamStart", "develop");
  const Json::Array answer = Await(player, "OnBaseStreamComplete", seconds);
  return !answer.empty() && answer.front() == Json("y");
}

// Taking comes before the check for failures, so the awaited callback wins if both have come. The
// time is looked at only between frames, so a slow frame can overrun the limit.
Json::Array ScriptedHost::Await(Player& player, const std::string& callback, double seconds) {
  const auto start = std::chrono::steady_clock::now();
  while (true) {
    if (std::optional<Json::Array> arguments = Take(callback)) return *std::move(arguments);
    CheckFailures(callback);
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
    if (waited.count() > seconds) Fail("{} did not come within {} s", callback, seconds);
    player.RunFrame();
  }
}

void ScriptedHost::ForgetCallbacks() {
  const std::lock_guard lock(mutex_);
  heard_.clear();
}

// Looks without taking: a failure that has come goes on ending waits until `ForgetCallbacks`.
void ScriptedHost::CheckFailures(const std::string& awaited) {
  const std::lock_guard lock(mutex_);
  for (const std::string& failure : failures_) {
    const auto found = heard_.find(failure);
    if (found == heard_.end() || found->second.untaken == 0) continue;
    std::vector<std::string> arguments;
    for (const Json& argument : found->second.arguments) {
      arguments.push_back(argument.IsString() ? argument.AsString() : argument.Dump());
    }
    Fail("{}({}) came instead of {}", failure, Join(arguments, ", "), awaited);
  }
}

void ScriptedHost::Note(const OutgoingCall& call) {
  // Runs outside the lock, so an observer may call back into this host without a deadlock.
  if (observer_) observer_(call);
  const std::lock_guard lock(mutex_);
  Heard& heard = heard_[call.method];
  // Counts up but keeps only the latest arguments: after calls with "a" and then "b", two takes
  // both give "b".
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
