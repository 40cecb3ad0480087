#include "positioning/client/protobuf_handler.h"

#include <deque>
#include <mutex>

#include "platform/base/log.h"
#include "platform/host/application.h"
#include "platform/scene/task.h"
#include "positioning/client/sensor_manager.h"
#include "positioning/protocol/vpresult.pb.h"
#include "positioning/protocol/wire.h"

namespace quorva::positioning {
namespace {

namespace tracking = vp::tracking;

tracking::PoseInfo_t PoseEntry(const Pose& pose, bool flag, std::uint64_t time) {
  const Pose mirrored = CoordinateUtils::ConvertToOpenGL(pose);
  tracking::PoseInfo_t entry;
  entry.set_u64timestamp(time);
  entry.set_bposeflag(flag);
  tracking::Pose_t& out = *entry.mutable_stpose();
  out.set_f64x(double(mirrored.position.x));
  out.set_f64y(double(mirrored.position.y));
  out.set_f64z(double(mirrored.position.z));
  out.set_f32qx(mirrored.rotation.x);
  out.set_f32qy(mirrored.rotation.y);
  out.set_f32qz(mirrored.rotation.z);
  out.set_f32qw(mirrored.rotation.w);
  return entry;
}

template <class T>
void AppendBounded(std::deque<T>& buffer, T entry) {
  while (buffer.size() > ProtobufHandler::kBufferLimit) buffer.pop_front();
  buffer.push_back(std::move(entry));
}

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
  std::mutex _mutex;
  std::deque<tracking::PoseInfo_t> mTemporalDrFrameArray;
  std::mutex _GPSmutex;
  std::deque<vpdata::sensors::GPSLocationInfo_t> mTemporalGPSArray;
  std::mutex _Gyromutex;
  std::deque<vpdata::sensors::RotationVectorInfo_t> mTemporalRotVecArray;
  /// This handler's recorders stop; another handler's have flags of their own.
  std::atomic<bool> mStopRecording = false;

  void InsertDrPose(const Pose& pose, bool status) {
    tracking::PoseInfo_t entry = PoseEntry(pose, status, TimeUtils::GetUnixNanoseconds());
    const std::lock_guard lock(_mutex);
    AppendBounded(mTemporalDrFrameArray, std::move(entry));
  }

  void InsertGPSData(const GpsData& fix) {
    vpdata::sensors::GPSLocationInfo_t entry;
    entry.set_u64tscapture(TimeUtils::GetUnixNanoseconds());
    entry.set_f64latitude(fix.latitude);
    entry.set_f64longitude(fix.longitude);
    entry.set_f64altitude(fix.altitude);
    entry.set_f32verticalaccuracy(fix.vertAccuracy);
    entry.set_f32horizontalaccuracy(fix.horizAccurazy);
    const std::lock_guard lock(_GPSmutex);
    AppendBounded(mTemporalGPSArray, std::move(entry));
  }

