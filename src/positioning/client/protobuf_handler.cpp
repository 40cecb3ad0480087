/*
 * Gathers pose, location and rotation samples in the background and packs them with a camera frame
 * into a request, then reads the service's answer back into a pose. The constructor starts three
 * recorders, which fill buffers shared with them; building a request empties those buffers, so a
 * sample goes out at most once. The recorders hold the buffers and not the handler, so a late one
 * cannot touch a destroyed handler. Release stops the recorders, and from then on requests come
 * back empty and answers are refused.
 */
#include "positioning/client/protobuf_handler.h"

#include <atomic>
#include <deque>
#include <mutex>

#include "platform/base/log.h"
#include "platform/host/application.h"
#include "platform/scene/task.h"
#include "positioning/client/sensor_manager.h"
#include "positioning/protocol/loader/positioning_library.h"

namespace quorva::positioning {
namespace {

wire::PoseSample PoseEntry(const Pose& pose, bool flag, std::uint64_t time) {
  const Pose mirrored = CoordinateUtils::ConvertToOpenGL(pose);
  return {.time = time,
          .flag = flag,
          .pose = {double(mirrored.position.x), double(mirrored.position.y), double(mirrored.position.z),
                   mirrored.rotation.x, mirrored.rotation.y, mirrored.rotation.z, mirrored.rotation.w}};
}

// Trims before it appends, so a full buffer settles at one entry more than the limit. With a limit
// of 3, the fifth entry finds four, drops the oldest and leaves four again. The caller holds the
// buffer's lock.
template <class T>
void AppendBounded(std::deque<T>& buffer, T entry) {
  while (buffer.size() > ProtobufHandler::kBufferLimit) buffer.pop_front();
  buffer.push_back(std::move(entry));
}

// Replaces each UTF-8 character outside ASCII by a single '?', using the lead byte to skip the
// rest: "Zoë" is four bytes and becomes "Zo?". A stray continuation byte counts as one character,
// and a character cut off at the end just ends the loop.
std::string Ascii(const std::string& text) {
  std::string ascii;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const std::size_t length = byte < 0x80 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    ascii += byte < 0x80 ? char(byte) : '?';
    i += length;
  }
  return ascii;
}

}  // namespace

/// The three sample buffers, each under its own lock, shared with the recorders' callbacks.
struct ProtobufHandler::Buffers {
  // Poses come from a main-thread task and the other samples from the plug-in's threads. The code
  // here takes one of the three locks at a time, so no locking order is needed; taking two
  // together would require one.
  std::mutex _mutex;
  std::deque<wire::PoseSample> mTemporalDrFrameArray;
  std::mutex _GPSmutex;
  std::deque<wire::GpsSample> mTemporalGPSArray;
  std::mutex _Gyromutex;
  std::deque<wire::RotationSample> mTemporalRotVecArray;
  /// This handler's recorders stop; another handler's have flags of their own.
  std::atomic<bool> mStopRecording = false;

  void InsertDrPose(const Pose& pose, bool status) {
    // Stamped before the lock is taken, so waiting for a request to copy the buffer does not shift
    // the sample's time.
    const wire::PoseSample entry = PoseEntry(pose, status, TimeUtils::GetUnixNanoseconds());
    const std::lock_guard lock(_mutex);
    AppendBounded(mTemporalDrFrameArray, entry);
  }

  void InsertGPSData(const GpsData& fix) {
    const wire::GpsSample entry{.time = TimeUtils::GetUnixNanoseconds(),
                                .latitude = fix.latitude,
                                .longitude = fix.longitude,
                                .altitude = fix.altitude,
                                .verticalAccuracy = fix.vertAccuracy,
                                .horizontalAccuracy = fix.horizAccurazy};
    const std::lock_guard lock(_GPSmutex);
    AppendBounded(mTemporalGPSArray, entry);
  }

  // Expects the rotation as the sensor gives it and turns it here: the identity (0, 0, 0, 1) is
  // stored as (1, 0, 0, 0). A caller that has already turned it would have it turned twice.
  void InsertGyroData(Quat q) {
    // Turned half about x: (x, y, z, w) of q * (1, 0, 0, 0).
    const wire::RotationSample entry{
        .time = TimeUtils::GetUnixNanoseconds(), .qx = q.w, .qy = q.z, .qz = -q.y, .qw = -q.x};
    const std::lock_guard lock(_Gyromutex);
    AppendBounded(mTemporalRotVecArray, entry);
  }
};

