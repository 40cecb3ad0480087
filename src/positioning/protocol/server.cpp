/*
 * Answers location requests over gRPC on the loopback address from a script of prepared answers. A
 * handler call takes the next answer, records the request, checks it, waits out the delay, and
 * then either fails as scripted or carries the frame's own pose into the site's coordinates.
 * Scripts are checked in full before use, so a bad one throws to whoever supplied it and not
 * inside a call. Handlers run on gRPC's threads, so the script position, request count and last
 * pose share one mutex. An answer that must not parse is marked by the handler and swapped by an
 * interceptor as it is sent.
 */
#include <fmt/format.h>
#include <grpcpp/grpcpp.h>
#include <grpcpp/support/server_interceptor.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <mutex>
#include <set>
#include <stdexcept>

#include "positioning/protocol/entry_points.h"
#include "positioning/protocol/vpresult.grpc.pb.h"
#include "positioning/protocol/wire.h"

namespace quorva::positioning::wire {
namespace {

namespace tracking = vp::tracking;

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// Looks a name up with the parser protobuf generates for the enum, which accepts the exact value
// name. `key` serves only the error text, so the message tells which entry of the answer was
// wrong.
template <class Enum>
Enum Named(bool (*parse)(const std::string&, Enum*), const std::string& name, const char* key) {
  Enum value{};
  if (!parse(name, &value)) Fail("positioning answer: {} has no \"{}\"", key, name);
  return value;
}

/// An answer with its names looked up.
struct Decided {
  explicit Decided(const ServerAnswer& answer)
      : status(Named(tracking::VPStatusTrackingMode_Parse, answer.status, "status")),
        precision(Named(tracking::VPSPosePrecision_Parse, answer.precision, "precision")),
        poseError(Named(tracking::EPoseEstimationErrorStatus_Parse, answer.poseError, "poseError")),
        delay(answer.delay),
        fault(answer.fault) {
    // Written as a negated comparison so that NaN, for which every comparison is false, is refused
    // along with negative numbers.
    if (!(answer.delay >= 0)) Fail("positioning answer: the delay must not be negative");
    if (!answer.offset.empty() && answer.offset.size() != 3)
      Fail("positioning answer: the offset is [east, north, up]");
    if (answer.offset.size() == 3) offset = {answer.offset[0], answer.offset[1], answer.offset[2]};
    // Unknown faults stop here, which lets the handler compare against the known names one by one
    // and treat whatever is left as a normal answer.
    if (fault != "" && fault != "unavailable" && fault != "noFilter" && fault != "empty" && fault != "unparsable") {
      Fail("positioning answer: fault has no \"{}\"", fault);
    }
  }

  tracking::VPStatusTrackingMode status;
  tracking::VPSPosePrecision precision;
  tracking::EPoseEstimationErrorStatus poseError;
  float delay;
  glm::dvec3 offset{0};
  std::string fault;
};

// Converts the whole script or throws at the first bad answer. The result is never empty, and
// `Next` relies on that when it subtracts one from the size.
std::vector<Decided> Decide(const std::vector<ServerAnswer>& script) {
  if (script.empty()) Fail("positioning answers: the script is empty");
  return {script.begin(), script.end()};
}

void SetPose(tracking::Pose_t& pose, glm::dvec3 position, glm::dquat rotation) {
  pose.set_f64x(position.x);
  pose.set_f64y(position.y);
  pose.set_f64z(position.z);
  pose.set_f32qx(static_cast<float>(rotation.x));
  pose.set_f32qy(static_cast<float>(rotation.y));
  pose.set_f32qz(static_cast<float>(rotation.z));
  pose.set_f32qw(static_cast<float>(rotation.w));
}

// Appends to the filter, so it expects one without state. Every state value gets the same
// variance: three values with variance 0.25 give three states and the covariance 0.25, 0.25, 0.25.
void SetFilter(tracking::KalmanFilter_t& filter, std::initializer_list<double> state, double variance) {
  for (const double value : state) {
    filter.add_f64state(value);
    filter.add_f32covariance(static_cast<float>(variance));  // The diagonal: the estimates are independent.
  }
}

/// Metres: how far the answered position may be off.
double Spread(tracking::VPSPosePrecision precision) {
  switch (precision) {
    case tracking::eHIGH:
      return 0.05;
    case tracking::eMID:
      return 0.5;
    case tracking::eLOW:
      return 3;
    default:
      return 10;
  }
}

/// The calls whose answer goes out as bytes that no message parses from.
class Garbled final {
 public:
  void Mark(const grpc::ServerContextBase* call) {
    const std::lock_guard lock(mutex_);
    calls_.insert(call);
  }
  // Erases the mark as it reports it, so one mark spoils one answer, and a later call whose
  // context lands at the same address is not affected.
  bool Take(const grpc::ServerContextBase* call) {
    const std::lock_guard lock(mutex_);
    return calls_.erase(call) > 0;
  }