  void InsertGyroData(Quat q) {
    // Turned half about x: (x, y, z, w) of q * (1, 0, 0, 0).
    vpdata::sensors::RotationVectorInfo_t entry;
    entry.set_u64tscapture(TimeUtils::GetUnixNanoseconds());
    entry.set_f32qx(q.w);
    entry.set_f32qy(q.z);
    entry.set_f32qz(-q.y);
    entry.set_f32qw(-q.x);
    const std::lock_guard lock(_Gyromutex);
    AppendBounded(mTemporalRotVecArray, std::move(entry));
  }
};

struct ProtobufHandler::Base {
  vpdata::VPData message;
};

namespace {

/// Records the AR camera's pose every 40 ms until its own handler stops it.
Task RecordDeadReckoning(std::shared_ptr<ProtobufHandler::Buffers> buffers) {
  while (!buffers->mStopRecording) {
    ar::ARSessionWrapper& wrapper = ar::ARSessionWrapper::Instance();
    if (wrapper.IsOnTracking()) {
      buffers->InsertDrPose(wrapper.CameraPose(), true);
    } else {
      buffers->InsertDrPose({}, false);
    }
    co_await Seconds(0.04f);
  }
}

}  // namespace

ProtobufHandler::ProtobufHandler(bool useUuid)
    : buffers_(std::make_shared<Buffers>()), base_(std::make_unique<Base>()) {
  vpdata::VPHeader& header = *base_->message.mutable_stvpheader();
  vpdata::VPBody& body = *base_->message.mutable_stvpbody();
  body.mutable_stcamera();
  vpdata::state::VPState_t& state = *body.mutable_ststate();
  header.set_strosinfo(Application::Current().operatingSystem);
  state.add_stframeposeinfoset();
  const Application& application = Application::Current();
  header.set_strdevicename(useUuid ? application.identifier + "/" + application.deviceModel
                                   : Ascii(application.deviceName));

  _sensorManager = std::make_unique<SensorManager>();
  RecordingDrPoseAsync();
  RecordingGPSAsync();
  RecordingGyroAsync();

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
    if (buffers->mStopRecording || sample.size() < 5) return;
    buffers->InsertGyroData(QuatXYZW(sample[1], sample[2], sample[3], sample[0]));  // Given w first.
  });
  LogInfo("[tessik_sample] RotVec Logging Started");
}

void ProtobufHandler::InsertDrPose(const Pose& pose, bool status) { buffers_->InsertDrPose(pose, status); }
void ProtobufHandler::InsertGyroData(Quat rotation) { buffers_->InsertGyroData(rotation); }
void ProtobufHandler::InsertGPSData(const GpsData& fix) { buffers_->InsertGPSData(fix); }

const vpdata::VPData* ProtobufHandler::BaseMessage() const { return base_ ? &base_->message : nullptr; }

void ProtobufHandler::GenerateVpsProtobufMessage(const ar::CameraDataContainer& data, const Bytes* outputImageBytes,
                                                 vpdata::VPData& message) {
  if (!base_) return;
  tracking::PoseInfo_t frame = PoseEntry(data.pose, true, 0);
  vpdata::VPBody& body = *base_->message.mutable_stvpbody();

  std::deque<tracking::PoseInfo_t> drPoses;
  std::uint64_t sendTime = 0;
  {
    const std::lock_guard lock(buffers_->_mutex);
    drPoses.swap(buffers_->mTemporalDrFrameArray);
    sendTime = TimeUtils::GetUnixNanoseconds();
  }
  std::deque<vpdata::sensors::GPSLocationInfo_t> fixes;
  {
    const std::lock_guard lock(buffers_->_GPSmutex);
    fixes.swap(buffers_->mTemporalGPSArray);
  }
  body.clear_stgpslocationinfo();
  for (auto& fix : fixes) *body.add_stgpslocationinfo() = std::move(fix);

  frame.set_u64timestamp(sendTime);
  frame.set_bposeflag(true);

  std::deque<vpdata::sensors::RotationVectorInfo_t> rotations;
  {
    const std::lock_guard lock(buffers_->_Gyromutex);
    rotations.swap(buffers_->mTemporalRotVecArray);
  }
  body.clear_strotationvectorinfo();
  for (auto& rotation : rotations) *body.add_strotationvectorinfo() = std::move(rotation);

  auto& history = *body.mutable_ststate()->mutable_stframeposeinfoset();
  if (history.empty()) history.Add();
  auto& last = *history.rbegin()->mutable_stlastdrposeinfoarray();
  if (last.size() > 200) last.Clear();
  for (auto& pose : drPoses) *last.Add() = std::move(pose);
  *last.Add() = std::move(frame);

  message = base_->message;
  vpdata::camera::Camera_t& camera = *message.mutable_stvpbody()->mutable_stcamera();
  if (outputImageBytes) camera.set_imgdata(outputImageBytes->data(), outputImageBytes->size());
  camera.set_ecodec(vpdata::camera::Camera_t::ePNG);
  camera.set_u16width(mVpsCameraSetting.mWidth);
  camera.set_u16height(mVpsCameraSetting.mHeight);
  camera.set_epixelformat(vpdata::camera::Camera_t::eGRAY8);
  camera.set_ecameratype(vpdata::camera::Camera_t::eBack_1);
  message.mutable_stvpheader()->set_strschemaver(mVpsSchemaVersion);
  message.mutable_stvpheader()->set_u64tssend(sendTime);
  DropNegativeZeros(message);  // Mirrored zeros among them, and whatever the sensors and the last answer held.
}

