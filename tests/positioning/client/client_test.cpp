#include <unistd.h>

#include <thread>

#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "positioning/client/configs.h"
#include "positioning/client/file_log_utils.h"
#include "positioning/client/image_handler.h"
#include "positioning/protocol/loader/positioning_library.h"
#include "tests/positioning/client/positioning_test.h"
#include "tests/support/console/process.h"

namespace quorva::test {
namespace {

using positioning::BuildType;
using positioning::VPSClient;

class ClientTest : public PositioningTest {
 protected:
  ClientTest() {
    events = Spawn(R"({"name": "Owner", "components": [{"$type": "ClientEvents"}]})")->GetComponent<ClientEvents>();
  }

  std::shared_ptr<VPSClient> Ready() {
    std::shared_ptr<VPSClient> client = VPSClient::Create(events, BuildType::RELEASE);
    const TaskHandle init = StartOwnerlessTask(client->Init());
    EXPECT_TRUE(StepUntil([&] { return !init.IsRunning(); }));
    return client;
  }

  /// Sends the phone's frame, and runs frames until the request is over.
  void Send(VPSClient& client) {
    ar::CameraDataContainer frame;
    ASSERT_TRUE(ar::ARSessionWrapper::Instance().GetLatestCameraData(frame));
    const TaskHandle process = StartOwnerlessTask(client.Process(frame));
    ASSERT_TRUE(StepUntil([&] { return !process.IsRunning(); }, 20));
  }

