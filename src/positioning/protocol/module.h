#pragma once

// The positioning protocol's library: its messages, the channel and call that carry them, and the sample server. It
// is a shared library of its own (libquorva_positioning.so, beside the player), opened when a client first connects
// or the sample server first starts, because what it is built on (the RPC library, the message library and their
// support libraries, some fifty shared libraries in all) makes every later symbol lookup of the start longer, the GL
// driver's among them, while nothing before a site's content uses it. This interface is plain data: no type of those
// libraries crosses it. Every call may throw an exception derived from `std::exception`.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorva::positioning::wire {

/// A pose in the protocol's convention: the AR world with y mirrored, the rotation as x, y, z and w.
struct Pose {
  double x = 0, y = 0, z = 0;
  float qx = 0, qy = 0, qz = 0, qw = 0;
};

/// One of the AR camera's poses, as the recorder keeps it; `flag` says that the session tracked.
struct PoseSample {
  std::uint64_t time = 0;  ///< Nanoseconds of the Unix clock.
  bool flag = false;
  Pose pose;
};

struct GpsSample {
  std::uint64_t time = 0;
  double latitude = 0, longitude = 0, altitude = 0;
  float verticalAccuracy = 0, horizontalAccuracy = 0;
};

struct RotationSample {
  std::uint64_t time = 0;
  float qx = 0, qy = 0, qz = 0, qw = 0;
};

/// What one request adds to the state that the answers before it left.
struct RequestParts {
  std::string schema;
  std::uint64_t sendTime = 0;
  std::vector<PoseSample> poses;  ///< Recorded since the request before, and the frame's own last.
  std::vector<GpsSample> fixes;
  std::vector<RotationSample> rotations;
  std::string_view image;  ///< The camera image's PNG bytes, or none.
  int width = 0, height = 0;
};

/// What an answer says of where the AR world lies, with its statuses by the protocol's numbers.
struct AnswerFields {
  Pose correcting;
  int trackingMode = 0;
  int posePrecision = 0;
  int estimatedPoseType = 0;
  int poseEstimationErrorStatus = 0;
};

/// The requests of one client: the header that names its device, and the state that each answer leaves and the next
/// request echoes (the pose history of at most `kHistory` entries, the filters and the tracking mode).
class Messages {
 public:
  static constexpr int kHistory = 6;

  virtual ~Messages() = default;

  /// The request, encoded: the state, with `parts`' poses added to its newest history entry for good, and the rest of
  /// `parts` for this request alone. No float or double of it is a negative zero.
  virtual std::string Request(const RequestParts& parts) = 0;

  /// Reads an answer into `fields` and the state. False, naming what is wrong in `why`, when the bytes do not parse
  /// or a part is missing; what the steps before the missing part took into the state stays.
  virtual bool Answer(std::string_view bytes, AnswerFields& fields, std::string& why) = 0;
};

/// The channel's states, numbered as the RPC library numbers them.
enum class ChannelState { kIdle, kConnecting, kReady, kTransientFailure, kShutdown };

/// How a call ended: `code` 0 with the answer's bytes, or the RPC library's status code and its text.
struct CallEnd {
  int code = 0;
  std::string text;
  std::string answer;
};

/// The RPC library's code for a call cancelled.
constexpr int kCancelled = 1;

/// One call, made and waited for on its channel's call thread, so that the library's threads never run the caller's
/// code. Destroyed, it cancels the call and waits for its end and for its `ended` to have run.
class Call {
 public:
  virtual ~Call() = default;
  /// Whether the call has ended; once it has, `End` holds how.
  virtual bool Done() const = 0;
  /// Blocks until the call has ended.
  virtual void Wait() const = 0;
  /// Asks the call to end at once; it still ends on its thread.
  virtual void Cancel() = 0;
  virtual const CallEnd& End() const = 0;
};

struct ChannelOptions {
  std::string address;               ///< Such as "127.0.0.1:40123".
  std::optional<std::string> roots;  ///< With TLS: the root certificates, as PEM text, that the server's must chain to.
  std::string userAgent;             ///< Named first in the user agent, with TLS.
};

/// A channel to the service. It connects only when asked to; while it connects, a thread of its own waits on it, as
/// the library moves a connection on only while something waits on it. Another thread, from its making on, makes its
/// calls one after another.
class Channel {
 public:
  virtual ~Channel() = default;
  virtual ChannelState State() const = 0;
  /// Starts connecting, without waiting.
  virtual void Connect() = 0;
  /// Connects, waiting at most `timeout`.
  virtual void WaitForConnected(std::chrono::seconds timeout) = 0;
  /// Calls the pose method with `request`'s bytes, with a deadline of `deadline` from now, once the calls started
  /// before it have ended. `ended` runs on the call thread once the call has ended (`Done` holds by then).
  virtual std::unique_ptr<Call> Start(std::string request, std::chrono::seconds deadline,
                                      std::function<void()> ended) = 0;
};

/// What the sample server says to one request. The names are those of the protocol's enumerations.
struct ServerAnswer {
  std::string status;
  std::string precision;
  std::string poseError;
  float delay = 0;             ///< Seconds before it answers.
  std::vector<double> offset;  ///< Metres east, north and up, or none.
  /// "" answers; "unavailable" refuses with that status; "noFilter" leaves the filters out; "empty" answers nothing;
  /// "unparsable" answers bytes that do not parse as an answer.
  std::string fault;
};

/// Where the sample server's room lies: its origin in UTM and the rotation from the protocol's convention into UTM.
struct ServerSite {
  double origin[3] = {0, 0, 0};
  double correction[4] = {1, 0, 0, 0};  ///< w, x, y and z.
  double north = 0;                     ///< Degrees clockwise from north, of the room's +z.
};

/// A certificate and its key, as PEM text.
struct ServerTls {
  std::string certificate;
  std::string key;
};

/// What the server saw of the last request that it took.
struct SeenRequest {
  bool secure = false;    ///< It came over TLS.
  std::string userAgent;  ///< As the client named itself.
  std::string image;      ///< The PNG bytes of its camera image.
};

/// The sample positioning service, on a free loopback port for as long as it lives.
class Server {
 public:
  virtual ~Server() = default;
  virtual const std::string& Address() const = 0;
  /// From the next request on. Throws, and changes nothing, for a name that the protocol does not have.
  virtual void Tell(const std::vector<ServerAnswer>& script) = 0;
  virtual int Requests() const = 0;
  virtual SeenRequest LastRequest() const = 0;
};

/// The library's entry points.
struct Module {
  /// `operatingSystem` and `deviceName` go into every request's header.
  std::unique_ptr<Messages> (*messages)(const std::string& operatingSystem, const std::string& deviceName);
  std::unique_ptr<Channel> (*channel)(const ChannelOptions& options);
  /// Throws one line for a script that names what the protocol does not have, or when it cannot listen; with `tls`,
  /// it also serves TLS on 127.0.0.1:443.
  std::unique_ptr<Server> (*server)(const ServerSite& site, const std::vector<ServerAnswer>& script,
                                    const std::optional<ServerTls>& tls);
  /// Throws one line for a script that the server would refuse.
  void (*checkScript)(const std::vector<ServerAnswer>& script);
};

}  // namespace quorva::positioning::wire

/// The library's one exported name: its entry points.
extern "C" const quorva::positioning::wire::Module* QuorvaPositioningModule();
