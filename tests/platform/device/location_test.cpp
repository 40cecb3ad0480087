/*
 * Runs the location service and the compass with no phone behind them, and checks the table
 * between permissions and their phone names. Asking for what is absent must end in a status or a
 * default value, not an exception.
 */
#include "platform/device/location.h"

#include "platform/device/permissions.h"
#include "tests/support/scene/scene_test.h"

namespace quorva::test {
namespace {

using NoDevice = SceneTest;

TEST_F(NoDevice, LocationFailsToStartAndTheCompassStaysOff) {
  EXPECT_FALSE(LocationService::IsEnabledByUser());
  EXPECT_EQ(LocationService::Status(), LocationServiceStatus::Stopped);
  LocationService::Start(1, 0.1f);
  Step();
  // The failure shows in the status after a step; `Stop` then clears it back to Stopped.
  EXPECT_EQ(LocationService::Status(), LocationServiceStatus::Failed);
  EXPECT_EQ(LocationService::LastData(), LocationFix());
  LocationService::Stop();
  EXPECT_EQ(LocationService::Status(), LocationServiceStatus::Stopped);

  // The request is refused quietly, so the flag reads back as false.
  Compass::SetEnabled(true);
  EXPECT_FALSE(Compass::Enabled());
  EXPECT_EQ(Compass::TrueHeading(), 0);
  EXPECT_FALSE(HasPermission(Permission::FineLocation));
}

TEST(Permissions, GoByTheirPhoneNamesBothWays) {
  for (const Permission permission : EnumValues<Permission>()) {
    EXPECT_THAT(PhoneName(permission), testing::StartsWith("android.permission."));
    EXPECT_EQ(PermissionNamed(PhoneName(permission)), permission);
  }
  EXPECT_EQ(PhoneName(Permission::CoarseLocation), "android.permission.ACCESS_COARSE_LOCATION");
  EXPECT_EQ(PermissionNamed("android.permission.ACCESS_FINE_LOCATION"), Permission::FineLocation);
  // Names must match exactly: the trailing space is enough to find nothing.
  EXPECT_EQ(PermissionNamed("android.permission.CAMERA "), std::nullopt);
}

}  // namespace
}  // namespace quorva::test
