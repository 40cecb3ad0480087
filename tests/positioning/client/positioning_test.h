#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "positioning/client/vps_client.h"
#include "samples/positioning/positioning_server.h"
#include "tests/support/session/session_test.h"

namespace quorva::test {

/// The simulated phone in the simulated room, its back-camera session tracking, and the sample positioning server
/// answering on loopback, where the client's endpoint points.
class PositioningTest : public SessionTest {
 protected:
  PositioningTest();
  ~PositioningTest() override;

  /// Starts the server, with this script.
  void Serve(std::vector<samples::PositioningAnswer> script = samples::SampleAnswers());

  std::optional<samples::PositioningServer> server;
};

/// What a client tells its owner, written down as it comes.
class ClientEvents final : public Behaviour, public positioning::IVPSClientCallback {
 public:
  struct Error {
    int code;
    std::string printType;
    std::string text;
  };

  void PrintGrpcChannelState(int code, const std::string& type, const std::string&) override {
    channelStates.emplace_back(code, type);
  }
  void OnInitCompleted(positioning::VPSClient&, const std::string& type, const std::string&) override {
    initCompleted.push_back(type);
  }
  void OnError(positioning::VPSClient&, int code, const std::string& type, const std::string& text) override {
    errors.push_back({code, type, text});
  }
  void OnProcessDone(positioning::VPSClient&, const positioning::VpsPoseResult& result) override {
    results.push_back(result);
  }

  std::vector<std::pair<int, std::string>> channelStates;
  std::vector<std::string> initCompleted;
  std::vector<Error> errors;
  std::vector<positioning::VpsPoseResult> results;

  QUORVA_DESCRIBE(ClientEvents, Behaviour);
};

}  // namespace quorva::test