bool ProtobufHandler::TryParsingVpsProtobufMessage(const std::variant<ByteView, const vpresult::VPService_t*>& data,
                                                   std::optional<VpsPoseResult>& result) {
  result.reset();
  const auto fail = [](std::string_view why) {
    LogWarning("[tessik_sample] Parsin VPS Message error : {}", why);
    return false;
  };
  if (!base_) return fail("the handler is released");

  vpresult::VPService_t parsed;
  const vpresult::VPService_t* answer = nullptr;
  if (const ByteView* bytes = std::get_if<ByteView>(&data)) {
    if (!parsed.ParseFromArray(bytes->data(), static_cast<int>(bytes->size()))) return fail("the bytes do not parse");
    answer = &parsed;
  } else {
    answer = std::get<const vpresult::VPService_t*>(data);
  }
  if (!answer) return fail("try to parse an unknown data type");

  if (!answer->has_stvpresulttrackingmode()) return fail("the answer has no stVPResultTrackingMode");
  const tracking::MetaTrackingMode_t& mode = answer->stvpresulttrackingmode();
  if (!mode.has_stcorrectingtr()) return fail("the answer has no stCorrectingTr");
  const tracking::Pose_t& corrected = mode.stcorrectingtr();
  const Vector3d position(corrected.f64x(), corrected.f64y(), corrected.f64z());
  const Quat rotation = QuatXYZW(corrected.f32qx(), corrected.f32qy(), corrected.f32qz(), corrected.f32qw());

  if (!mode.has_stvpsposeinfo()) return fail("the answer has no stVPSPoseInfo");
  vpdata::state::VPState_t& state = *base_->message.mutable_stvpbody()->mutable_ststate();
  auto& history = *state.mutable_stframeposeinfoset();
  if (history.size() >= static_cast<int>(kMaxBuffer)) history.erase(history.begin());
  *history.Add()->mutable_stvpsposeinfo() = mode.stvpsposeinfo();

  if (!mode.has_stvpsposekf()) return fail("the answer has no stVPSPoseKF");
  *state.mutable_stvpsposekf() = mode.stvpsposekf();
  if (!mode.has_stlinearvelocitykf()) return fail("the answer has no stLinearVelocityKF");
  *state.mutable_stlinearvelocitykf() = mode.stlinearvelocitykf();
  if (!mode.has_stgpsrotdrkf()) return fail("the answer has no stGPSRotDrKF");
  *state.mutable_stgpsrotdrkf() = mode.stgpsrotdrkf();

  state.set_evpstatustrackingmode(mode.evpstatustrackingmode());
  state.set_u64tslastloc(mode.stvpsposeinfo().u64timestamp());

  VpsPoseResult pose{.rotation = rotation,
                     .trackingStatus = mode.evpstatustrackingmode(),
                     .posePrecision = mode.evpsposeprecision(),
                     .estimatedPoseType = mode.eestimatedposetype(),
                     .poseEstimationErrorStatus = mode.eposeestimationerrorstatus()};
  const bool identity = rotation.x == 0 && rotation.y == 0 && rotation.z == 0 && rotation.w == 1;
  // A position that is not a number or a rotation of no length would carry NaN into the anchor and the minimap.
  const bool usable = std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z) &&
                      IsFinite(rotation) && glm::length(rotation) > 1e-6f;
  if ((identity && position.sum() < 0.0001) || !usable) {
    pose.rotation = Quat();
  } else {
    pose.position = position;
  }
  result = pose;
  return true;
}

void ProtobufHandler::Release() {
  if (!base_) return;
  buffers_->mStopRecording = true;
  base_.reset();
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
