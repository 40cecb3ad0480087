#pragma once

#include "platform/host/java.h"
#include "shell/bridge/native_bridge.h"

namespace quorva::shell {

class QuorvaARManager;

/// Turns each callback into a call of the Java method of that name on the host's bridge object.
/// A Java exception ends that one callback. Without such an object, nothing is delivered and every answer is empty.
/// It holds the host's bridge object, fetched once when it wakes, for as long as it lives.
class AndroidNativeBridge final : public NativeBridge {
 public:
  static constexpr const char* kJavaClass = "com.google.firebase.UnityBridge";

  /// The name of the host's method that hears a callback; empty for one that never reaches a Java host.
  static std::string_view JavaMethod(HostCallback callback);

  /// Adds one beside the manager, unless a bridge is there already: `QuorvaARManager::AddHostBridge`.
  static void AddBeside(QuorvaARManager& manager);

 private:
  void Awake() override;
  void Notify(HostCallback callback, Arguments args) override;
  std::string Ask(HostCallback callback, Arguments args) override;

  JavaObject unityActivity;

  QUORVA_DESCRIBE(AndroidNativeBridge, NativeBridge);
};

}  // namespace quorva::shell
