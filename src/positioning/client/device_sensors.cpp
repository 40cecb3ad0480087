/*
 * Polls the location service, the gyroscope and the compass, and keeps the latest readings in
 * public fields. Each manager claims its static instance in Awake, gives it up in OnDestroy, and
 * refreshes its fields in Update once IsReady is set. Location needs a coroutine that waits for
 * the service to start, while the gyroscope is read at once in Start.
 */
#include "positioning/client/device_sensors.h"

#include "core/behaviour/singleton.h"
#include "platform/base/log.h"
#include "platform/device/location.h"
#include "platform/device/permissions.h"
#include "platform/device/sensors.h"
#include "platform/scene/scene_object.h"

namespace quorva::positioning {

void GPSManager::Awake() { core::ClaimInstance(Instance, this); }

void GPSManager::OnDestroy() { core::ReleaseInstance(Instance, this); }

void GPSManager::Start() {
  Owner()->SetPersistent(true);
  if (!HasPermission(Permission::FineLocation)) StartOwnerlessTask(RequestPermissions({Permission::FineLocation}));
  LogInfo("[tessik_sample][GPS Manager] GPS Manager Start()");
  StartTask(StartLocationService());
}

Task GPSManager::StartLocationService() {
  LogInfo("[tessik_sample][GPS Manager] GPS Manager Coroutine starting..");
  if (!LocationService::IsEnabledByUser()) {
    LogWarning("[tessik_sample][GPS Manager] GPS is not active!");
    co_return;
  }
  LocationService::Start(1, 0.1f);
  int maxWait = 20;
  // Checks once a second for at most 20 seconds; the log counts down from 20 to 1. Any status
  // other than Initializing ends the wait early.
  while (LocationService::Status() == LocationServiceStatus::Initializing && maxWait > 0) {
    LogWarning("[tessik_sample][GPS Manager] Waiting... Remainging Wait time: {}", maxWait);
    co_await Seconds(1);
    --maxWait;
  }
  if (maxWait < 1) {
    LogWarning("[tessik_sample][GPS Manager] Timed Out");
  } else if (LocationService::Status() == LocationServiceStatus::Failed) {
    LogWarning("[tessik_sample][GPS Manager] Unable to determine device location");
  } else {
    // Copied before IsReady is set, so whoever sees the flag finds a fix in the fields.
    CopyLastFix();
    IsReady = true;
    LogInfo("[tessik_sample][GPS Manager] GPS Manager is Ready..!!");
  }
}

void GPSManager::CopyLastFix() {
  const LocationFix fix = LocationService::LastData();
  // A float is coarser than the coordinate: between 64 and 128 degrees, neighbouring floats are
  // 2^-17 degree apart, up to about 0.85 m on the ground.
  mLatitude = float(fix.latitude);
  mLongitude = float(fix.longitude);
  mAltitude = float(fix.altitude);
  mHorizontalAccuracy = fix.horizontalAccuracy;
  mVerticalAccuracy = fix.verticalAccuracy;
}

void GPSManager::Update() {
  if (IsReady) CopyLastFix();
}

void GyroManager::Awake() { core::ClaimInstance(Instance, this); }

void GyroManager::OnDestroy() { core::ReleaseInstance(Instance, this); }

void GyroManager::Start() {
  Owner()->SetPersistent(true);
  if (Gyroscope::IsSupported()) {
    Gyroscope::SetEnabled(true);
    Compass::SetEnabled(true);
    Gyroscope::SetUpdateInterval(0.01f);
  }
  Read();
  // Tells that a first reading is stored, not that the device has a gyroscope.
  IsReady = true;
  LogInfo("[tessik_sample][GyroManager] Gyro Manager is Ready..!!");
}

void GyroManager::Read() {
  // Multiplying on the right by (1, 0, 0, 0) is a half turn about x: (x, y, z, w) becomes (w, z,
  // -y, -x).
  GyroAttitude = Gyroscope::Attitude() * QuatXYZW(1, 0, 0, 0);
  TrueHeadingToNorth = Compass::TrueHeading();
}

void GyroManager::Update() {
  if (IsReady) Read();
}

}  // namespace quorva::positioning
