/*
 * Fixes the byte encoding of the positioning messages and the behaviour of the calls that carry
 * them. The `Wire` tests build messages by type name from text, compare their bytes with hex
 * tables and parse bytes back. The `Call` tests fill one request in the fixture and send it over
 * loopback: to a raw service that sees only a path and bytes, to the generated service base, or
 * through a `wire::Channel` to a scripted server. The raw service hands the request to the test
 * through a promise and answers with the bytes it was built with.
 */
#include <fmt/format.h>
#include <google/protobuf/text_format.h>
#include <google/protobuf/util/message_differencer.h>
#include <grpcpp/generic/async_generic_service.h>
#include <grpcpp/grpcpp.h>
#include <gtest/gtest.h>

#include <future>
#include <sstream>

#include "positioning/protocol/entry_points.h"
#include "positioning/protocol/vpresult.grpc.pb.h"
#include "positioning/protocol/wire.h"

namespace quorva::positioning {
namespace {

namespace pb = google::protobuf;
using pb::util::MessageDifferencer;

// Takes hex numbers separated by spaces, so `F0 01` gives two bytes. Extraction fails at the end
// of the text, which ends the loop; an empty text gives an empty string.
std::string FromHex(const std::string& hex) {
  std::istringstream digits(hex);
  std::string bytes;
  for (int byte = 0; digits >> std::hex >> byte;) bytes += static_cast<char>(byte);
  return bytes;
}

// Goes through unsigned char because char may be signed, and a byte such as 0x80 would then be
// formatted as a negative number.
std::string ToHex(const std::string& bytes) {
  return fmt::format("{:02X}", fmt::join(std::vector<unsigned char>(bytes.begin(), bytes.end()), " "));
}

/// A message of the type with that full name, filled from the text form.
std::unique_ptr<pb::Message> Make(const std::string& type, const std::string& text = "") {
  // Looks among the message types compiled into the program, by full name with the package, and
  // gives null for an unknown one.
  const pb::Descriptor* descriptor = pb::DescriptorPool::generated_pool()->FindMessageTypeByName(type);
  if (!descriptor) throw std::runtime_error("no message " + type);
  // The prototype stays with the factory; `New` makes a separate message that the caller owns.
  std::unique_ptr<pb::Message> message(pb::MessageFactory::generated_factory()->GetPrototype(descriptor)->New());
  // A bad text fails the test but does not stop it, so the message returned may hold only part of
  // the text.
  EXPECT_TRUE(pb::TextFormat::ParseFromString(text, message.get()));
  return message;
}

TEST(Wire, MessagesAndTheirBytesMatchBothWays) {
  // A tag is the field number times eight plus the wire type: `15` is 2 * 8 + 5, field 2 as a
  // 32-bit value. A varint holds seven bits a byte, lowest first: `F0 01` is 112 + 1 * 128 = 240,
  // the width. A plain number that is zero is left out, as `fX: 0` is, while a submessage that is
  // set but empty still writes its tag and a length of 0, as in `12 00`.
  const struct {
    const char *type, *text, *hex;
  } kCases[] = {
      {"VgeoDB.common.UVPoint_t", "", ""},
      {"VgeoDB.common.UVPoint_t", "stPointFloat {}", "12 00"},
      {"VgeoDB.common.Extrinsic_t", "stTranslate {}", "0A 00"},
      {"VgeoDB.common.XYZ32_t", "fX: 0 fY: 1", "15 00 00 80 3F"},
      {"prdb.meta.UVPoint_t", "un32V: 2 f32V: 1", "10 02 25 00 00 80 3F"},
      {"prdb.meta.Meta_t", "u64KeyFrameIndex: 9223372036854775808", "08 80 80 80 80 80 80 80 80 80 01"},
      {"prdb.meta.Meta_t", "u64Timestamp: 1 stAvgLocation {} stOrientation {} stDirectionVector {}",
       "10 01 1A 00 22 00 2A 00"},
      {"prdb.meta.Meta_t", "stLocationSet: [{}, {f64Z: 2}, {}]", "32 00 32 09 19 00 00 00 00 00 00 00 40 32 00"},
      {"vp.tracking.MetaTrackingMode_t", "ePoseEstimationErrorStatus: ePE_BASE", "48 B0 F9 FC FF FF FF FF FF FF 01"},
      {"vp.tracking.MetaTrackingMode_t",
       "eVPStatusTrackingMode: eTRANSITION eVPSPosePrecision: eGPS eEstimatedPoseType: ePOSE_2D2D",
       "08 05 38 04 40 03"},
      {"vp.tracking.MetaTrackingMode_t", "eVPStatusTrackingMode: 9", "08 09"},
      {"vp.tracking.KalmanFilter_t", "f64State: 1 f32Covariance: 1", "0A 08 00 00 00 00 00 00 F0 3F 12 04 00 00 80 3F"},
      {"vp.tracking.PoseInfo_t", "bPoseFlag: true stPose {}", "10 01 22 00"},
      {"vp.tracking.FramePoseInfo_t", "stLastDRPoseInfoArray: [{}, {}]", "12 00 12 00"},
      {"vpdata.camera.Camera_t",
       "eCameraType: eBack_1 eCodec: ePNG u16Width: 240 u16Height: 320 ePixelFormat: eGRAY8 imgData: 'PNG'",
       "10 08 18 03 20 F0 01 28 C0 02 30 0B 3A 03 50 4E 47"},
      {"vpdata.camera.Camera_t", "eCameraType: eBack_End u16Width: 70000 ePixelFormat: 40 imgData: '' stExtrinsic {}",
       "10 80 04 20 F0 A2 04 30 28 5A 00"},
      {"vpdata.sensors.GPSLocationInfo_t",
       "f64Longitude: 1 f64Latitude: 2 f32VerticalAccuracy: 1 f32HorizontalAccuracy: 2",
       "11 00 00 00 00 00 00 F0 3F 19 00 00 00 00 00 00 00 40 2D 00 00 80 3F 35 00 00 00 40"},
      {"vpdata.sensors.RotationVectorInfo_t", "u64TSCapture: 7 f32qx: 0 f32qw: 1", "08 07 2D 00 00 80 3F"},
      {"vpdata.sensors.StepDetectorInfo_t", "u64TSCapture: 7 u32StepDetector: true", "08 07 10 01"},
      {"vpdata.state.VPState_t", "eVPStatus: eUNKNOWN_STATUS eVPStatusTrackingMode: eTRACKED", "38 03"},
      {"vpdata.state.VPState_t",
       "stFramePoseInfoSet {} stLinearVelocityKF {} stVPSPoseKF {} stParamSet {} stGPSRotDrKF {} "
       "eVPSPosePrecision: eLOW",
       "42 00 4A 00 52 00 5A 00 62 00 68 01"},
      {"vpdata.VPHeader", "strSchemaVer: '2.0.0'", "0A 05 32 2E 30 2E 30"},
      {"vpdata.VPHeader", "ars32TelcoPCI: [1, 2] s32TelcoRSSI: -1", "22 02 01 02 28 FF FF FF FF FF FF FF FF FF 01"},
      {"vpdata.VPBody", "stGPSLocationInfo {} stRotationVectorInfo {} stFusedLocationInfo {} stSubCameras {}",
       "3A 00 52 00 7A 00 AA 01 00"},
      {"vpdata.VPData", "stVPBody {}", "12 00"},
      {"vpresult.VPService_t", "", ""},
      {"vpresult.VPService_t", "stVPResultTrackingMode {}", "12 00"},
  };
  for (const auto& [type, text, hex] : kCases) {
    SCOPED_TRACE(fmt::format("{} {{{}}}", type, text));
    const auto message = Make(type, text);
    // Negative enum and int32 values are widened to 64 bits first, which is why -1 takes ten
    // bytes: nine `FF` and an `01`.
    EXPECT_EQ(ToHex(message->SerializeAsString()), hex);
    const auto parsed = Make(type);
    // Parses the table's bytes, not those just written, so reading is tested on its own even where
    // writing goes wrong.
    EXPECT_TRUE(parsed->ParseFromString(FromHex(hex)));
    EXPECT_TRUE(MessageDifferencer::Equals(*parsed, *message));
  }
}

// The library writes a negative zero, since it tests the bits; a message that is sent goes without it, as a zero does.
TEST(Wire, NegativeZerosAreLeftOutOnceDroppedAndStillTellThemselvesApart) {
  VgeoDB::common::XYZ32_t point;
  // Differs from zero in the sign bit alone, which is the last byte of the little-endian `00 00 00
  // 80`.
  point.set_fx(-0.0f);
  point.set_fy(1);
  VgeoDB::common::XYZ32_t plain;
  plain.set_fy(1);
  EXPECT_EQ(ToHex(point.SerializeAsString()), "0D 00 00 00 80 15 00 00 80 3F");
  EXPECT_FALSE(MessageDifferencer::Equals(point, plain));  // By the bits.
  DropNegativeZeros(point);
  EXPECT_EQ(ToHex(point.SerializeAsString()), "15 00 00 80 3F");

  // Inside messages and lists of them alike; a list of numbers keeps its values, as the encoding writes them all.
  const struct {
    const char *type, *text, *hex;
  } kCases[] = {
      {"vp.tracking.PoseInfo_t", "stPose { f64X: -0 f64Y: 2 f32qW: -0 }", "22 09 11 00 00 00 00 00 00 00 40"},
      {"vpdata.VPBody", "stGPSLocationInfo: [{ f64Longitude: -0 }, { f32HorizontalAccuracy: -0 f64Latitude: 1 }]",
       "3A 00 3A 09 19 00 00 00 00 00 00 F0 3F"},
      {"vp.tracking.KalmanFilter_t", "f64State: [-0]", "0A 08 00 00 00 00 00 00 00 80"},
  };
  for (const auto& [type, text, hex] : kCases) {
    const auto message = Make(type, text);
    DropNegativeZeros(*message);
    EXPECT_EQ(ToHex(message->SerializeAsString()), hex) << type << " {" << text << "}";
  }
}

TEST(Wire, OtherFormsAreReadAndUnknownFieldsSurvive) {
  // Known fields are written first and unknown ones after them, so `48 07` moves from the front to
  // the end. `80 01` is tag 128, field 16 as a varint, which `VPBody` does not know and keeps in
  // the same way. A known number with the wrong wire type, such as `08 01` in `VPService_t`,
  // counts as unknown too.
  const struct {
    const char *what, *type, *read, *written;
  } kCases[] = {
      {"unpacked doubles", "vp.tracking.KalmanFilter_t", "09 00 00 00 00 00 00 F0 3F", "0A 08 00 00 00 00 00 00 F0 3F"},
      {"unpacked floats", "vpdata.sensors.IMU_t", "15 00 00 80 3F 15 00 00 00 40", "12 08 00 00 80 3F 00 00 00 40"},
      {"any varint is true", "vpdata.sensors.StepDetectorInfo_t", "10 05", "10 01"},
      {"a member twice merges", "VgeoDB.common.UVPoint_t", "0A 02 08 01 0A 02 10 02", "0A 04 08 01 10 02"},
      {"the later member wins", "VgeoDB.common.UVPoint_t", "0A 02 08 01 12 00", "12 00"},
      {"an unknown field", "VgeoDB.common.XYZ64_t", "48 07 09 00 00 00 00 00 00 F0 3F",
       "09 00 00 00 00 00 00 F0 3F 48 07"},
      {"an unassigned number", "vpdata.VPBody", "80 01 05 AA 01 00", "AA 01 00 80 01 05"},
      {"a wrong wire type", "vpresult.VPService_t", "08 01 12 00", "12 00 08 01"},
  };
  for (const auto& [what, type, read, written] : kCases) {
    const auto message = Make(type);
    // The members of `UVPoint_t` exclude each other. The same member read again merges into the
    // first, so `08 01` and `10 02` end up in one submessage; a different member replaces what was
    // there.
    EXPECT_TRUE(message->ParseFromString(FromHex(read))) << what;
    EXPECT_EQ(ToHex(message->SerializeAsString()), written) << what;
  }
}

TEST(Wire, MalformedBytesDoNotParse) {
  // In turn: a tag without its length, a length of 2 with one byte behind it, an inner varint that
  // runs out, field number 0, and a varint longer than the ten bytes allowed.
  for (const char* hex : {"12", "12 02 08", "12 02 08 80", "00 00", "08 FF FF FF FF FF FF FF FF FF FF 01"}) {
    EXPECT_FALSE(vpresult::VPService_t().ParseFromString(FromHex(hex))) << hex;
  }
}

/// Knows nothing of the generated service, so it sees a call as a foreign server does: a path and bytes.
class RawService final : public grpc::CallbackGenericService {
 public:
  // The bytes are sent as they stand, so an answer may be malformed on purpose.
  explicit RawService(const std::string& answer) : answer_(answer) {}

