/*
 * Logs the state of the app services at start, and ties a button to a file path and the action to
 * run on it.
 */
#include "hosttest/demos/small_demos.h"

#include <filesystem>

#include "platform/base/log.h"
#include "platform/host/application.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace quorva::hosttest {

void AppServicesTest::Start() { LogError("The app services are {}", Application::Current().appServicesStatus); }

void VideoButton::SetButton(const std::string& path, Callback<void(const std::string&)> action) {
  m_path = path;
  m_action = action;
  // The handler carries its own copies; `Invoke` uses the members.
  GetComponent<Button>()->onClick.Connect(this, [action, path] { action(path); });
  // A path such as "clips/a.mp4" is labelled "a.mp4".
  GetComponentInChildren<Text>()->SetText(std::filesystem::path(path).filename());
}

}  // namespace quorva::hosttest
