/*
 * Calls the sample positioning server over real gRPC on the loopback address and checks its
 * answers against the site's own numbers. The fixture builds requests from the simulated phone's
 * true pose, so moving the phone changes what the server is told. Scripted answers, faults and
 * delays are set with Tell and used up one per request, the last one staying in force. One test
 * starts the server as a separate program instead and controls its life through its standard input
 * and output.
 */
#include "samples/positioning/positioning_server.h"

#include <grpcpp/grpcpp.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <numbers>

#include "platform/media/image.h"
#include "positioning/protocol/vpresult.grpc.pb.h"
#include "tests/support/phone/phone_test.h"

namespace quorva::test {
namespace {

using samples::PositioningAnswer;
using samples::PositioningServer;
using samples::Site;
using testing::HasSubstr;
namespace tracking = vp::tracking;

/// Asks a server over the protocol's own stub.
class Caller final {
 public:
  // The channel has no encryption, which the server later reports as a request that is not secure.
  // The stub keeps the channel alive for as long as the caller exists.
  explicit Caller(const std::string& address)
      : stub_(vpresult::LocationService::NewStub(grpc::CreateChannel(address, grpc::InsecureChannelCredentials()))) {}

  // The deadline is in seconds, converted to milliseconds so that fractions survive: 0.3 becomes
  // 300 ms. A client context serves a single call, so each request makes its own.
  grpc::Status Ask(const vpdata::VPData& request, vpresult::VPService_t& answer, double deadline = 5) {
    grpc::ClientContext context;
    context.set_deadline(std::chrono::system_clock::now() +
                         std::chrono::milliseconds(static_cast<std::int64_t>(deadline * 1000)));
    return stub_->getLocationPose(&context, request, &answer);
  }

 private:
  std::unique_ptr<vpresult::LocationService::Stub> stub_;
};

glm::dvec3 PositionOf(const tracking::Pose_t& pose) { return {pose.f64x(), pose.f64y(), pose.f64z()}; }
// The quaternion's constructor takes w first, unlike the order x, y, z, w that is common
// elsewhere.
glm::dquat RotationOf(const tracking::Pose_t& pose) { return {pose.f32qw(), pose.f32qx(), pose.f32qy(), pose.f32qz()}; }

/// Where a point of the room lies in UTM, by the site's numbers alone.
glm::dvec3 Expected(const Site& site, Vec3 room) {
  // The site's north is the compass bearing of the room's +z in degrees. The result is east,
  // north, height, so the room's y goes last. At a bearing of 0, the room point (1, 2, 3) lies at
  // the origin plus (1, 3, 2); at 90, the room's +z points east.
  const double north = site.north * std::numbers::pi / 180;
  return site.origin + glm::dvec3(room.z * std::sin(north) + room.x * std::cos(north),
                                  room.z * std::cos(north) - room.x * std::sin(north), room.y);
}

class PositioningServerTest : public PhoneTest {
 protected:
  /// What the phone's client sends: the frame's pose, in the service's convention, closing the newest history entry.
  static vpdata::VPData RequestFromPhone(std::uint64_t time) {
    const Pose pose = simulator::Phone::Get().TruePose();
    vpdata::VPData request;
    request.mutable_stvpheader()->set_strschemaver("2.0.0");
    const Bytes png = EncodeGreyPng(240, 320, std::vector<std::uint8_t>(240 * 320, 128));
    request.mutable_stvpbody()->mutable_stcamera()->set_imgdata(png.data(), png.size());
    request.mutable_stvpheader()->set_u64tssend(time);
    auto& history = *request.mutable_stvpbody()->mutable_ststate()->mutable_stframeposeinfoset();
    // An empty entry goes in first, so a server that read the oldest entry instead of the newest
    // would find no pose.
    history.Add();
    tracking::PoseInfo_t& frame = *history.Add()->add_stlastdrposeinfoarray();
    frame.set_u64timestamp(time);
    frame.set_bposeflag(true);
    tracking::Pose_t& mirrored = *frame.mutable_stpose();
    // Mirrors the pose in the floor plane: y changes sign in the position, and x and z in the
    // rotation. A mirror reverses the sense of turns about axes lying in the plane and keeps those
    // about its normal, so pitch flips while yaw stays.
    mirrored.set_f64x(pose.position.x);
    mirrored.set_f64y(-pose.position.y);
    mirrored.set_f64z(pose.position.z);
    mirrored.set_f32qx(-pose.rotation.x);
    mirrored.set_f32qy(pose.rotation.y);
    mirrored.set_f32qz(-pose.rotation.z);
    mirrored.set_f32qw(pose.rotation.w);
    return request;
  }

