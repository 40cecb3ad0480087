#pragma once

#include "platform/math/rotation.h"
#include "platform/scene/behaviour.h"

namespace quorva::positioning {

/// Reads the engine's own location service once a frame after starting it. The first one is the instance; a later
/// one destroys its object.
class GPSManager final : public Behaviour {
 public:
  static inline Ref<GPSManager> Instance;

  bool IsReady = false;
  float mLatitude = 0, mLongitude = 0, mAltitude = 0;
  float mVerticalAccuracy = 0, mHorizontalAccuracy = 0;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  Task StartLocationService();
  void CopyLastFix();

  QUORVA_DESCRIBE(GPSManager, Behaviour);
};

/// Reads the gyroscope's attitude and the compass's heading once a frame.
/// The first one is the instance; a later one destroys its object.
class GyroManager final : public Behaviour {
 public:
  static inline Ref<GyroManager> Instance;

  bool IsReady = false;
  Quat GyroAttitude;
  float TrueHeadingToNorth = 0;  ///< Degrees.

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Read();

  QUORVA_DESCRIBE(GyroManager, Behaviour);
};

}  // namespace quorva::positioning