  /// The channel starts connecting when the client is made, and a moment later the first call goes out: this waits
  /// for the connection, two seconds at most.
  void Connect(VPSClient& client) {
    const auto start = std::chrono::steady_clock::now();
    while (!client.poseManager()->IsConnected() && std::chrono::steady_clock::now() - start < std::chrono::seconds(2)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(client.poseManager()->IsConnected());
  }

  Ref<ClientEvents> events;
};

TEST_F(ClientTest, OneRequestAtATimeReachesTheServerAndComesBackParsed) {
  Serve();
  const std::shared_ptr<VPSClient> client = Ready();
  EXPECT_EQ(log.Count("[tessik_sample] VLClient::Create"), 1);
  EXPECT_TRUE(client->isInitDone && client->isProcessReady);
  EXPECT_EQ(events->initCompleted, std::vector<std::string>{"tokenInfo"});
  ASSERT_FALSE(events->channelStates.empty());
  EXPECT_EQ(events->channelStates[0], std::pair(-40102, std::string("grpcInfo")));
  EXPECT_FALSE(client->poseManager()->IsSecure());
  Connect(*client);
  EXPECT_EQ(server->Requests(), 0);

  Send(*client);
  ASSERT_EQ(events->results.size(), 1u) << (events->errors.empty() ? "" : events->errors[0].text);
  EXPECT_EQ(server->Requests(), 1);
  const positioning::VpsPoseResult& result = events->results[0];
  EXPECT_EQ(result.trackingStatus, 3);
  EXPECT_EQ(result.posePrecision, 3);
  ASSERT_TRUE(result.position);
  EXPECT_NEAR(result.position->x, 953515.32, 1e-6);  // The room's origin in the site.
  EXPECT_EQ(client->state(), VPSClient::State::READY);

  // While one is in flight a second is refused.
  server->Tell({{.delay = 0.5f}});
  ar::CameraDataContainer frame;
  ASSERT_TRUE(ar::ARSessionWrapper::Instance().GetLatestCameraData(frame));
  const TaskHandle first = StartOwnerlessTask(client->Process(frame));
  StartOwnerlessTask(client->Process(frame));
  ASSERT_EQ(events->errors.size(), 1u);
  EXPECT_EQ(events->errors[0].code, -70201);
  ASSERT_TRUE(StepUntil([&] { return !first.IsRunning(); }));
  EXPECT_EQ(events->results.size(), 2u);
  client->Release();
}

TEST_F(ClientTest, FailuresReachTheOwnerWithTheirCodesAndTheClientGoesOn) {
  Serve();
  const std::shared_ptr<VPSClient> client = Ready();
  Connect(*client);

  server->Tell({{.delay = 6}});  // Past the 5 s deadline.
  Send(*client);
  ASSERT_EQ(events->errors.size(), 1u);
  EXPECT_EQ(events->errors[0].code, -50104);
  EXPECT_EQ(events->errors[0].printType, "peInfo");
  EXPECT_TRUE(client->isProcessReady);

  // An answer that came is parsed, even one of no bytes; one that does not parse, or lacks a part, fails the request.
  const struct {
    const char* fault;
    int code;
    const char* text;
  } kFaults[] = {{"unavailable", -50114, "the service is unavailable"},
                 {"noFilter", -51000, "Parse Out Message Fail"},
                 {"empty", -51000, "Parse Out Message Fail"},
                 {"unparsable", -51000, "Parse Out Message Fail"}};
  for (const auto& [fault, code, text] : kFaults) {
    server->Tell({{.fault = fault}});
    events->errors.clear();
    Send(*client);
    ASSERT_EQ(events->errors.size(), 1u) << fault;
    EXPECT_EQ(events->errors[0].code, code) << fault;
    EXPECT_EQ(events->errors[0].printType, "peInfo") << fault;
    EXPECT_EQ(events->errors[0].text, text) << fault;
    EXPECT_TRUE(client->isProcessReady) << fault;
  }
  EXPECT_EQ(log.Count("[tessik_sample] getLocationPoseAsync Response is null"), 0);

  // A server that has gone leaves the channel not ready: each request reports that, and starts reconnecting.
  server.reset();
  StepSeconds(0.2f);
  events->errors.clear();
  Send(*client);
  ASSERT_EQ(events->errors.size(), 1u);
  EXPECT_THAT((std::array{-40104, -50114}), testing::Contains(events->errors[0].code));
  EXPECT_TRUE(events->results.empty());
  client->Release();
}

// With the server in a process of its own, nothing in this one moves the connection on but the client: it is made
// while the client waits for its first request, well before the library's own poll, once every 5 s.
TEST_F(ClientTest, TheChannelToAServerElsewhereConnectsBeforeTheFirstRequest) {
  Process elsewhere({(InstallationPath() / "samples/positioning/main/positioning_server").string()});
  const std::optional<std::string> address = elsewhere.ReadLine();
  ASSERT_TRUE(address) << elsewhere.ErrorOutput();
  positioning::Configs::VPS_URL = *address;
  const std::shared_ptr<VPSClient> client = Ready();
  Connect(*client);
  Send(*client);
  EXPECT_EQ(events->results.size(), 1u) << (events->errors.empty() ? "" : events->errors[0].text);
  client->Release();
}

TEST_F(ClientTest, AReleasedClientsLateAnswerChangesNothing) {
  Serve();
  const std::shared_ptr<VPSClient> client = Ready();
  Connect(*client);
  server->Tell({{.delay = 1}});
  ar::CameraDataContainer frame;
  ASSERT_TRUE(ar::ARSessionWrapper::Instance().GetLatestCameraData(frame));
  const TaskHandle process = StartOwnerlessTask(client->Process(frame));
  ASSERT_TRUE(StepUntil([&] { return server->Requests() == 1; }));
  client->Release();
  ASSERT_TRUE(StepUntil([&] { return !process.IsRunning(); }));
  StepSeconds(0.5f);
  EXPECT_TRUE(events->results.empty());
  EXPECT_TRUE(events->errors.empty());
  EXPECT_FALSE(client->isProcessReady);
}

TEST_F(ClientTest, AnAnswerForAnOwnerThatIsGoneIsTakenAndToldToNobody) {
  Serve();
  const std::shared_ptr<VPSClient> client = Ready();
  Connect(*client);
  server->Tell({{.delay = 1}});
  ar::CameraDataContainer frame;
  ASSERT_TRUE(ar::ARSessionWrapper::Instance().GetLatestCameraData(frame));
  const TaskHandle process = StartOwnerlessTask(client->Process(frame));
  ASSERT_TRUE(StepUntil([&] { return server->Requests() == 1; }));
  Destroy(events->Owner());
  ASSERT_TRUE(StepUntil([&] { return !process.IsRunning(); }));
  EXPECT_FALSE(events);
  EXPECT_TRUE(client->isProcessReady);
  client->Release();
}

TEST_F(ClientTest, WithoutReadableRootCertificatesNothingIsSent) {
  Serve();
  // The address rather than "localhost", whose lookup by Debian's gRPC resolver leaks a few bytes under the leak
  // checker; the certificate names both.
  positioning::Configs::VPS_URL = "127.0.0.1:443";
  SetStreamingAssetsPath(dataFolder.Path() / "nowhere");
  const std::shared_ptr<VPSClient> client = Ready();
  EXPECT_TRUE(client->isInitDone);
  EXPECT_FALSE(client->isProcessReady);
  EXPECT_EQ(client->poseManager(), nullptr);
  EXPECT_EQ(TakeErrors().size(), 1u);
  Send(*client);
  ASSERT_EQ(events->errors.size(), 1u);
  EXPECT_EQ(events->errors[0].code, -70201);
}

TEST_F(ClientTest, LoggingWritesTheRequestAndTheAnswerOfEachCall) {
  Serve();
  SetPersistentDataPath(dataFolder.Path());
  positioning::FileLogUtils::logFolderName = "26-12-28(11-05-00.000)";
  const std::shared_ptr<VPSClient> client = Ready();
  client->SetLoggingMessage(true);
  Connect(*client);
  Send(*client);
  ASSERT_EQ(events->results.size(), 1u);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path() / "Log" / "26-12-28(11-05-00.000)")) {
    names.push_back(entry.path().filename().string());
  }
  ASSERT_EQ(names.size(), 2u);
  std::ranges::sort(names);
  EXPECT_THAT(names[0], testing::EndsWith("_INPUT.PROTOIN"));
  EXPECT_THAT(names[1], testing::EndsWith("_INPUT.PROTOOUT"));
  EXPECT_THAT(names[0], testing::MatchesRegex(
                            R"([0-9]{2}-[0-9]{2}-[0-9]{2}\([0-9]{2}-[0-9]{2}-[0-9]{2}\.[0-9]{3}\)_INPUT\.PROTOIN)"));
  positioning::FileLogUtils::logFolderName.reset();
  client->Release();
}

// The protocol's library opens on the first connect; one that cannot be opened fails that connect with one line that
// names the library and the loader's reason, and the next connect tries again.
TEST_F(ClientTest, AProtocolLibraryThatCannotBeOpenedFailsTheConnectInOneLine) {
  Serve();
  const std::filesystem::path absent = dataFolder.Path() / "absent" / "libquorva_positioning.so";
  positioning::SetWireLibraryPath(absent);
  const std::shared_ptr<VPSClient> client = Ready();
  positioning::SetWireLibraryPath(std::nullopt);
  EXPECT_EQ(client->poseManager(), nullptr);
  EXPECT_FALSE(client->isProcessReady);
  EXPECT_EQ(events->initCompleted, std::vector<std::string>{"tokenInfo"});
  const std::vector<std::string> errors = log.Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], testing::HasSubstr("PoseManager cannot be made: The positioning library " + absent.string() +
                                            " cannot be loaded: "));
  EXPECT_THAT(errors[0], testing::HasSubstr("No such file"));
  EXPECT_EQ(errors[0].find('\n'), std::string::npos);
  client->Release();
  log.Clear();

  const std::shared_ptr<VPSClient> again = Ready();
  ASSERT_NE(again->poseManager(), nullptr);
  Connect(*again);
  Send(*again);
  EXPECT_EQ(events->results.size(), 1u);
  again->Release();
}