 private:
  std::mutex mutex_;
  std::set<const grpc::ServerContextBase*> calls_;
};

/// Replaces a marked call's encoded answer just before it is sent: a field numbered 0 of wire type 7 ends any parse.
class GarblingInterceptor final : public grpc::experimental::Interceptor {
 public:
  GarblingInterceptor(Garbled& garbled, grpc::experimental::ServerRpcInfo* info) : garbled_(garbled), info_(info) {}

  void Intercept(grpc::experimental::InterceptorBatchMethods* methods) override {
    // Runs at several points of a call. The hook point is tested first because `Take` uses the
    // mark up: asked at an earlier point, it would remove the mark before there was a message to
    // replace.
    if (methods->QueryInterceptionHookPoint(grpc::experimental::InterceptionHookPoints::PRE_SEND_MESSAGE) &&
        garbled_.Take(info_->server_context())) {
      static constexpr char kGarbage[] = "\x07\xff\xff\xff";
      // The size leaves out the terminating null of the literal.
      grpc::Slice slice(kGarbage, sizeof kGarbage - 1);
      *methods->GetSerializedSendMessage() = grpc::ByteBuffer(&slice, 1);
    }
    // Needed on every path, marked or not: the call's batch does not go on until the interceptor
    // lets it.
    methods->Proceed();
  }

 private:
  Garbled& garbled_;
  grpc::experimental::ServerRpcInfo* info_;
};

class GarblingFactory final : public grpc::experimental::ServerInterceptorFactoryInterface {
 public:
  explicit GarblingFactory(Garbled& garbled) : garbled_(garbled) {}
  grpc::experimental::Interceptor* CreateServerInterceptor(grpc::experimental::ServerRpcInfo* info) override {
    // The gRPC library takes ownership of the interceptor and deletes it with the call.
    return new GarblingInterceptor(garbled_, info);
  }

 private:
  Garbled& garbled_;
};

class SampleServer final : public Server, public vpresult::LocationService::Service {
 public:
  SampleServer(const ServerSite& site, const std::vector<ServerAnswer>& script, const std::optional<ServerTls>& tls)
      : site_(site), script_(Decide(script)) {
    grpc::ServerBuilder builder;
    int port = 0;
    // Port 0 lets the system choose a free port, which is written to `port` once the server
    // starts. Servers without TLS can therefore run side by side.
    builder.AddListeningPort("127.0.0.1:0", grpc::InsecureServerCredentials(), &port);
    int securePort = 0;
    if (tls) {
      grpc::SslServerCredentialsOptions options;
      options.pem_key_cert_pairs.push_back({tls->key, tls->certificate});
      // The TLS port is fixed, unlike the plain one, so only one such server can hold it at a
      // time. `Address` still gives the plain port.
      builder.AddListeningPort("127.0.0.1:443", grpc::SslServerCredentials(options), &securePort);
    }
    builder.RegisterService(this);
    std::vector<std::unique_ptr<grpc::experimental::ServerInterceptorFactoryInterface>> interceptors;
    interceptors.push_back(std::make_unique<GarblingFactory>(garbled_));
    builder.experimental().SetInterceptorCreators(std::move(interceptors));
    server_ = builder.BuildAndStart();
    // A port that could not be bound stays 0, so the pointer alone is not enough to tell that the
    // server listens.
    if (!server_ || port == 0) Fail("The positioning server cannot listen on 127.0.0.1");
    if (tls && securePort != 443) Fail("The positioning server cannot listen on 127.0.0.1:443");
    address_ = "127.0.0.1:" + std::to_string(port);
  }

  // `Shutdown` waits for running handlers, and one of them may be inside a long scripted delay.
  // Setting the flag under the mutex and waking the waiters first makes those handlers return at
  // once; in the other order, destruction would last as long as the longest delay left.
  ~SampleServer() override {
    {
      const std::lock_guard lock(mutex_);
      closing_ = true;
    }
    woken_.notify_all();
    server_->Shutdown();
  }