  // A promise can be set only once, so a service serves one call; a second would throw in
  // `OnReadDone`.
  std::promise<std::pair<std::string, std::string>> pathAndRequest;

 private:
  // Serves one call from start to end: the constructor starts the read, `OnReadDone` answers and
  // `OnDone` deletes the object. It therefore has to be made with `new`, and nothing may use it
  // after `OnDone`.
  class Call final : public grpc::ServerGenericBidiReactor {
   public:
    Call(RawService& service, std::string path) : service_(service), path_(std::move(path)) { StartRead(&buffer_); }

   private:
    void OnReadDone(bool) override {
      grpc::Slice request;
      // A request may arrive in several slices, so they are joined before the bytes are copied
      // out.
      EXPECT_TRUE(buffer_.DumpToSingleSlice(&request).ok());
      // Set before the answer is written, so the future is ready by the time a successful `Send`
      // returns.
      service_.pathAndRequest.set_value({path_, std::string(request.begin(), request.end())});
      // Takes the place of the request, which has been copied by now. The buffer is a member
      // because it must live until the write ends.
      buffer_ = grpc::ByteBuffer(&service_.answer_, 1);
      // The status is OK whatever the answer holds, so a malformed one can fail only in the
      // client.
      StartWriteAndFinish(&buffer_, {}, grpc::Status::OK);
    }
    void OnDone() override { delete this; }

