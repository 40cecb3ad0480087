#include "core/util/device_rotation.h"

#include "tests/support/near.h"
#include "tests/support/phone/phone_test.h"

namespace quorva::core {
namespace {

using Gyro = test::PhoneTest;

TEST_F(Gyro, GivesThePhonesTiltInTheScene) {
  ChangePhone(R"({"camera": {"rotation": [30, 0, 10]}})");
  DeviceRotation::Get();
  Step(2);
  // A gyroscope knows no north, so only the way up can be compared.
  EXPECT_THAT(Inverse(DeviceRotation::Get()) * kUp, test::Near(Inverse(Euler(30, 0, 10)) * kUp, 0.01f));
  ChangePhone(R"({"gyroscope": false})");
  EXPECT_EQ(DeviceRotation::Get(), Quat());
}

}  // namespace
}  // namespace quorva::core