  grpc::Status getLocationPose(grpc::ServerContext* context, const vpdata::VPData* request,
                               vpresult::VPService_t* response) override {
    const std::optional<tracking::PoseInfo_t> frame = FramePose(*request);
    // Taken before any check, so a refused request also counts and uses up an answer of the
    // script.
    const Decided answer = Next();
    Remember(*context, *request);
    if (!frame) return {grpc::StatusCode::INVALID_ARGUMENT, "the request holds no frame pose"};
    if (const std::string wrong = Checked(*request); !wrong.empty()) return {grpc::StatusCode::INVALID_ARGUMENT, wrong};
    // The wait comes before the faults, so a scripted failure is delayed like a good answer. The
    // refusals above are sent without delay.
    if (!WaitOut(answer.delay, *context)) return {grpc::StatusCode::CANCELLED, "the server is closing"};
    if (answer.fault == "unavailable") return {grpc::StatusCode::UNAVAILABLE, "the service is unavailable"};
    // Succeeds with a message in which no field is set, which is different from the status error
    // above.
    if (answer.fault == "empty") return grpc::Status::OK;
    Fill(*response->mutable_stvpresulttrackingmode(), answer, *frame);
    // The filter is removed after `Fill` has set it, so the caller finds the field absent and not
    // a filter with zeros.
    if (answer.fault == "noFilter") response->mutable_stvpresulttrackingmode()->clear_stgpsrotdrkf();
    // The context's address identifies the call to the interceptor, which sees the same context
    // when the message goes out.
    if (answer.fault == "unparsable") garbled_.Mark(context);
    // Has to follow `Fill`, whose products can yield a negative zero, as 0 times -1 does.
    DropNegativeZeros(*response);
    return grpc::Status::OK;
  }

  // The new script is decided before the lock is taken, so one that throws leaves the old script
  // in force. The request count and the last position carry over, and a call already waiting keeps
  // the answer it copied.
  void Tell(const std::vector<ServerAnswer>& script) override {
    std::vector<Decided> decided = Decide(script);
    const std::lock_guard lock(mutex_);
    script_ = std::move(decided);
    next_ = 0;
  }

  int Requests() const override {
    const std::lock_guard lock(mutex_);
    return requests_;
  }

  const std::string& Address() const override { return address_; }

  SeenRequest LastRequest() const override {
    const std::lock_guard lock(mutex_);
    return seen_;
  }

 private:
  void Remember(const grpc::ServerContext& context, const vpdata::VPData& request) {
    SeenRequest seen;
    const auto agent = context.client_metadata().find("user-agent");
    // Metadata values are references without a terminating null, hence the copy by pointer and
    // length.
    if (agent != context.client_metadata().end()) seen.userAgent.assign(agent->second.data(), agent->second.size());
    const auto security = context.auth_context()->FindPropertyValues("transport_security_type");
    seen.secure = !security.empty() && std::string(security[0].data(), security[0].size()) == "ssl";
    seen.image = request.stvpbody().stcamera().imgdata();
    const std::lock_guard lock(mutex_);
    seen_ = std::move(seen);
  }

  /// What is wrong with a request, or nothing: the schema, and a camera image that is a 240 x 320 PNG.
  static std::string Checked(const vpdata::VPData& request) {
    if (request.stvpheader().strschemaver() != "2.0.0") return "the schema is not 2.0.0";
    const std::string& png = request.stvpbody().stcamera().imgdata();
    constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (png.size() < 24 || std::memcmp(png.data(), kSignature, 8) != 0) return "the camera image is not a PNG";
    // Reads four bytes with the highest first, as PNG stores its numbers: 00 00 01 40 gives 1 *
    // 256 + 64 = 320. The width starts at byte 16 and the height at byte 20, with the bit depth
    // and the colour type after them.
    const auto number = [&](std::size_t at) {
      std::uint32_t value = 0;
      for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(png[at + i]);
      return value;
    };
    if (number(16) != 240 || number(20) != 320 || png[24] != 8 || png[25] != 0)
      return "the image is not 240 x 320 grey";
    return "";
  }

  /// The pose of the frame that was sent: the last of the newest history entry's.
  static std::optional<tracking::PoseInfo_t> FramePose(const vpdata::VPData& request) {
    if (!request.has_stvpbody() || !request.stvpbody().has_ststate()) return std::nullopt;
    const auto& history = request.stvpbody().ststate().stframeposeinfoset();
    // Both lists must hold something before their last elements are read; an empty one counts as
    // no pose.
    if (history.empty() || history.rbegin()->stlastdrposeinfoarray().empty()) return std::nullopt;
    const tracking::PoseInfo_t& last = *history.rbegin()->stlastdrposeinfoarray().rbegin();
    if (!last.has_stpose()) return std::nullopt;
    return last;
  }

  // Hands out a copy, so `Tell` may replace the script while the answer is in use. The last answer
  // repeats once the script runs out: with two answers, successive calls read indexes 0, 1, 1, 1.
  Decided Next() {
    const std::lock_guard lock(mutex_);
    ++requests_;
    const Decided answer = script_[std::min(next_, script_.size() - 1)];
    next_ = std::min(next_ + 1, script_.size());
    return answer;
  }

