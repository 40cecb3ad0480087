#pragma once

#include <string>

namespace quorva {

enum class RuntimePlatform {
  OSXEditor,
  OSXPlayer,
  WindowsPlayer,
  WindowsEditor,
  IPhonePlayer,
  Android,
  LinuxPlayer,
  LinuxEditor
};

/// What the player believes it is running in. These are settings, not facts of the build: whoever starts the player
/// (or a test) fills them in first, and they then choose back-ends and package names. One per process (`Single`):
/// `ResetSingles` gives back the defaults.
struct Application {
  static Application& Current();

  /// The defaults, with this build's version.
  Application();

  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  bool isEditor = false;
  bool isPlaying = true;  ///< False in an authoring tool that is not running the scene.

  std::string identifier = "com.quorva.player";
  std::string version;
  std::string engineVersion;

  std::string appServicesStatus = "available";  ///< What the check of the phone's app services finds.
  bool runInBackground = true;                  ///< Otherwise, losing the focus pauses the player.

  std::string deviceModel = "Quorva Simulator";
  std::string deviceName = "Simulator";
  std::string operatingSystem = "Linux";
  std::string systemLanguage = "English";  ///< The language's English name.
};

}  // namespace quorva
