#include "positioning/protocol/entry_points.h"
#include "positioning/protocol/vpresult.pb.h"
#include "positioning/protocol/wire.h"

namespace quorva::positioning::wire {
namespace {

namespace tracking = vp::tracking;

/// Zero of either sign as the plain zero, which the encoding leaves out; what `DropNegativeZeros` makes of a field.
template <class Number>
Number Zeroless(Number value) {
  return value == 0 ? Number(0) : value;
}

void Write(const Pose& pose, tracking::Pose_t& out) {
  out.set_f64x(Zeroless(pose.x));
  out.set_f64y(Zeroless(pose.y));
  out.set_f64z(Zeroless(pose.z));
  out.set_f32qx(Zeroless(pose.qx));
  out.set_f32qy(Zeroless(pose.qy));
  out.set_f32qz(Zeroless(pose.qz));
  out.set_f32qw(Zeroless(pose.qw));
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
      entry.set_f64latitude(Zeroless(fix.latitude));
      entry.set_f64longitude(Zeroless(fix.longitude));
      entry.set_f64altitude(Zeroless(fix.altitude));
      entry.set_f32verticalaccuracy(Zeroless(fix.verticalAccuracy));
      entry.set_f32horizontalaccuracy(Zeroless(fix.horizontalAccuracy));
    }
    body.clear_strotationvectorinfo();
    for (const RotationSample& rotation : parts.rotations) {
      vpdata::sensors::RotationVectorInfo_t& entry = *body.add_strotationvectorinfo();
      entry.set_u64tscapture(rotation.time);
      entry.set_f32qx(Zeroless(rotation.qx));
      entry.set_f32qy(Zeroless(rotation.qy));
      entry.set_f32qz(Zeroless(rotation.qz));
      entry.set_f32qw(Zeroless(rotation.qw));
    }
    auto& history = *body.mutable_ststate()->mutable_stframeposeinfoset();
    if (history.empty()) history.Add();
    auto& last = *history.rbegin()->mutable_stlastdrposeinfoarray();
    if (last.size() > 200) last.Clear();
    for (const PoseSample& pose : parts.poses) Write(pose, *last.Add());

    // The camera's part and the header's stamp are this request's own: written over the last request's, and the
    // image let go of once encoded. Every number in the state came zeroless, as written here or as an answer left it.
    vpdata::camera::Camera_t& camera = *body.mutable_stcamera();
    if (parts.image.empty()) {
      camera.clear_imgdata();
    } else {
      camera.set_imgdata(parts.image.data(), parts.image.size());
    }
    camera.set_ecodec(vpdata::camera::Camera_t::ePNG);
    camera.set_u16width(parts.width);
    camera.set_u16height(parts.height);
    camera.set_epixelformat(vpdata::camera::Camera_t::eGRAY8);
    camera.set_ecameratype(vpdata::camera::Camera_t::eBack_1);
    base_.mutable_stvpheader()->set_strschemaver(parts.schema);
    base_.mutable_stvpheader()->set_u64tssend(parts.sendTime);
    std::string bytes = base_.SerializeAsString();
    camera.clear_imgdata();
    return bytes;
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
    DropNegativeZeros(*history.rbegin());  // Echoed by every request after this one.

    if (!mode.has_stvpsposekf()) return fail("the answer has no stVPSPoseKF");
    *state.mutable_stvpsposekf() = mode.stvpsposekf();
    DropNegativeZeros(*state.mutable_stvpsposekf());
    if (!mode.has_stlinearvelocitykf()) return fail("the answer has no stLinearVelocityKF");
    *state.mutable_stlinearvelocitykf() = mode.stlinearvelocitykf();
    DropNegativeZeros(*state.mutable_stlinearvelocitykf());
    if (!mode.has_stgpsrotdrkf()) return fail("the answer has no stGPSRotDrKF");
    *state.mutable_stgpsrotdrkf() = mode.stgpsrotdrkf();
    DropNegativeZeros(*state.mutable_stgpsrotdrkf());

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
