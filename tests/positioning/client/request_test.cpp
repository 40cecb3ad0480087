#include <thread>

#include "positioning/client/protobuf_handler.h"
#include "positioning/protocol/vpresult.pb.h"
#include "tests/positioning/client/positioning_test.h"

namespace quorva::test {
namespace {

using positioning::ProtobufHandler;
using positioning::VpsPoseResult;
namespace tracking = vp::tracking;

/// A request as the server reads it.
vpdata::VPData Sent(const std::string& bytes) {
  vpdata::VPData request;
  EXPECT_TRUE(request.ParseFromString(bytes));
  return request;
}

vpresult::VPService_t Answer(tracking::VPStatusTrackingMode status, std::uint64_t time) {
  vpresult::VPService_t answer;
  tracking::MetaTrackingMode_t& mode = *answer.mutable_stvpresulttrackingmode();
  mode.set_evpstatustrackingmode(status);
  mode.set_evpsposeprecision(tracking::eHIGH);
  tracking::Pose_t& corrected = *mode.mutable_stcorrectingtr();
  corrected.set_f64x(953515.32);
  corrected.set_f64y(1952065.25);
  corrected.set_f64z(54);
  corrected.set_f32qz(0.2f);
  corrected.set_f32qw(0.979796f);
  mode.mutable_stvpsposeinfo()->set_u64timestamp(time);
  mode.mutable_stvpsposekf()->add_f64state(time);
  mode.mutable_stlinearvelocitykf()->add_f64state(1);
  mode.mutable_stgpsrotdrkf()->add_f64state(2);
  return answer;
}

class RequestTest : public PositioningTest {
 protected:
  ar::CameraDataContainer Frame() {
    ar::CameraDataContainer frame;
    frame.pose = {{1, 2, 3}, Quat()};
    return frame;
  }
};

TEST_F(RequestTest, EachRequestCarriesWhatHappenedSinceTheOneBefore) {
  ProtobufHandler handler(false);
  StepSeconds(2.5f);  // Fixes come once a second, from a second after the start.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // The plug-in's threads deliver the last frames.
  const Bytes png{1, 2, 3};
  const vpdata::VPData first = Sent(handler.GenerateVpsProtobufMessage(Frame(), &png));

  EXPECT_EQ(first.stvpheader().strschemaver(), "2.0.0");
  const vpdata::camera::Camera_t& camera = first.stvpbody().stcamera();
  EXPECT_EQ(camera.imgdata(), std::string("\1\2\3"));
  EXPECT_EQ(std::tuple(camera.u16width(), camera.u16height(), int(camera.ecodec()), int(camera.epixelformat()),
                       int(camera.ecameratype())),
            std::tuple(240u, 320u, 3, 11, 8));
  const auto& history = first.stvpbody().ststate().stframeposeinfoset();
  ASSERT_EQ(history.size(), 1);
  EXPECT_FALSE(history[0].has_stvpsposeinfo());
  const auto& poses = history[0].stlastdrposeinfoarray();
  // 2.5 s of poses every 40 ms (every second frame at 30 frames a second), then the frame's, mirrored and
  // stamped with the send time.
  ASSERT_GE(poses.size(), 36);
  EXPECT_LE(poses.size(), 40);
  const tracking::PoseInfo_t& frame = *poses.rbegin();
  EXPECT_TRUE(frame.bposeflag());
  EXPECT_EQ(frame.u64timestamp(), first.stvpheader().u64tssend());
  EXPECT_EQ(std::tuple(frame.stpose().f64x(), frame.stpose().f64y(), frame.stpose().f64z()), std::tuple(1., -2., 3.));
  EXPECT_TRUE(poses[0].bposeflag());  // The session tracks.
  // The phone's plug-in gave fixes and rotation samples meanwhile.
  EXPECT_GT(first.stvpbody().stgpslocationinfo_size(), 0);
  EXPECT_GT(first.stvpbody().strotationvectorinfo_size(), 0);

  // Answers grow the history to six entries and no more, and their filters and mode are echoed.
  std::optional<VpsPoseResult> result;
  for (int i = 1; i <= 7; ++i) {
    ASSERT_TRUE(
        handler.TryParsingVpsProtobufMessage(AsBytes(Answer(tracking::eTRACKED, i).SerializeAsString()), result));
  }
  StepSeconds(0.2f);
  const vpdata::VPData later = Sent(handler.GenerateVpsProtobufMessage(Frame(), nullptr));
  const vpdata::state::VPState_t& state = later.stvpbody().ststate();
  ASSERT_EQ(state.stframeposeinfoset_size(), 6);
  EXPECT_EQ(state.stframeposeinfoset(0).stvpsposeinfo().u64timestamp(), 2u);
  EXPECT_EQ(state.evpstatustrackingmode(), tracking::eTRACKED);
  EXPECT_EQ(state.u64tslastloc(), 7u);
  EXPECT_EQ(state.stvpsposekf().f64state(0), 7);
  EXPECT_EQ(state.stgpsrotdrkf().f64state(0), 2);
  EXPECT_TRUE(later.stvpbody().stcamera().imgdata().empty()) << "the image is the one request's own";
  // The newest entry holds only what came after the last answer, the frame last.
  const auto& newest = state.stframeposeinfoset(5).stlastdrposeinfoarray();
  ASSERT_GE(newest.size(), 2);
  EXPECT_LE(newest.size(), 10);
  EXPECT_EQ(newest.rbegin()->u64timestamp(), later.stvpheader().u64tssend());
}

TEST_F(RequestTest, AnswersAreReadOrRefusedPartByPart) {
  ProtobufHandler handler(false);
  std::optional<VpsPoseResult> result;

  const auto read = [&](const vpresult::VPService_t& answer) {
    return handler.TryParsingVpsProtobufMessage(AsBytes(answer.SerializeAsString()), result);
  };

  ASSERT_TRUE(read(Answer(tracking::eLOCALIZED, 5)));
  ASSERT_TRUE(result && result->position);
  EXPECT_EQ(result->position->x, 953515.32);
  EXPECT_EQ(result->trackingStatus, tracking::eLOCALIZED);
  EXPECT_EQ(result->posePrecision, tracking::eHIGH);
  EXPECT_FALSE(handler.TryParsingVpsProtobufMessage(AsBytes(std::string_view("\xff\xff\xff")), result));
  EXPECT_FALSE(result);

  // No pose found: the identity, with a position that sums to nothing.
  vpresult::VPService_t none = Answer(tracking::eLOST, 6);
  *none.mutable_stvpresulttrackingmode()->mutable_stcorrectingtr() = {};
  none.mutable_stvpresulttrackingmode()->mutable_stcorrectingtr()->set_f32qw(1);
  ASSERT_TRUE(read(none));
  EXPECT_FALSE(result->position);
  EXPECT_EQ(result->rotation, Quat());

  // A position that is not a number, or a rotation of no length, would put NaN into the anchor: no position.
  vpresult::VPService_t broken = Answer(tracking::eTRACKED, 7);
  broken.mutable_stvpresulttrackingmode()->mutable_stcorrectingtr()->set_f64x(std::nan(""));
  ASSERT_TRUE(read(broken));
  EXPECT_FALSE(result->position);
  vpresult::VPService_t flat = Answer(tracking::eTRACKED, 8);
  tracking::Pose_t& zero = *flat.mutable_stvpresulttrackingmode()->mutable_stcorrectingtr();
  zero.set_f32qz(0);
  zero.set_f32qw(0);
  ASSERT_TRUE(read(flat));
  EXPECT_FALSE(result->position);
  EXPECT_EQ(result->rotation, Quat());

  // Without a filter it fails, after the history took the answer's pose.
  vpresult::VPService_t partial = Answer(tracking::eTRACKED, 9);
  partial.mutable_stvpresulttrackingmode()->clear_stgpsrotdrkf();
  EXPECT_FALSE(read(partial));
  EXPECT_FALSE(result);
  const vpdata::VPData next = Sent(handler.GenerateVpsProtobufMessage({}, nullptr));
  const auto& history = next.stvpbody().ststate().stframeposeinfoset();
  EXPECT_EQ(history.rbegin()->stvpsposeinfo().u64timestamp(), 9u);
  EXPECT_EQ(next.stvpbody().ststate().u64tslastloc(), 8u);
  EXPECT_EQ(log.Count("[tessik_sample] Parsin VPS Message error"), 2);
}

// Zero goes out as no field at all, whatever its sign: the mirror makes negative zeros of the phone's own zeros, and
// a sensor can give one. Read back, a field that was left out is a plain zero; one that was written keeps its sign.
TEST_F(RequestTest, ZerosOfEitherSignAreLeftOutOfTheRequest) {
  ProtobufHandler handler(false);
  handler.InsertGPSData(
      {.latitude = 37.5, .longitude = -0.0, .altitude = 30, .vertAccuracy = -0.0f, .horizAccurazy = 4});
  ar::CameraDataContainer frame;
  frame.pose = {{1, 0, 3}, QuatXYZW(0, 0.6f, 0, 0.8f)};  // Mirrored: y, and x and z of the turn, are -0.
  const vpdata::VPData sent = Sent(handler.GenerateVpsProtobufMessage(frame, nullptr));
  const auto& fixes = sent.stvpbody().stgpslocationinfo();
  const auto fix = std::ranges::find_if(fixes, [](const auto& one) { return one.f64latitude() == 37.5; });
  ASSERT_NE(fix, fixes.end());
  EXPECT_FALSE(std::signbit(fix->f64longitude()));
  EXPECT_FALSE(std::signbit(fix->f32verticalaccuracy()));
  EXPECT_EQ(fix->f32horizontalaccuracy(), 4);
  const tracking::Pose_t& pose =
      sent.stvpbody().ststate().stframeposeinfoset(0).stlastdrposeinfoarray().rbegin()->stpose();
  EXPECT_EQ(std::tuple(pose.f64x(), pose.f64z(), pose.f32qy(), pose.f32qw()), std::tuple(1., 3., 0.6f, 0.8f));
  EXPECT_FALSE(std::signbit(pose.f64y()));
  EXPECT_FALSE(std::signbit(pose.f32qx()));
  EXPECT_FALSE(std::signbit(pose.f32qz()));

  // What an answer leaves in the state goes out with every later request, its zeros left out as well; its filters'
  // lists keep their values.
  vpresult::VPService_t answer = Answer(tracking::eTRACKED, 5);
  tracking::PoseInfo_t& located = *answer.mutable_stvpresulttrackingmode()->mutable_stvpsposeinfo();
  located.mutable_stpose()->set_f64y(-0.0);
  located.mutable_stpose()->set_f32qx(-0.0f);
  located.set_f32poseconfidence(-0.0f);
  answer.mutable_stvpresulttrackingmode()->mutable_stvpsposekf()->add_f64state(-0.0);
  std::optional<VpsPoseResult> result;
  ASSERT_TRUE(handler.TryParsingVpsProtobufMessage(AsBytes(answer.SerializeAsString()), result));
  for (int request = 0; request < 2; ++request) {
    const vpdata::VPData echoed = Sent(handler.GenerateVpsProtobufMessage(frame, nullptr));
    const vpdata::state::VPState_t& state = echoed.stvpbody().ststate();
    const tracking::PoseInfo_t& echo = state.stframeposeinfoset().rbegin()->stvpsposeinfo();
    EXPECT_EQ(echo.u64timestamp(), 5u);
    EXPECT_FALSE(std::signbit(echo.stpose().f64y()));
    EXPECT_FALSE(std::signbit(echo.stpose().f32qx()));
    EXPECT_FALSE(std::signbit(echo.f32poseconfidence()));
    ASSERT_EQ(state.stvpsposekf().f64state_size(), 2);
    EXPECT_TRUE(std::signbit(state.stvpsposekf().f64state(1)));
    const tracking::Pose_t& own = state.stframeposeinfoset().rbegin()->stlastdrposeinfoarray().rbegin()->stpose();
    EXPECT_FALSE(std::signbit(own.f64y()));
  }
}

TEST_F(RequestTest, LateSamplesAfterAReleaseTouchNothingFreed) {
  // The plug-in's threads keep calling while handlers come and go; under the address sanitizer a late sample into
  // a freed buffer would fail this test.
  for (int round = 0; round < 20; ++round) {
    ProtobufHandler handler(false);
    Step(2);
    handler.Release();
  }
  ProtobufHandler last(false);
  StepSeconds(0.5f);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // The plug-in's threads deliver the last frames.
  const vpdata::VPData request = Sent(last.GenerateVpsProtobufMessage({}, nullptr));
  EXPECT_GT(request.stvpbody().strotationvectorinfo_size(), 0);  // A new handler records again.
  const int poses = request.stvpbody().ststate().stframeposeinfoset(0).stlastdrposeinfoarray_size();
  // One loop: at most a pose a frame, not one for each of the handlers before.
  EXPECT_LE(poses, 17);
}

}  // namespace
}  // namespace quorva::test
