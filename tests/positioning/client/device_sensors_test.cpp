/*
 * Checks the location and attitude managers against the simulated phone. Each test spawns a
 * manager from JSON, steps frames until it should have settled, then compares its public fields
 * with the device's values or looks for its log line. Phone settings are changed before the spawn,
 * so that the manager starts under them.
 */
#include "positioning/client/device_sensors.h"

#include "platform/device/location.h"
#include "platform/device/sensors.h"
#include "tests/positioning/client/positioning_test.h"

namespace quorva::test {
namespace {

using positioning::GPSManager;
using positioning::GyroManager;

class DeviceSensorsTest : public PositioningTest {};

TEST_F(DeviceSensorsTest, TheLocationManagerWaitsForItsFirstFixAndThenFollowsIt) {
  const Ref<GPSManager> gps =
      Spawn(R"({"name": "GPS", "components": [{"$type": "GPSManager"}]})")->GetComponent<GPSManager>();
  EXPECT_EQ(GPSManager::Instance, gps);
  EXPECT_FALSE(gps->IsReady);
  StepSeconds(2.5f);
  ASSERT_TRUE(gps->IsReady);
  EXPECT_NEAR(gps->mLatitude, 37.5, 1e-3);  // The device file's default origin.
  EXPECT_NEAR(gps->mLongitude, 127, 1e-3);
  EXPECT_EQ(gps->mHorizontalAccuracy, 4);
  EXPECT_TRUE(log.Contains("[tessik_sample][GPS Manager] GPS Manager is Ready..!!"));

  // A second one gives way to the first.
  Spawn(R"({"name": "Another", "components": [{"$type": "GPSManager"}]})");
  // The duplicate is looked up only after a frame has run, which gives its removal time to take
  // effect.
  Step();
  EXPECT_FALSE(SceneObject::Find("Another"));
  EXPECT_EQ(GPSManager::Instance, gps);
}

TEST_F(DeviceSensorsTest, WithLocationSwitchedOffTheLocationManagerNeverStarts) {
  ChangePhone(R"({"location": {"enabled": false}})");
  const Ref<GPSManager> gps =
      Spawn(R"({"name": "GPS", "components": [{"$type": "GPSManager"}]})")->GetComponent<GPSManager>();
  // Longer than the 2.5 s in which the test above sees readiness, so a manager still not ready is
  // not just early.
  StepSeconds(3);
  EXPECT_FALSE(gps->IsReady);
  EXPECT_EQ(log.Count("[tessik_sample][GPS Manager] GPS is not active!"), 1);
}

TEST_F(DeviceSensorsTest, TheAttitudeManagerTurnsTheGyroscopesAttitudeHalfAboutX) {
  const Ref<GyroManager> gyro =
      Spawn(R"({"name": "Gyro", "components": [{"$type": "GyroManager"}]})")->GetComponent<GyroManager>();
  Step(3);
  ASSERT_TRUE(gyro->IsReady);
  const Quat attitude = Gyroscope::Attitude();
  // The quaternion (1, 0, 0, 0) in x, y, z, w order is a half turn about x, since w = cos(90°) =
  // 0. The absolute dot product is 1 for equal rotations, whichever sign the quaternions carry.
  EXPECT_NEAR(std::abs(glm::dot(gyro->GyroAttitude, attitude * QuatXYZW(1, 0, 0, 0))), 1, 1e-5f);
  EXPECT_FLOAT_EQ(gyro->TrueHeadingToNorth, Compass::TrueHeading());
}

}  // namespace
}  // namespace quorva::test