  const Site site = Site::Sample();
};

TEST_F(PositioningServerTest, PlacesTheRoomAsTheSiteFileSays) {
  EXPECT_EQ(site.mapName, "Zuvuzo");
  // The path leads from z -1 to z 9 in ten seconds, a steady metre per second along the room's +z.
  // The velocity check at the end relies on this.
  ChangePhone(R"({"camera": {"position": [0.5, 1.2, -1], "rotation": [20, 30, 0],
                             "path": [{"time": 10, "position": [0.5, 1.2, 9]}]}})");
  const PositioningServer server(site);
  EXPECT_THAT(server.Address(), testing::StartsWith("127.0.0.1:"));
  Caller caller(server.Address());

  vpresult::VPService_t answer;
  ASSERT_TRUE(caller.Ask(RequestFromPhone(1'000'000'000), answer).ok());
  const tracking::MetaTrackingMode_t& result = answer.stvpresulttrackingmode();
  EXPECT_EQ(result.evpstatustrackingmode(), tracking::eTRACKED);
  EXPECT_EQ(result.evpsposeprecision(), tracking::eHIGH);
  EXPECT_EQ(result.eestimatedposetype(), tracking::ePOSE_3D2D);
  EXPECT_EQ(result.eposeestimationerrorstatus(), tracking::OK);
  EXPECT_FALSE(answer.has_stvpresult());

  // The correcting transform takes the mirrored room into UTM.
  const glm::dvec3 origin = PositionOf(result.stcorrectingtr());
  const glm::dquat correction = RotationOf(result.stcorrectingtr());
  for (const Vec3& room : {Vec3(0), Vec3(1, 0, 0), Vec3(0, 2.6f, 0), Vec3(-2, 1, 3)}) {
    // The y is negated because the transform expects points mirrored like the client's poses. A
    // rotation and an offset cannot mirror by themselves. The four points, off all the axes in the
    // last case, pin down both parts.
    const glm::dvec3 utm = origin + correction * glm::dvec3(room.x, -room.y, room.z);
    EXPECT_LT(glm::distance(utm, Expected(site, room)), 1e-5) << room.x << " " << room.y << " " << room.z;
  }

  // The device's own pose: where the phone is, looking 30 degrees right of the room's +z and 20 down.
  const tracking::PoseInfo_t& device = result.stvpsposeinfo();
  EXPECT_EQ(device.u64timestamp(), 1'000'000'000u);
  EXPECT_TRUE(device.bposeflag());
  EXPECT_LT(glm::distance(PositionOf(device.stpose()), Expected(site, {0.5f, 1.2f, -1})), 1e-5);
  const glm::dvec3 look = RotationOf(device.stpose()) * glm::dvec3(0, 0, 1);
  // A bearing runs clockwise from north, so east comes first and north second, the reverse of the
  // usual y, x order. Turning 30 degrees right in the room adds 30 to the site's north.
  const double bearing = std::atan2(look.x, look.y) * 180 / std::numbers::pi;
  EXPECT_NEAR(bearing, site.north + 30, 0.01);
  // The third component is the height of a unit vector, so its arcsine is the angle above the
  // horizon, negative when looking down.
  EXPECT_NEAR(std::asin(look.z) * 180 / std::numbers::pi, -20, 0.01);

  ASSERT_EQ(result.stvpsposekf().f64state_size(), 7);
  EXPECT_EQ(result.stvpsposekf().f64state(0), device.stpose().f64x());
  EXPECT_EQ(result.stvpsposekf().f32covariance_size(), 7);
  ASSERT_EQ(result.stlinearvelocitykf().f64state_size(), 3);
  EXPECT_EQ(result.stgpsrotdrkf().f64state_size(), 1);

  // A second later the phone has walked a metre along the room's +z.
  StepSeconds(1);
  // The stamp is in nanoseconds and moves on by one second, matching the simulated time that has
  // just passed.
  ASSERT_TRUE(caller.Ask(RequestFromPhone(2'000'000'000), answer).ok());
  const auto& velocity = answer.stvpresulttrackingmode().stlinearvelocitykf().f64state();
  // Subtracting the origin leaves a direction: one metre along the room's +z, turned into east,
  // north and height. Over one second this is also the velocity.
  const glm::dvec3 expected = Expected(site, {0, 0, 1}) - site.origin;
  EXPECT_LT(glm::distance(glm::dvec3(velocity[0], velocity[1], velocity[2]), expected), 0.05);
  EXPECT_EQ(server.Requests(), 2);
}

TEST_F(PositioningServerTest, AnswersAsItsScriptSaysAndTheLastAnswerStays) {
  PositioningServer server(site);
  // Two entries for three requests, so the third expected row repeats the second. The pose type is
  // not in the script: it follows the status, failed when lost and 3D2D when tracked.
  server.Tell({{"eLOST", "eLOW", "ePL_DoublePeak"}, {"eTRACKED", "eMID", "OK"}});
  Caller caller(server.Address());
  const struct {
    tracking::VPStatusTrackingMode status;
    tracking::VPSPosePrecision precision;
    tracking::EEstimatedPoseType type;
    tracking::EPoseEstimationErrorStatus error;
  } kExpected[] = {
      {tracking::eLOST, tracking::eLOW, tracking::eFAILED, tracking::ePL_DoublePeak},
      {tracking::eTRACKED, tracking::eMID, tracking::ePOSE_3D2D, tracking::OK},
      {tracking::eTRACKED, tracking::eMID, tracking::ePOSE_3D2D, tracking::OK},
  };
  for (const auto& [status, precision, type, error] : kExpected) {
    vpresult::VPService_t answer;
    ASSERT_TRUE(caller.Ask(RequestFromPhone(1'000'000), answer).ok());
    const tracking::MetaTrackingMode_t& result = answer.stvpresulttrackingmode();
    EXPECT_EQ(result.evpstatustrackingmode(), status);
    EXPECT_EQ(result.evpsposeprecision(), precision);
    EXPECT_EQ(result.eestimatedposetype(), type);
    EXPECT_EQ(result.eposeestimationerrorstatus(), error);
    // Even a lost answer carries all four parts, so a client has to go by the status and not by
    // whether a pose is present.
    EXPECT_TRUE(result.has_stcorrectingtr() && result.has_stvpsposekf() && result.has_stlinearvelocitykf() &&
                result.has_stgpsrotdrkf());
  }

  // Each refused script has a different cause: an unknown status, an unknown error after two good
  // names, and no entries. The message must name the culprit. The request below then shows that
  // the earlier script still applies.
  EXPECT_THAT([&] { server.Tell({{"eFOUND"}}); }, testing::ThrowsMessage<Error>(HasSubstr("eFOUND")));
  EXPECT_THAT([&] { server.Tell({{"eLOST", "eHIGH", "eBad"}}); }, testing::ThrowsMessage<Error>(HasSubstr("eBad")));
  EXPECT_THAT([&] { server.Tell({}); }, testing::ThrowsMessage<Error>(HasSubstr("empty")));
  vpresult::VPService_t answer;
  ASSERT_TRUE(caller.Ask(RequestFromPhone(1'000'000), answer).ok());
  EXPECT_EQ(answer.stvpresulttrackingmode().evpsposeprecision(), tracking::eMID) << "a refused script changes nothing";
}

TEST_F(PositioningServerTest, AnswersTooLateAndRefusesARequestWithoutAFramePose) {
  PositioningServer server(site);
  Caller caller(server.Address());
  vpresult::VPService_t answer;
  // A default request has no history at all, so it is refused before any scripted answer matters.
  const grpc::Status empty = caller.Ask(vpdata::VPData(), answer);
  EXPECT_EQ(empty.error_code(), grpc::StatusCode::INVALID_ARGUMENT);
  EXPECT_THAT(empty.error_message(), HasSubstr("frame pose"));

  // An answer garbled on its way out does not parse; an empty one does.
  server.Tell({{.fault = "unparsable"}, {.fault = "empty"}});
  EXPECT_FALSE(caller.Ask(RequestFromPhone(1'000'000), answer).ok());
  EXPECT_TRUE(caller.Ask(RequestFromPhone(1'000'000), answer).ok());
  EXPECT_EQ(answer.ByteSizeLong(), 0u);

  // The answer would take 30 seconds, far longer than the 0.3 allowed, so the client gives up
  // first. The second call shows that the delay stays in force as the script's last entry.
  server.Tell({{.delay = 30}});
  EXPECT_EQ(caller.Ask(RequestFromPhone(1'000'000), answer, 0.3).error_code(), grpc::StatusCode::DEADLINE_EXCEEDED);
  EXPECT_EQ(caller.Ask(RequestFromPhone(1'000'000), answer, 0.3).error_code(), grpc::StatusCode::DEADLINE_EXCEEDED);
  // Counts the refused request, the two with faults and the two that timed out: every arrival
  // counts, whatever became of it.
  EXPECT_EQ(server.Requests(), 5);
}

TEST(PositioningServerProgram, PrintsItsLoopbackAddressAndServesUntilItsInputEnds) {
  int input[2], output[2];
  ASSERT_EQ(pipe(input), 0);
  ASSERT_EQ(pipe(output), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  // The child must not keep the writing end of its own input. With a copy still open there, the
  // input would never end when the test closes its side.
  posix_spawn_file_actions_addclose(&actions, input[1]);
  posix_spawn_file_actions_addclose(&actions, output[0]);
  std::string program = QUORVA_POSITIONING_SERVER;
  // The argument list needs writable characters, which is why the path is copied into a string
  // first. A null pointer ends the list.
  char* arguments[] = {program.data(), nullptr};
  pid_t child = 0;
  ASSERT_EQ(posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  close(input[0]);
  // With the parent's copy of the writing end closed, the read below ends if the child dies before
  // printing a line, instead of waiting forever.
  close(output[1]);

  std::string address;
  // Reads one byte at a time up to the newline, so nothing beyond the address is consumed. The
  // server prints it when its port is known, so the call below can connect at once.
  for (char c = 0; read(output[0], &c, 1) == 1 && c != '\n';) address += c;
  EXPECT_THAT(address, testing::MatchesRegex(R"(127\.0\.0\.1:[0-9]+)"));

  vpdata::VPData request;
  // The smallest request that is accepted: one history entry with one frame pose left at its
  // defaults, the schema version, and an image of the expected size.
  request.mutable_stvpbody()
      ->mutable_ststate()
      ->add_stframeposeinfoset()
      ->add_stlastdrposeinfoarray()
      ->mutable_stpose();
  request.mutable_stvpheader()->set_strschemaver("2.0.0");
  const Bytes png = EncodeGreyPng(240, 320, std::vector<std::uint8_t>(240 * 320, 0));
  request.mutable_stvpbody()->mutable_stcamera()->set_imgdata(png.data(), png.size());
  vpresult::VPService_t answer;
  EXPECT_TRUE(Caller(address).Ask(request, answer).ok());
  EXPECT_EQ(answer.stvpresulttrackingmode().evpsposeprecision(), tracking::eHIGH);

  // Closing the last writing end of the child's input is the signal to stop. It has to come before
  // the wait, which would otherwise never return.
  close(input[1]);
  int status = -1;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // A child ended by a signal fails the first half, so only a regular exit with code 0 passes.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  close(output[0]);
}

TEST_F(PositioningServerTest, RefusesRequestsThatAreNotTheClientsAndKeepsTheLastImage) {
  PositioningServer server(site);
  Caller caller(server.Address());
  vpresult::VPService_t answer;
  vpdata::VPData request = RequestFromPhone(1'000'000);
  ASSERT_TRUE(caller.Ask(request, answer).ok());
  // Compares the encoded bytes exactly as sent, not the decoded picture.
  EXPECT_EQ(server.LastRequest().image, request.stvpbody().stcamera().imgdata());
  EXPECT_FALSE(server.LastRequest().secure);
  EXPECT_THAT(server.LastRequest().userAgent, HasSubstr("grpc-c++"));

  // Each row spoils one thing in a request that is otherwise good. The lambdas capture nothing, so
  // they convert to plain function pointers.
  const struct {
    const char* why;
    void (*spoil)(vpdata::VPData&);
  } kSpoiled[] = {
      {"schema", [](vpdata::VPData& r) { r.mutable_stvpheader()->set_strschemaver("1.0.0"); }},
      {"no image", [](vpdata::VPData& r) { r.mutable_stvpbody()->mutable_stcamera()->clear_imgdata(); }},
      {"size",
       [](vpdata::VPData& r) {
         // Width and height are swapped, which leaves the pixel count at 76,800. A check on the
         // amount of data alone would let this through.
         const Bytes png = EncodeGreyPng(320, 240, std::vector<std::uint8_t>(240 * 320, 0));
         r.mutable_stvpbody()->mutable_stcamera()->set_imgdata(png.data(), png.size());
       }},
  };
  for (const auto& [why, spoil] : kSpoiled) {
    // A new request for each row, so that one row's damage cannot cause the next one's refusal.
    vpdata::VPData spoiled = RequestFromPhone(1'000'000);
    spoil(spoiled);
    EXPECT_EQ(caller.Ask(spoiled, answer).error_code(), grpc::StatusCode::INVALID_ARGUMENT) << why;
  }
}

}  // namespace
}  // namespace quorva::test
