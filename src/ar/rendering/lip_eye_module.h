#pragma once

#include <string_view>

#include "platform/base/log.h"
#include "platform/device/session_config.h"

namespace quorva::ar {

/// What an application that embeds the player is built with.
struct ARProjectSettings {
  bool LipEyeModuleEnabled = false;
};

/// What the building of such an application must know of the AR service's finer lip and eye tracking. At run time,
/// `Session::CheckModuleAvailability` says whether the phone has it.
namespace LipEyeModule {

inline bool IsEnabled(const ARProjectSettings& settings) { return settings.LipEyeModuleEnabled; }

inline std::string_view GetAndroidManifestSnippet(const ARProjectSettings&) {
  return R"(<application><meta-data android:name="com.google.ar.core.DEPENDENCIES" )"
         R"(android:value="augmented_face_improved_lip_eye"/></application>)";
}

/// Logs why not.
inline bool IsCompatibleWithSessionConfig(const ARProjectSettings& settings, const SessionConfig& config) {
  const bool needed = config.augmentedFaceMode == AugmentedFaceMode::MeshImprovedLipEye ||
                      config.augmentedFaceMode == AugmentedFaceMode::MeshImprovedEye;
  if (!needed || IsEnabled(settings)) return true;
  LogError(
      "LipEyeModule should be enabled since there is an ARCoreSessionConfig setting AugmentedFaceMode to "
      "MeshImprovedEye/MeshImprovedLipEye.");
  return false;
}

}  // namespace LipEyeModule
}  // namespace quorva::ar
