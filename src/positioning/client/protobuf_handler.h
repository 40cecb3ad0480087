#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ar/session/ar_session_wrapper.h"
#include "platform/base/bytes.h"
#include "positioning/client/coordinates.h"
#include "positioning/image_handler/vps_camera_data.h"
#include "positioning/protocol/module.h"

namespace quorva::positioning {

class SensorManager;
struct LocationResult;

/// One GPS fix, as the recorder keeps it.
struct GpsData {
  double latitude = 0, longitude = 0, altitude = 0;
  float vertAccuracy = 0, horizAccurazy = 0, bearing = 0, bearingAccuracyDegrees = 0, speed = 0;
  std::int64_t time = 0;
};

/// What an answer says: where the AR world lies in UTM (no position when the service found none) and its statuses.
struct VpsPoseResult {
  std::optional<Vector3d> position;
  Quat rotation;  ///< The identity without a position.
  int trackingStatus = 0;
  int posePrecision = 0;
  int estimatedPoseType = 0;
  int poseEstimationErrorStatus = 0;
};

/// Builds each request from a camera frame, the pose history and the sensor buffers, and reads each answer into a
/// `VpsPoseResult` and the state that the next request echoes, which the protocol's library keeps (`wire::Messages`);
/// making one opens that library, and throws when it cannot. While it lives, it records the AR camera's pose every
/// 40 ms on the main thread, and GPS fixes and rotation samples on the sensor plug-in's threads; those touch only the
/// buffers, which outlive the handler as long as a late callback holds them. The pose manager makes and owns it, and it
/// owns the sensor manager that feeds it.
class ProtobufHandler final {
 public:
  static constexpr std::size_t kMaxBuffer = 6;      ///< Entries of the pose history.
  static constexpr std::size_t kBufferLimit = 100;  ///< A buffer holds one more than this.

  explicit ProtobufHandler(bool useUuid);
  ProtobufHandler(const ProtobufHandler&) = delete;
  ~ProtobufHandler();

  /// The image that rectification is to make.
  VpsCameraData GetCameraSetting() const { return mVpsCameraSetting; }

  /// The request for one frame, encoded, with a copy of the PNG bytes when there are any; none once released.
  std::string GenerateVpsProtobufMessage(const ar::CameraDataContainer& data, const Bytes* outputImageBytes);

  /// The answer's bytes. False, with no result, when they do not parse or lack a part; what the steps before the
  /// failure took into the state stays.
  bool TryParsingVpsProtobufMessage(ByteView data, std::optional<VpsPoseResult>& result);

  /// Stops the recorders and drops the state.
  void Release();

  // The recorders' steps, on whichever thread their samples arrive.
  void InsertDrPose(const Pose& pose, bool status);
  void InsertGyroData(Quat rotation);
  void InsertGPSData(const GpsData& fix);

  /// The sample buffers, which the recorders share.
  struct Buffers;

 private:
  void RecordingDrPoseAsync();
  void RecordingGPSAsync();
  void RecordingGyroAsync();

  std::string mVpsSchemaVersion = "2.0.0";
  VpsCameraData mVpsCameraSetting;
  std::shared_ptr<Buffers> buffers_;
  std::unique_ptr<wire::Messages> messages_;  ///< The header and the state that the answers leave.
  std::unique_ptr<SensorManager> _sensorManager;
};

}  // namespace quorva::positioning
