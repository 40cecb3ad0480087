#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/reflect/describe.h"
#include "positioning/protocol/module.h"
#include "samples/positioning/site.h"

namespace quorva::samples {

/// What the server says to one request. The names are those of the protocol's enumerations.
struct PositioningAnswer {
  std::string status = "eTRACKED";  ///< The tracking mode.
  std::string precision = "eHIGH";
  std::string poseError = "OK";  ///< The pose estimation's error status.
  float delay = 0;               ///< Seconds before it answers: past the caller's deadline, too late.
  std::vector<double> offset;    ///< Metres east, north and up by which the answered poses are off; none: exact.
  /// "" answers; "unavailable" refuses with that status; "noFilter" leaves the filters out; "empty" answers nothing;
  /// "unparsable" answers bytes that do not parse as an answer.
  std::string fault;

  QUORVA_DESCRIBE(PositioningAnswer, void, Fields(status, precision, poseError, delay, offset, fault));
};

/// A script of answers: each request takes the next, and the last one stays. Throws one line for a bad one.
std::vector<PositioningAnswer> ReadAnswers(const std::filesystem::path& file);
/// samples/positioning/answers.json: tracked, with high precision.
std::vector<PositioningAnswer> SampleAnswers();

/// A certificate and its key, as PEM text, for serving TLS on port 443 besides the plain port.
using ServerTls = positioning::wire::ServerTls;

/// What the server saw of the last request that it took.
using SeenRequest = positioning::wire::SeenRequest;

/// The positioning service for the simulated room, served over plain gRPC on a free loopback port for as long as it
/// lives. It answers each request from the pose of its frame, the last of the newest history entry's poses in the
/// positioning convention, which for the simulated phone is the room with y mirrored: the correcting transform places
/// the room where the site says, the device's pose follows from it, and the three filters describe both. It is served
/// by the protocol's library, which the first server opens.
class PositioningServer final {
 public:
  /// With `tls`, it also serves TLS on 127.0.0.1:443, which needs the right to bind that port; throws without it.
  explicit PositioningServer(Site site, std::vector<PositioningAnswer> script = SampleAnswers(),
                             std::optional<ServerTls> tls = std::nullopt);
  PositioningServer(const PositioningServer&) = delete;
  /// Answers that are still waiting out their delay are cut short.
  ~PositioningServer();

  /// Such as "127.0.0.1:40123".
  const std::string& Address() const;

  /// From the next request on. Throws, and changes nothing, for a name that the protocol does not have.
  void Tell(std::vector<PositioningAnswer> script);

  /// How many requests have come.
  int Requests() const;

  SeenRequest LastRequest() const;

 private:
  std::unique_ptr<positioning::wire::Server> server_;
};

}  // namespace quorva::samples
