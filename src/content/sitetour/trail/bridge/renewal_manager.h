#pragma once

#include <string>
#include <vector>

#include "core/behaviour/scene_singleton.h"
#include "platform/host/java.h"
#include "platform/scene/behaviour.h"

namespace quorva::trail::renewal {

/// The same notifications to the host and the same flags as `BugaksanManager`, without its callbacks.
class RenewalManager final : public core::Singleton<RenewalManager> {
 public:
  static constexpr const char* kFullName = "quorva.trail.renewal.RenewalManager";

  static bool GetTutorialCompleted(const std::string& type);
  static void SetTutorialCompleted(const std::string& type);
  static bool IsActiveOffsetTest();
  static bool IsActiveAnchorTest();
  static bool IsActiveContentTest();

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

  void OnSetOffsetTest(const std::string& value);
  void OnSetAnchorTest(const std::string& value);
  void OnSetContentTest(const std::string& value);
  void OnGetDownloadPath(const std::string&) {}

 private:
  template <class... Arguments>
  void CallHost(const char* method, const Arguments&... arguments);

  JavaObject wrapper;

  QUORVA_DESCRIBE(RenewalManager, Behaviour,
                  Methods(OnSetOffsetTest, OnSetAnchorTest, OnSetContentTest, OnGetDownloadPath));
};

}  // namespace quorva::trail::renewal
