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
  EXPECT_EQ(LocationService::Status(), LocationServiceStatus::Failed);
  EXPECT_EQ(LocationService::LastData(), LocationFix());
  LocationService::Stop();
  EXPECT_EQ(LocationService::Status(), LocationServiceStatus::Stopped);

  Compass::SetEnabled(true);
  EXPECT_FALSE(Compass::Enabled());
  EXPECT_EQ(Compass::TrueHeading(), 0);
  EXPECT_FALSE(HasPermission(Permission::FineLocation));
}

}  // namespace
}  // namespace quorva::test
