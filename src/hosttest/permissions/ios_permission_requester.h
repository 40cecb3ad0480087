#pragma once

#include <optional>
#include <vector>

#include "platform/device/permissions.h"
#include "platform/scene/behaviour.h"

namespace quorva::hosttest {

/// Asks for the camera and the microphone, and remembers from run to run which it has marked as asked.
class iOSPermissionRequester final : public Behaviour {
 public:
  static constexpr std::string_view PERMISSION_CAMERA = "iOS.permission.CAMERA";
  static constexpr std::string_view PERMISSION_MICROPHONE = "iOS.permission.RECORD_AUDIO";
  static constexpr std::string_view PERMISSION_MICROPHONE_AND_CAMERA = "iOS.permission.CAMERA&RECORD_AUDIO";

  static inline Ref<iOSPermissionRequester> Instance;

  static bool IsCamRequested();
  static bool IsMicRequested();
  static bool IsAllRequested() { return IsCamRequested() && IsMicRequested(); }

  /// These only mark; they ask the user nothing.
  static void RequestCamera();
  static void RequestAudio();
  static void RequestAll();

  static bool IsAllPermissionGranted();
  /// What is marked as asked and not granted, if anything.
  static std::optional<std::string_view> CheckPermissionDenied();

  /// Asks for what is missing, in one request, and calls one of the two.
  static Task RequestPermission(Action onSuccess, Action onFail);
  /// Asks for each in turn; `onDeny` gets those that are still missing.
  static Task RequestPermission(std::vector<Permission> permissions, Action onGrant,
                                Callback<void(const std::vector<Permission>&)> onDeny);

 private:
  void Awake() override;

  QUORVA_DESCRIBE(iOSPermissionRequester, Behaviour);
};

}  // namespace quorva::hosttest