    RawService& service_;
    std::string path_;
    grpc::ByteBuffer buffer_;
  };

  grpc::ServerGenericBidiReactor* CreateReactor(grpc::GenericCallbackServerContext* context) override {
    return new Call(*this, context->method());
  }

  grpc::Slice answer_;
};

class Call : public testing::Test {
 protected:
  Call() {
    request.CopyFrom(*Make("vpdata.VPData", R"(
      stVPHeader { strSchemaVer: "2.0.0" strDeviceName: "phone" strOSInfo: "13" u64TSSend: 1700000000123000000 }
      stVPBody {
        stState {
          eVPStatusTrackingMode: eTRACKED
          stFramePoseInfoSet { stLastDRPoseInfoArray { bPoseFlag: true stPose { f64X: 1.5 f32qW: 1 } } }
          stVPSPoseKF { f64State: [1, 2] f32Covariance: [3, 4] }
        }
        stCamera { eCameraType: eBack_1 eCodec: ePNG u16Width: 240 u16Height: 320 ePixelFormat: eGRAY8 }
        stGPSLocationInfo { f64Longitude: 126.977 f64Latitude: 37.579 }
        stRotationVectorInfo { f32qw: 1 }
      })"));
    // One byte a pixel, 240 * 320 = 76800, so the body has the size of an unpacked grey frame.
    request.mutable_stvpbody()->mutable_stcamera()->set_imgdata(std::string(240 * 320, '\xFF'));
  }

  /// Starts the server on loopback and sends it `request`.
  grpc::Status Send(grpc::ServerBuilder& builder) {
    // Port 0 lets the system pick a free one. The number is written here when the server starts,
    // so the address can be formed only after `BuildAndStart`.
    int port = 0;
    builder.AddListeningPort("127.0.0.1:0", grpc::InsecureServerCredentials(), &port);
    const auto server = builder.BuildAndStart();
    grpc::ChannelArguments direct;
    // Without this, a proxy set in the environment could be used for the loopback address.
    direct.SetInt(GRPC_ARG_ENABLE_HTTP_PROXY, 0);
    const auto channel =
        grpc::CreateCustomChannel(fmt::format("127.0.0.1:{}", port), grpc::InsecureChannelCredentials(), direct);
    grpc::ClientContext context;
    // Blocks until the call ends, and only then does the server go out of scope. The parsed answer
    // stays in the fixture for the test.
    return vpresult::LocationService::NewStub(channel)->getLocationPose(&context, request, &answer);
  }

  grpc::Status Send(RawService& service) {
    grpc::ServerBuilder builder;
    // The builder keeps a pointer to the service, which must outlive the server; the server ends
    // inside the other `Send`.
    return Send(builder.RegisterCallbackGenericService(&service));
  }

  vpdata::VPData request;
  vpresult::VPService_t answer;
};

TEST_F(Call, ARequestReachesThePathAndTheAnswerParses) {
  // `12 0F` is field 2 with 15 bytes: `08 03` is the tracking mode, `1A 09` a submessage with the
  // double 2.0, and `38 03` the precision. Field 1 is not there, so `has_stvpresult` is false
  // below.
  RawService service(FromHex("12 0F 08 03 1A 09 09 00 00 00 00 00 00 00 40 38 03"));
  ASSERT_TRUE(Send(service).ok());

  const auto [path, bytes] = service.pathAndRequest.get_future().get();
  EXPECT_EQ(path, "/vpresult.LocationService/getLocationPose");
  // Compared inside EXPECT_TRUE, so a mismatch does not print the whole image.
  EXPECT_TRUE(bytes == request.SerializeAsString());
  EXPECT_FALSE(answer.has_stvpresult());
  EXPECT_EQ(answer.stvpresulttrackingmode().evpstatustrackingmode(), vp::tracking::eTRACKED);
  EXPECT_EQ(answer.stvpresulttrackingmode().evpsposeprecision(), vp::tracking::eHIGH);
  EXPECT_EQ(answer.stvpresulttrackingmode().stcorrectingtr().f64x(), 2.0);
}

TEST_F(Call, ATruncatedAnswerFailsTheCall) {
  // The length promises 15 bytes and only two follow, so the client cannot parse the answer.
  RawService service(FromHex("12 0F 08 03"));
  EXPECT_FALSE(Send(service).ok());
}

TEST_F(Call, TheServiceBaseAnswersUnimplemented) {
  // Nothing is overridden, so the generated default answers the call.
  vpresult::LocationService::Service base;
  grpc::ServerBuilder builder;
  const grpc::Status status = Send(builder.RegisterService(&base));
  EXPECT_EQ(status.error_code(), grpc::StatusCode::UNIMPLEMENTED);
  EXPECT_EQ(status.error_message(), "");
}

/// A channel's calls are made by one thread of the channel's, one after another: each is made once, in the order
/// started, and answered; one dropped before its turn is cancelled and never reaches the server; a call outlives its
/// channel.
TEST_F(Call, AChannelsCallsAreMadeInTurnAndOneDroppedBeforeItsTurnIsNeverSent) {
  // One answer for each call that should reach the server, in order. The delay on the first holds
  // the others back, so the third can be dropped while it still waits.
  const std::vector<wire::ServerAnswer> script{
      {.status = "eTRACKED", .precision = "eHIGH", .poseError = "OK", .delay = 0.3f},
      {.status = "eLOST", .precision = "eLOW", .poseError = "OK"}};
  const std::unique_ptr<wire::Server> server = wire::MakeServer({}, script, std::nullopt);
  std::unique_ptr<wire::Channel> channel = wire::MakeChannel({.address = server->Address()});
  // Atomic, as callbacks may come from the channel's thread while the test goes on. It is declared
  // before the calls, so it is still there for a callback made while one of them is destroyed.
  std::atomic<int> ended = 0;
  const auto count = [&] { ++ended; };

  // The server looks only at the image's head: a grey PNG of 240 x 320.
  request.mutable_stvpbody()->mutable_stcamera()->set_imgdata(
      FromHex("89 50 4E 47 0D 0A 1A 0A 00 00 00 0D 49 48 44 52 00 00 00 F0 00 00 01 40 08 00 00 00 00"));
  const std::string bytes = request.SerializeAsString();
  const std::unique_ptr<wire::Call> first = channel->Start(bytes, std::chrono::seconds(5), count);
  std::unique_ptr<wire::Call> second = channel->Start(bytes, std::chrono::seconds(5), count);
  {
    const std::unique_ptr<wire::Call> dropped = channel->Start(bytes, std::chrono::seconds(5), count);
    EXPECT_FALSE(dropped->Done());  // Behind the first, which the server keeps for 0.3 s.
  }                                 // Cancelled, and waited for: the two before it have ended by then.
  EXPECT_TRUE(first->Done());
  EXPECT_TRUE(second->Done());
  channel.reset();

  // The dropped call reports its end as well, so three ends go with two requests.
  EXPECT_EQ(ended, 3);
  EXPECT_EQ(server->Requests(), 2);
  vpresult::VPService_t answers[2];
  // The calls keep their ends and answers after the channel is gone. The index runs along with the
  // list, so the first call must hold the script's first answer and the second its second.
  for (int i = 0; const wire::Call* call : {first.get(), second.get()}) {
    ASSERT_EQ(call->End().code, 0) << call->End().text;
    ASSERT_TRUE(answers[i++].ParseFromString(call->End().answer));
  }
  EXPECT_EQ(answers[0].stvpresulttrackingmode().evpstatustrackingmode(), vp::tracking::eTRACKED);
  EXPECT_EQ(answers[1].stvpresulttrackingmode().evpstatustrackingmode(), vp::tracking::eLOST);

  // The channel is gone; its thread stays for the call that it still has.
  second.reset();
}

}  // namespace
}  // namespace quorva::positioning
