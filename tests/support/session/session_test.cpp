/*
 * Restarts the AR session on the simulated phone and gathers what went wrong. The constructor
 * registers the session types, starts the bus and then spawns the camera manager that both restart
 * methods drive.
 */
#include "tests/support/session/session_test.h"

#include "ar/session/register_types.h"
#include "tests/support/bus/bus_recorder.h"

namespace quorva::test {

SessionTest::SessionTest() {
  ar::RegisterSessionTypes();
  StartBus();
  cameraManager = Spawn(R"({"template": "ar/camera_manager"})")->GetComponent<ar::ARCameraManager>();
}

TaskHandle SessionTest::BeginRestart(std::string_view settings, ar::ARCameraManager::OnFail onFail) {
  const std::string json = Json::Parse(settings).Set("$type", "ARSessionConfigProperty").Dump();
  const auto config = Resources::Source().Parse(json, "settings.json").As<ar::ARSessionConfigProperty>();
  return StartOwnerlessTask(
      cameraManager->Restart_ARSessionStream(config, MakeShared<core::PhotographyConfig>(), std::move(onFail)));
}

std::string SessionTest::Restart(std::string_view settings) {
  // Shared with the callback, since the task can outlive this call: `Fail` leaves while the
  // restart still runs.
  const auto failures = std::make_shared<std::string>();
  const TaskHandle restart = BeginRestart(settings, [failures](const std::string& text) { *failures += text; });
  if (!StepUntil([&] { return !restart.IsRunning(); })) Fail("the restart does not end");
  return *failures;
}

}  // namespace quorva::test
