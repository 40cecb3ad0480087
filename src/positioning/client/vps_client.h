#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ar/session/ar_session_wrapper.h"
#include "platform/scene/component.h"
#include "platform/scene/task.h"
#include "positioning/client/error_code.h"
#include "positioning/client/protobuf_handler.h"

namespace quorva::positioning {

class VPSClient;

/// What the client tells its owner. Every call comes on the main thread.
class IVPSClientCallback {
 public:
  virtual void PrintGrpcChannelState(int errCode, const std::string& strPrintType, const std::string& strErrInfo) = 0;
  virtual void OnInitCompleted(VPSClient& client, const std::string& strPrintType, const std::string& strInfo) = 0;
  /// `strPrintType` names the overlay line: "tokenInfo", "grpcInfo", "peInfo" or none.
  virtual void OnError(VPSClient& client, int errCode, const std::string& strPrintType,
                       const std::string& strErrInfo) = 0;
  virtual void OnProcessDone(VPSClient& client, const VpsPoseResult& output) = 0;

 protected:
  ~IVPSClientCallback() = default;
};

/// The end of a token step or a request: code, result, overlay line and text.
using Completion = std::function<void(int code, const std::optional<VpsPoseResult>& output,
                                      const std::string& printType, const std::string& errorText)>;

enum class BuildType { DEBUG = 0, RELEASE = 1 };

/// Provides the access token; this one has none to give, and says so at once. Its client owns it, from its first
/// start on.
class TokenManager final {
 public:
  explicit TokenManager(BuildType) {}
  Task GetAuthTokenAsync(std::function<void(int, std::string, std::string, std::string)> completion);
  void Release() {}
};

/// Sends requests over the gRPC channel to the gateway of `Configs::Gateway()`: TLS on port "443", plain otherwise.
/// One call at a time, with a 5 s deadline; its answer is taken on the main thread. Its client holds it from the first
/// token on, and a call in flight holds it too, so that a late answer finds it alive. The channel, its calls and the
/// messages are the protocol library's, which making the first pose manager opens.
class PoseManager final : public std::enable_shared_from_this<PoseManager> {
 public:
  /// Throws, leaving nothing behind, when the TLS root certificates or the protocol's library cannot be read.
  PoseManager(const std::string& accessToken, BuildType buildType,
              std::function<void(int, std::string, std::string)> printGrpcChannelState);
  PoseManager(const PoseManager&) = delete;
  ~PoseManager();

  /// Waits for a call in flight without blocking: the headers change once it has ended.
  void UpdateAccessToken(const std::string& token);
  /// Rectifies the frame, builds its request and calls; `completion` is not called for the silent outcomes.
  Task ProcessAsync(ar::CameraDataContainer data, Completion completion);
  /// Cancels a call in flight, whose answer then changes nothing, and stops the recorders.
  void Release();

  bool enable_logging = false;

  const std::string& BaseUrl() const { return mVPSBaseUrl; }
  const std::string& Port() const { return mVPSPort; }
  bool IsSecure() const { return secure_; }
  /// Whether the channel is ready for a call now.
  bool IsConnected() const;

 private:
  Task RequestUsingGrpc(std::string message, Completion completion);
  void ApplyToken();

  std::string mVPSBaseUrl;
  std::string mVPSPort;
  std::string mUserAgent;
  bool mTokenReady = false;
  bool secure_ = false;
  bool headersLocked_ = false;  ///< From before the channel test until the answer is taken.
  std::optional<std::string> pendingToken_;
  std::function<void(int, std::string, std::string)> m_printGrpcChannelState;
  std::unique_ptr<wire::Channel> channel_;
  std::shared_ptr<wire::Call> inFlight_;
  std::unique_ptr<ProtobufHandler> mProtobufHandler;
};

/// The state machine that the positioning loop drives: a token, then one request at a time. It reports only through
/// its owner, which it holds weakly: once the owner is gone, nobody is told. Made by `Create`; the owner shares
/// it with the calls in flight, and it goes when the last of them lets go.
class VPSClient final : public std::enable_shared_from_this<VPSClient> {
 public:
  enum class State { NO_INIT = 0, INITALIZING = 1, READY = 2, PROCESSING = 3 };

  /// Throws for `DEBUG` and for a missing owner.
  static std::shared_ptr<VPSClient> Create(Ref<IVPSClientCallback> owner, BuildType buildType);

  Task Init();
  Task GetToken();
  Task Process(ar::CameraDataContainer data);
  void ResetState();
  void Release();

  bool isLoggingMessage() const { return mPoseManager && mPoseManager->enable_logging; }
  void SetLoggingMessage(bool on) {
    if (mPoseManager) mPoseManager->enable_logging = on;
  }

  State state() const { return mState; }
  PoseManager* poseManager() const { return mPoseManager.get(); }

  bool isInitDone = false;
  bool isProcessReady = false;

 private:
  VPSClient(Ref<IVPSClientCallback> owner, BuildType buildType) : owner_(owner), mBuildType(buildType) {}

  Task RunTokenStep();
  void OnGetAuthTokenComplete(int code, const std::string& output, const std::string& printType,
                              const std::string& errorText);
  void OnComplete(int code, const std::optional<VpsPoseResult>& output, const std::string& printType,
                  const std::string& errorText);
  /// None once the owner is gone.
  IVPSClientCallback* Owner() const { return owner_.Get(); }

  Ref<IVPSClientCallback> owner_;
  BuildType mBuildType;
  State mState = State::NO_INIT;
  std::unique_ptr<TokenManager> mTokenManager;
  std::shared_ptr<PoseManager> mPoseManager;
};

std::string StateName(VPSClient::State state);

}  // namespace quorva::positioning
