#pragma once

#include <string>

#include "ar/session/ar_camera_manager.h"
#include "tests/support/phone/phone_test.h"

namespace quorva::test {

/// The simulated phone with the product's bus and AR camera manager. There is no session until `Restart`.
class SessionTest : public PhoneTest {
 protected:
  SessionTest();

  /// Runs a restart to its end, with these fields of an `ARSessionConfigProperty`; returns its failures' texts.
  std::string Restart(std::string_view settings = "{}");
  /// Only starts it.
  TaskHandle BeginRestart(std::string_view settings, ar::ARCameraManager::OnFail onFail = {});

  Ref<ar::ARCameraManager> cameraManager;
};

}  // namespace quorva::test
