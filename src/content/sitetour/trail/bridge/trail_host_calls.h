#pragma once

#include <string>
#include <vector>

#include "platform/host/java.h"
#include "shell/bridge/trail_host.h"

namespace quorva::trail {

/// What both of the trail's bridges share: the thirteen notifications to the host's trail class, and the trail's
/// flags in the settings store. Each bridge holds its own host object, made on its first call and kept as long as
/// the bridge lives; the flags live in the store, past the process.
class TrailHostCalls {
 public:
  static constexpr const char* kHostClass = shell::TrailHost::kHostClass;

  /// Whether the tutorial of that content type was closed once: its key is in the store, whatever its value.
  static bool GetTutorialCompleted(const std::string& type);
  static void SetTutorialCompleted(const std::string& type);

  // The test switches, each on only for exactly "y".
  static bool IsActiveOffsetTest();
  static bool IsActiveAnchorTest();
  static bool IsActiveContentTest();
  static void StoreOffsetTest(const std::string& value);
  /// Also tells the image-tracking planes, which read the switch when they make their anchor.
  static void StoreAnchorTest(const std::string& value);
  static void StoreContentTest(const std::string& value);

  void OnOpenContentTutorial(const std::string& type);
  void OnCompleteContent(const std::string& type, int score);
  void SetTutorialTexture(const std::vector<std::string>& paths, bool isMain);
  void OnStartContent(const std::string& type);
  void OnIntroComplete(const std::string& type, const std::string& subData);
  void OnImageTrackingSuccess(const std::string& type);
  void OnImageTrackingRedo(const std::string& type);
  void SetStampOnImage(const std::vector<std::string>& paths);
  void SetStampOffImage(const std::vector<std::string>& paths);
  void SetNativeUISounds(const std::vector<std::string>& paths);
  void GetDonwnloadPath();
  void OnSetActiveDescription(bool isActive, const std::string& description);
  void OnMapIntroComplete();

 private:
  /// Calls the host's object, made on first use. Without a host the call is logged and skipped.
  template <class... Arguments>
  void CallHost(const char* method, const Arguments&... arguments);

  JavaObject wrapper;
};

/// The settings store's switch under `key`: on only for exactly "y".
bool IsSwitchOn(const std::string& key);

}  // namespace quorva::trail