namespace {

/// Records the AR camera's pose every 40 ms until its own handler stops it.
Task RecordDeadReckoning(std::shared_ptr<ProtobufHandler::Buffers> buffers) {
  // The flag is read once per round, so the task ends at its next wake after Release, up to about
  // 40 ms later, and then lets go of the buffers.
  while (!buffers->mStopRecording) {
    ar::ARSessionWrapper& wrapper = ar::ARSessionWrapper::Instance();
    if (wrapper.IsOnTracking()) {
      buffers->InsertDrPose(wrapper.CameraPose(), true);
    } else {
      // Rounds without tracking are recorded too, with a default pose and a false flag, so the
      // series shows the loss instead of a gap.
      buffers->InsertDrPose({}, false);
    }
    co_await Seconds(0.04f);
  }
}

}  // namespace

ProtobufHandler::ProtobufHandler(bool useUuid) : buffers_(std::make_shared<Buffers>()) {
  const Application& application = Application::Current();
  // Besides building messages, this pointer marks the handler as live: building, parsing and
  // Release all test it.
  messages_ =
      Wire().messages(application.operatingSystem,
                      useUuid ? application.identifier + "/" + application.deviceModel : Ascii(application.deviceName));

  // Must exist before the location and rotation recorders start, since both call through it.
  _sensorManager = std::make_unique<SensorManager>();
  RecordingDrPoseAsync();
  RecordingGPSAsync();
  RecordingGyroAsync();

  // A schema starting with '1' gets 480 x 640 and a principal point of (240, 320). Any other, an
  // empty one included, gets 240 x 320 and (120, 160). The focal length halves with the size, so
  // the field of view stays the same.
  const bool first = !mVpsSchemaVersion.empty() && mVpsSchemaVersion[0] == '1';
  mVpsCameraSetting.mWidth = first ? 480 : 240;
  mVpsCameraSetting.mHeight = first ? 640 : 320;
  mVpsCameraSetting.mType = ImageType::PNG;
  mVpsCameraSetting.mOrientation = ImageOrientation::Portrait;
  const float focal = first ? 514.68164f : 257.34082f;
  mVpsCameraSetting.mFocalLength[0] = mVpsCameraSetting.mFocalLength[1] = focal;
  mVpsCameraSetting.mPrincipalPoint[0] = float(mVpsCameraSetting.mWidth) / 2;
  mVpsCameraSetting.mPrincipalPoint[1] = float(mVpsCameraSetting.mHeight) / 2;
}

ProtobufHandler::~ProtobufHandler() { Release(); }

void ProtobufHandler::RecordingDrPoseAsync() {
  StartOwnerlessTask(RecordDeadReckoning(buffers_));
  LogInfo("[tessik_sample] DR Logging Started");
}

void ProtobufHandler::RecordingGPSAsync() {
  _sensorManager->StartLocationEvent([buffers = buffers_](const LocationResult& fix) {
    buffers->InsertGPSData({fix.latitude, fix.longitude, fix.altitude, fix.verticalAccuracyMeters, fix.accuracy,
                            fix.bearing, fix.bearingAccuracyDegrees, fix.speed, fix.time});
  });
  LogInfo("[tessik_sample] GPS Logging Started");
}

void ProtobufHandler::RecordingGyroAsync() {
  LogInfo("[tessik_sample] RecordingGyroAync Started");
  LogInfo("[tessik_sample] Gyro mStopRecording is True? : {}", bool(buffers_->mStopRecording));
  _sensorManager->StartGyroEvent([buffers = buffers_](const std::vector<float>& sample) {
    // Only the first four values are used, but a sample with fewer than five is dropped.
    if (buffers->mStopRecording || sample.size() < 5) return;
    // The sample {1, 0, 0, 0, ...} is thus the identity.
    buffers->InsertGyroData(QuatXYZW(sample[1], sample[2], sample[3], sample[0]));  // Given w first.
  });
  LogInfo("[tessik_sample] RotVec Logging Started");
}

void ProtobufHandler::InsertDrPose(const Pose& pose, bool status) { buffers_->InsertDrPose(pose, status); }
void ProtobufHandler::InsertGyroData(Quat rotation) { buffers_->InsertGyroData(rotation); }
void ProtobufHandler::InsertGPSData(const GpsData& fix) { buffers_->InsertGPSData(fix); }