TEST_F(ClientTest, OnPort443TheCallGoesOverTlsWithTheBuildsRootAndUserAgent) {
  if (geteuid() != 0) GTEST_SKIP() << "binding port 443 needs root";
  const std::filesystem::path build = QUORVA_BUILD_FOLDER;
  server.emplace(samples::Site::Sample(), samples::SampleAnswers(),
                 samples::ServerTls{ReadTextFile(build / "StreamingAssets/ca/tessik.license"),
                                    ReadTextFile(build / "positioning_tls/key.pem")});
  // The address rather than "localhost", whose lookup by Debian's gRPC resolver leaks a few bytes under the leak
  // checker; the certificate names both.
  positioning::Configs::VPS_URL = "127.0.0.1:443";
  SetStreamingAssetsPath(build / "StreamingAssets");
  std::shared_ptr<VPSClient> client = Ready();
  EXPECT_TRUE(client->poseManager()->IsSecure());
  Connect(*client);
  Send(*client);
  ASSERT_EQ(events->results.size(), 1u) << (events->errors.empty() ? "" : events->errors[0].text);
  EXPECT_TRUE(server->LastRequest().secure);
  EXPECT_THAT(server->LastRequest().userAgent, testing::HasSubstr(" env/az "));
  client->Release();

  // A root that the server's certificate does not chain to: no answer reaches the owner.
  const int requests = server->Requests();
  WriteFile(dataFolder.Path() / "other/ca/tessik.license", ReadTextFile(build / "positioning_tls/other.pem"));
  SetStreamingAssetsPath(dataFolder.Path() / "other");
  events->results.clear();
  client = Ready();
  for (int i = 0; i < 3; ++i) {
    Send(*client);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  EXPECT_TRUE(events->results.empty());
  EXPECT_EQ(server->Requests(), requests);
  client->Release();
}

}  // namespace
}  // namespace quorva::test
