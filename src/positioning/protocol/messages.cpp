#include "positioning/protocol/entry_points.h"
#include "positioning/protocol/vpresult.pb.h"
#include "positioning/protocol/wire.h"

namespace quorva::positioning::wire {
namespace {

namespace tracking = vp::tracking;

void Write(const Pose& pose, tracking::Pose_t& out) {
  out.set_f64x(pose.x);
  out.set_f64y(pose.y);
  out.set_f64z(pose.z);
  out.set_f32qx(pose.qx);
  out.set_f32qy(pose.qy);
  out.set_f32qz(pose.qz);
  out.set_f32qw(pose.qw);
}

void Write(const PoseSample& sample, tracking::PoseInfo_t& out) {
  out.set_u64timestamp(sample.time);
  out.set_bposeflag(sample.flag);
  Write(sample.pose, *out.mutable_stpose());
}

class ProtocolMessages final : public Messages {
 public:
  ProtocolMessages(const std::string& operatingSystem, const std::string& deviceName) {
    vpdata::VPHeader& header = *base_.mutable_stvpheader();
    vpdata::VPBody& body = *base_.mutable_stvpbody();
    body.mutable_stcamera();
    header.set_strosinfo(operatingSystem);
    body.mutable_ststate()->add_stframeposeinfoset();
    header.set_strdevicename(deviceName);
    // The first walk of a message's fields builds the protocol's descriptors (half a millisecond): here, as the client
    // is made, rather than in its first request. The base holds nothing that the walk drops.
    DropNegativeZeros(base_);
  }

  std::string Request(const RequestParts& parts) override {
    vpdata::VPBody& body = *base_.mutable_stvpbody();
    body.clear_stgpslocationinfo();
    for (const GpsSample& fix : parts.fixes) {
      vpdata::sensors::GPSLocationInfo_t& entry = *body.add_stgpslocationinfo();
      entry.set_u64tscapture(fix.time);
      entry.set_f64latitude(fix.latitude);
      entry.set_f64longitude(fix.longitude);
      entry.set_f64altitude(fix.altitude);
      entry.set_f32verticalaccuracy(fix.verticalAccuracy);
      entry.set_f32horizontalaccuracy(fix.horizontalAccuracy);
    }
    body.clear_strotationvectorinfo();
    for (const RotationSample& rotation : parts.rotations) {
      vpdata::sensors::RotationVectorInfo_t& entry = *body.add_strotationvectorinfo();
      entry.set_u64tscapture(rotation.time);
      entry.set_f32qx(rotation.qx);
      entry.set_f32qy(rotation.qy);
      entry.set_f32qz(rotation.qz);
      entry.set_f32qw(rotation.qw);
    }
    auto& history = *body.mutable_ststate()->mutable_stframeposeinfoset();
    if (history.empty()) history.Add();
    auto& last = *history.rbegin()->mutable_stlastdrposeinfoarray();
    if (last.size() > 200) last.Clear();
    for (const PoseSample& pose : parts.poses) Write(pose, *last.Add());

    vpdata::VPData message = base_;
    vpdata::camera::Camera_t& camera = *message.mutable_stvpbody()->mutable_stcamera();
    if (!parts.image.empty()) camera.set_imgdata(parts.image.data(), parts.image.size());
    camera.set_ecodec(vpdata::camera::Camera_t::ePNG);
    camera.set_u16width(parts.width);
    camera.set_u16height(parts.height);
    camera.set_epixelformat(vpdata::camera::Camera_t::eGRAY8);
    camera.set_ecameratype(vpdata::camera::Camera_t::eBack_1);
    message.mutable_stvpheader()->set_strschemaver(parts.schema);
    message.mutable_stvpheader()->set_u64tssend(parts.sendTime);
    DropNegativeZeros(message);  // Mirrored zeros among them, and whatever the sensors and the last answer held.
    return message.SerializeAsString();
  }

  bool Answer(std::string_view bytes, AnswerFields& fields, std::string& why) override {
    const auto fail = [&](std::string_view text) {
      why = text;
      return false;
    };
    vpresult::VPService_t answer;
    if (!answer.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) return fail("the bytes do not parse");

    if (!answer.has_stvpresulttrackingmode()) return fail("the answer has no stVPResultTrackingMode");
    const tracking::MetaTrackingMode_t& mode = answer.stvpresulttrackingmode();
    if (!mode.has_stcorrectingtr()) return fail("the answer has no stCorrectingTr");
    const tracking::Pose_t& corrected = mode.stcorrectingtr();
    fields.correcting = {corrected.f64x(),  corrected.f64y(),  corrected.f64z(), corrected.f32qx(),
                         corrected.f32qy(), corrected.f32qz(), corrected.f32qw()};

    if (!mode.has_stvpsposeinfo()) return fail("the answer has no stVPSPoseInfo");
    vpdata::state::VPState_t& state = *base_.mutable_stvpbody()->mutable_ststate();
    auto& history = *state.mutable_stframeposeinfoset();
    if (history.size() >= kHistory) history.erase(history.begin());
    *history.Add()->mutable_stvpsposeinfo() = mode.stvpsposeinfo();

    if (!mode.has_stvpsposekf()) return fail("the answer has no stVPSPoseKF");
    *state.mutable_stvpsposekf() = mode.stvpsposekf();
    if (!mode.has_stlinearvelocitykf()) return fail("the answer has no stLinearVelocityKF");
    *state.mutable_stlinearvelocitykf() = mode.stlinearvelocitykf();
    if (!mode.has_stgpsrotdrkf()) return fail("the answer has no stGPSRotDrKF");
    *state.mutable_stgpsrotdrkf() = mode.stgpsrotdrkf();

    state.set_evpstatustrackingmode(mode.evpstatustrackingmode());
    state.set_u64tslastloc(mode.stvpsposeinfo().u64timestamp());

    fields.trackingMode = mode.evpstatustrackingmode();
    fields.posePrecision = mode.evpsposeprecision();
    fields.estimatedPoseType = mode.eestimatedposetype();
    fields.poseEstimationErrorStatus = mode.eposeestimationerrorstatus();
    return true;
  }

 private:
  vpdata::VPData base_;  ///< The header and the state; the camera's and the sensors' parts are each request's own.
};

}  // namespace

std::unique_ptr<Messages> MakeMessages(const std::string& operatingSystem, const std::string& deviceName) {
  return std::make_unique<ProtocolMessages>(operatingSystem, deviceName);
}

}  // namespace quorva::positioning::wire