  /// False if the server closes meanwhile, or the caller gives up.
  bool WaitOut(float seconds, grpc::ServerContext& context) {
    // The deadline is tested on each pass of the loop, so a wait can overrun by up to one 50 ms
    // step: a delay of 0.12 s ends at about 0.15 s unless something wakes it sooner.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    std::unique_lock lock(mutex_);
    while (!closing_ && !context.IsCancelled() && std::chrono::steady_clock::now() < until) {
      woken_.wait_for(lock, std::chrono::milliseconds(50));  // Cancellation has no notice of its own.
    }
    return !closing_;
  }

  // Rotates the frame's position by the site's correction, then adds the origin and the answer's
  // offset. With no rotation, origin (10, 0, 5), offset (1, 0, 0) and frame position (2, 0, 0)
  // give the device at (13, 0, 5). The correcting transform carries the offset as well, so
  // applying it to the frame's pose yields the same device pose.
  void Fill(tracking::MetaTrackingMode_t& result, const Decided& answer, const tracking::PoseInfo_t& frame) {
    const glm::dquat correction(site_.correction[0], site_.correction[1], site_.correction[2], site_.correction[3]);
    const tracking::Pose_t& pose = frame.stpose();
    const glm::dvec3 origin = glm::dvec3(site_.origin[0], site_.origin[1], site_.origin[2]) + answer.offset;
    const glm::dvec3 device = origin + correction * glm::dvec3(pose.f64x(), pose.f64y(), pose.f64z());
    const glm::dquat turned =
        correction * glm::dquat(pose.f32qw(), pose.f32qx(), pose.f32qy(), pose.f32qz());  // w first.

    result.set_evpstatustrackingmode(answer.status);
    result.set_evpsposeprecision(answer.precision);
    result.set_eestimatedposetype(answer.status == tracking::eLOST ? tracking::eFAILED : tracking::ePOSE_3D2D);
    result.set_eposeestimationerrorstatus(answer.poseError);
    SetPose(*result.mutable_stcorrectingtr(), origin, correction);

    tracking::PoseInfo_t& located = *result.mutable_stvpsposeinfo();
    located.set_u64timestamp(frame.u64timestamp());
    located.set_bposeflag(true);
    SetPose(*located.mutable_stpose(), device, turned);

    // A spread is a distance and the filters hold variances, so it is squared: `eMID` gives 0.5 *
    // 0.5 = 0.25.
    const double spread = Spread(answer.precision);
    SetFilter(*result.mutable_stvpsposekf(), {device.x, device.y, device.z, turned.x, turned.y, turned.z, turned.w},
              spread * spread);
    const glm::dvec3 velocity = Velocity(device, frame.u64timestamp());
    SetFilter(*result.mutable_stlinearvelocitykf(), {velocity.x, velocity.y, velocity.z}, spread * spread);
    // The heading of the AR world's +z, which the fixes and rotation samples are turned by.
    SetFilter(*result.mutable_stgpsrotdrkf(), {site_.north * 3.14159265358979 / 180}, 0.01);
  }

  /// Metres a second, since the request before.
  glm::dvec3 Velocity(glm::dvec3 position, std::uint64_t nanoseconds) {
    const std::lock_guard lock(mutex_);
    glm::dvec3 velocity(0);
    // The first answer has nothing to compare with and gives zero. So does a timestamp that is
    // equal or older, for which the unsigned difference would be zero or wrap around to a huge
    // value. Otherwise 2 m in 500000000 ns gives 4 m/s.
    if (last_ && nanoseconds > last_->second) {
      velocity = (position - last_->first) / (static_cast<double>(nanoseconds - last_->second) * 1e-9);
    }
    // Stored even when the velocity was zero for want of a newer timestamp. Only calls that reach
    // `Fill` get here, and the position includes the scripted offset, so a change of offset
    // between answers shows up as speed.
    last_.emplace(position, nanoseconds);
    return velocity;
  }

  const ServerSite site_;
  mutable std::mutex mutex_;
  std::condition_variable woken_;
  bool closing_ = false;
  std::vector<Decided> script_;
  std::size_t next_ = 0;
  int requests_ = 0;
  std::optional<std::pair<glm::dvec3, std::uint64_t>> last_;
  SeenRequest seen_;
  Garbled garbled_;
  std::string address_;
  // Declared last so that it is destroyed first: its interceptors hold a reference to `garbled_`.
  std::unique_ptr<grpc::Server> server_;
};

}  // namespace

std::unique_ptr<Server> MakeServer(const ServerSite& site, const std::vector<ServerAnswer>& script,
                                   const std::optional<ServerTls>& tls) {
  return std::make_unique<SampleServer>(site, script, tls);
}

// Decides the script and throws the result away, so a bad script raises the same error as in
// `MakeServer` without opening a port.
void CheckScript(const std::vector<ServerAnswer>& script) { Decide(script); }

}  // namespace quorva::positioning::wire
