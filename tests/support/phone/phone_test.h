#pragma once

#include "platform/device/trackable.h"
#include "simulator/phone.h"
#include "tests/support/scene/scene_test.h"

namespace quorva::test {

/// A scene on the simulated phone, with the device's components registered. The phone is held at (0, 1.2, 0) and looks
/// at the floor at (0, 0, 1.5). A session tracks 0.1 s after its start and finds the floor 0.5 s later.
class PhoneTest : public SceneTest {
 protected:
  PhoneTest();

  /// Takes the keys of docs/device-file.md.
  void ChangePhone(std::string_view json) { simulator::Phone::Get().Change(Json::Parse(json)); }

  /// For tests without a rig of their own: "Rig", a `DeviceSession` with these fields, over the main camera "Camera".
  Ref<SceneObject> SpawnRig(std::string_view sessionFields = "{}");

  /// Runs frames until the session has a plane. Throws after 10 s of scene time.
  Shared<DetectedPlane> StepUntilPlane();
};

}  // namespace quorva::test
