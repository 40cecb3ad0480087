#pragma once

#include <vector>

#include "platform/device/ar_service.h"
#include "platform/media/mp4_box.h"

/// A recorded session, as docs/recording-format.md describes it: an MP4 file whose video is the camera's picture,
/// with a box of our own that holds what the service knew in each of its frames.
namespace quorva::simulator {

/// The id of that box.
constexpr Mp4BoxId kRecordingBox = {0x51, 0x56, 0x52, 0x43, 0x2d, 0x61, 0x72, 0x2d,
                                    0x73, 0x65, 0x73, 0x73, 0x69, 0x6f, 0x6e, 0x31};

struct RecordedPlane {
  TrackableId id = 0;
  DetectedPlaneType type = DetectedPlaneType::HorizontalUpwardFacing;
  TrackingState state = TrackingState::Tracking;
  Pose pose;
  Vec2 size;
  std::vector<Vec3> boundary;

  bool operator==(const RecordedPlane&) const = default;
};

/// One camera picture, the video frame of the same place in order, and what was known when it was taken.
struct RecordedFrame {
  std::int64_t timestamp = 0;  ///< Nanoseconds; they rise.
  SessionStatus status = SessionStatus::Tracking;
  Pose cameraPose;
  float fieldOfView = 60;
  CameraIntrinsics imageIntrinsics;
  CameraIntrinsics textureIntrinsics;
  DisplayUvCoords displayUvCoords;
  LightEstimate light;
  std::vector<RecordedPlane> planes;
};

/// The box's payload.
Bytes EncodeFrames(const std::vector<RecordedFrame>& frames);
/// Throws, before allocating anything that the data cannot hold, when it is broken or cut short.
std::vector<RecordedFrame> DecodeFrames(ByteView payload);

}  // namespace quorva::simulator