// Returns an empty string once the handler is released. Each buffer is copied and cleared under
// one hold of its lock, so a sample arriving meanwhile falls into this request or the next, never
// both. Samples are not put back if the request later fails.
std::string ProtobufHandler::GenerateVpsProtobufMessage(const ar::CameraDataContainer& data,
                                                        const Bytes* outputImageBytes) {
  if (!messages_) return {};
  wire::RequestParts parts{
      .schema = mVpsSchemaVersion, .width = int(mVpsCameraSetting.mWidth), .height = int(mVpsCameraSetting.mHeight)};
  {
    const std::lock_guard lock(buffers_->_mutex);
    parts.poses.assign(buffers_->mTemporalDrFrameArray.begin(), buffers_->mTemporalDrFrameArray.end());
    buffers_->mTemporalDrFrameArray.clear();
    // Read after the copy, so unless the clock is set back no copied pose is later than the send
    // time, and the frame's own pose closes the series in order.
    parts.sendTime = TimeUtils::GetUnixNanoseconds();
  }
  parts.poses.push_back(PoseEntry(data.pose, true, parts.sendTime));  // The frame's own, stamped with the send time.
  {
    const std::lock_guard lock(buffers_->_GPSmutex);
    parts.fixes.assign(buffers_->mTemporalGPSArray.begin(), buffers_->mTemporalGPSArray.end());
    buffers_->mTemporalGPSArray.clear();
  }
  {
    const std::lock_guard lock(buffers_->_Gyromutex);
    parts.rotations.assign(buffers_->mTemporalRotVecArray.begin(), buffers_->mTemporalRotVecArray.end());
    buffers_->mTemporalRotVecArray.clear();
  }
  // A null pointer builds the request without an image.
  if (outputImageBytes) parts.image = AsText(*outputImageBytes);
  return messages_->Request(parts);
}

// `result` is empty whenever this returns false. True means that the answer could be read, not
// that it holds a position: the status fields are filled in either way.
bool ProtobufHandler::TryParsingVpsProtobufMessage(ByteView data, std::optional<VpsPoseResult>& result) {
  result.reset();
  const auto fail = [](std::string_view why) {
    LogWarning("[tessik_sample] Parsin VPS Message error : {}", why);
    return false;
  };
  if (!messages_) return fail("the handler is released");
  wire::AnswerFields answer;
  std::string why;
  if (!messages_->Answer(AsText(data), answer, why)) return fail(why);

  const wire::Pose& corrected = answer.correcting;
  // Taken as the service sends it; the mirror that PoseEntry applies to outgoing poses is not
  // undone here.
  const Vector3d position(corrected.x, corrected.y, corrected.z);
  const Quat rotation = QuatXYZW(corrected.qx, corrected.qy, corrected.qz, corrected.qw);
  VpsPoseResult pose{.rotation = rotation,
                     .trackingStatus = answer.trackingMode,
                     .posePrecision = answer.posePrecision,
                     .estimatedPoseType = answer.estimatedPoseType,
                     .poseEstimationErrorStatus = answer.poseEstimationErrorStatus};
  const bool identity = rotation.x == 0 && rotation.y == 0 && rotation.z == 0 && rotation.w == 1;
  // A position that is not a number or a rotation of no length would carry NaN into the anchor and the minimap.
  const bool usable = std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z) &&
                      IsFinite(rotation) && glm::length(rotation) > 1e-6f;
  // An identity rotation at (0, 0, 0) has the sum 0 and counts as no pose, while one at (10, 20,
  // 0) has the sum 30 and is kept. In the rejected case the position is never assigned, and the
  // rotation is reset because it may itself hold NaN.
  if ((identity && position.sum() < 0.0001) || !usable) {
    pose.rotation = Quat();
  } else {
    pose.position = position;
  }
  result = pose;
  return true;
}

// Can be called repeatedly: the destructor calls it again after an explicit call, and the first
// test ends it. The flag goes up first so that rotation samples still arriving are dropped, then
// the sensor manager stops the streams. Clearing comes last; done earlier, a late location could
// refill its buffer.
void ProtobufHandler::Release() {
  if (!messages_) return;
  buffers_->mStopRecording = true;
  messages_.reset();
  if (_sensorManager) _sensorManager->Release();
  _sensorManager.reset();
  {
    const std::lock_guard lock(buffers_->_mutex);
    buffers_->mTemporalDrFrameArray.clear();
  }
  const std::lock_guard lock(buffers_->_GPSmutex);
  buffers_->mTemporalGPSArray.clear();
}

}  // namespace quorva::positioning
