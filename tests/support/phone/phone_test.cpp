/*
 * Sets up device tests on the simulated phone: the component types are registered first, then a
 * rig can be spawned from JSON and frames run until its session reports a plane.
 */
#include "tests/support/phone/phone_test.h"

#include "platform/device/register_types.h"
#include "platform/device/session.h"

namespace quorva::test {

PhoneTest::PhoneTest() {
  RegisterDeviceTypes();
  simulator::Phone::Get();
}

Ref<SceneObject> PhoneTest::SpawnRig(std::string_view sessionFields) {
  Json rig = Json::Parse(R"({"name": "Rig", "children": [{"name": "Camera", "tag": "MainCamera", "components": [
      {"$type": "Camera"}, {"$type": "CameraBackground"}, {"$type": "PoseDriver"}]}]})");
  return Spawn(rig.Set("components", Json::Array{Json::Parse(sessionFields).Set("$type", "DeviceSession")}).Dump());
}

Shared<DetectedPlane> PhoneTest::StepUntilPlane() {
  std::vector<Shared<DetectedPlane>> planes;
  // Looks before it steps, so a plane already found costs no frame.
  for (const double limit = Time::Unscaled() + 10; Time::Unscaled() < limit; Step()) {
    Session::GetTrackables(planes);
    if (!planes.empty()) return planes.front();
  }
  Fail("no plane was found");
}

}  // namespace quorva::test
