/*
 * Plays a simulated phone's session in a scene of its own and captures it frame by frame into a
 * file. The clock, the screen and the phone are shared state, so they are set before the rig
 * enters the scene, and they are not put back afterwards.
 */
#include "samples/generator/sample_recording.h"

#include "platform/base/clock.h"
#include "platform/base/screen.h"
#include "platform/device/device_session.h"
#include "platform/device/register_types.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/files.h"
#include "simulator/phone.h"
#include "simulator/session_recorder.h"

namespace quorva::samples {
namespace {

// Equals the time of the last point in `kWalk`; change the two together.
constexpr float kSeconds = 6.5f;
constexpr float kFrameTime = 1.0f / 30;
constexpr Vec2i kPictureSize{360, 640};  // Half the default screen, in its shape.

/// From the floor before the sofa around to the table, which it looks at for a while, and back away from it.
constexpr const char* kWalk = R"({"camera": {
  "position": [0, 1.2, 0], "rotation": [38.66, 0, 0],
  "path": [
    {"time": 1.5, "position": [0, 1.2, 0.1], "rotation": [40, 10, 0]},
    {"time": 3, "position": [0.6, 1.15, 0.5], "rotation": [30, 50, 0]},
    {"time": 4.5, "position": [0.7, 1.15, 0.6], "rotation": [28, 54, 0]},
    {"time": 6.5, "position": [0.3, 1.2, 0.2], "rotation": [24, 48, 0]}
  ]}})";

}  // namespace

void RecordRoomWalk(const std::filesystem::path& file) { RecordSession(file, Json::Parse(kWalk), kSeconds); }

void RecordSession(const std::filesystem::path& file, const Json& device, float seconds) {
  RegisterDeviceTypes();
  Time::Reset();
  // Each frame counts as a thirtieth of a second, however long it takes to run.
  Time::SetFixedFrameTime(kFrameTime);
  Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  Scene scene;
  simulator::Phone::Get().Change(device);

  // Dormant until `Enter`, so that the settings below are in place when the session starts.
  const Ref<SceneObject> rig = SceneObject::CreateDormant("Rig");
  const Ref<DeviceSession> session = rig->AddComponent<DeviceSession>();
  session->config.planeFindingMode = PlaneFindingMode::Horizontal;
  session->config.lightEstimationMode = LightEstimationMode::EnvironmentalHDRWithReflections;
  rig->Enter();

  CreateFolders(file.parent_path());
  simulator::SessionRecorder recorder(file, kPictureSize);
  // Rounded, because the float quotient may fall just under a whole number: 6.5 s make 195 frames,
  // 10 s make 300.
  for (int frame = 0; frame < static_cast<int>(std::lround(seconds / kFrameTime)); ++frame) {
    scene.RunFrame();
    recorder.Capture();
  }
  recorder.Finish();
}

}  // namespace quorva::samples
