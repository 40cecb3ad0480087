/*
 * Takes a camera frame to a pose: the client gets a token, makes a pose manager, and hands it one
 * frame at a time to be rectified, encoded, sent over gRPC and parsed. Results come back through
 * completions that hold the client weakly, while the coroutines hold their own object until they
 * end. Init has to finish before Process accepts a frame. Release may come in the middle of a
 * request, so the coroutines check after their waits whether the channel or manager is still
 * there.
 */
#include "positioning/client/vps_client.h"

#include <thread>

#include "platform/base/clock.h"
#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/base/main_thread.h"
#include "platform/scene/background.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "positioning/client/configs.h"
#include "positioning/client/file_log_utils.h"
#include "positioning/client/image_handler.h"
#include "positioning/protocol/loader/positioning_library.h"

namespace quorva::positioning {
namespace {

constexpr const char* kRootCertificates = "ca/tessik.license";
constexpr std::chrono::seconds kDeadline(5);

// The names stand in the order of the gRPC status numbers, so the code is the index: 4 gives
// "DeadlineExceeded" and 16 "Unauthenticated". From 17 up the number itself is returned.
std::string StatusCodeName(int code) {
  static constexpr const char* kNames[] = {
      "OK",       "Cancelled",      "Unknown",          "InvalidArgument",   "DeadlineExceeded",
      "NotFound", "AlreadyExists",  "PermissionDenied", "ResourceExhausted", "FailedPrecondition",
      "Aborted",  "OutOfRange",     "Unimplemented",    "Internal",          "Unavailable",
      "DataLoss", "Unauthenticated"};
  // A negative code becomes a huge unsigned index, so the single bound check catches it too.
  const auto index = static_cast<std::size_t>(code);
  return index < std::size(kNames) ? kNames[index] : std::to_string(index);
}

// A hash cut to at most five digits, for telling threads apart in the log; two threads can share a
// number.
std::string ThreadId() { return std::to_string(std::hash<std::thread::id>()(std::this_thread::get_id()) % 100000); }

}  // namespace

std::string StateName(VPSClient::State state) {
  switch (state) {
    case VPSClient::State::NO_INIT:
      return "NO_INIT";
    case VPSClient::State::INITALIZING:
      return "INITALIZING";
    case VPSClient::State::READY:
      return "READY";
    case VPSClient::State::PROCESSING:
      return "PROCESSING";
  }
  // Reached only by a value outside the enumerators.
  return "";
}

// ---- Token ----

Task TokenManager::GetAuthTokenAsync(std::function<void(int, std::string, std::string, std::string)> completion) {
  LogInfo("[tessik_sample] [TokenManager] GetAuthToken Complete without Exceptions");
  // The completion runs before the frame wait, so whoever awaits this task finds its effects
  // already in place.
  completion(static_cast<int>(ErrorCode::OK), "", "tokenInfo", "");
  co_await NextFrame();
}

// ---- Pose manager ----

PoseManager::PoseManager(const std::string& accessToken, BuildType,
                         std::function<void(int, std::string, std::string)> printGrpcChannelState)
    : mVPSBaseUrl(Configs::Gateway()), mUserAgent(Configs::USER_AGENT) {
  LogInfo("[tessik_sample] [PoseManager]  vps url : {}", mVPSBaseUrl);
  // The port is the text from the first colon to the next one or the end: "gateway:443" has its
  // colon at 7 and gives "443", as does "gateway:443:x". Without a colon it is "-1".
  const std::size_t colon = mVPSBaseUrl.find(':');
  if (colon == std::string::npos) {
    mVPSPort = "-1";
  } else {
    const std::size_t next = mVPSBaseUrl.find(':', colon + 1);
    mVPSPort = mVPSBaseUrl.substr(colon + 1, next == std::string::npos ? std::string::npos : next - colon - 1);
  }
  LogInfo("[tessik_sample] [PoseManager]  Port : {}", mVPSPort);
  LogInfo("[tessik_sample] [PoseManager] Constructor Update Access Token");
  UpdateAccessToken(accessToken);
  LogInfo("[tessik_sample] [PoseManager] UserAgent : {}", mUserAgent);

  wire::ChannelOptions options{.address = mVPSBaseUrl, .userAgent = mUserAgent};
  // The root certificates that the gateway's must chain to, as PEM text.
  if (mVPSPort == "443") options.roots = ReadTextFile(StreamingAssetsPath() / kRootCertificates);
  channel_ = Wire().channel(options);
  // Follows from the roots alone: on a port other than 443 they are not read, so it is false.
  secure_ = options.roots.has_value();

  const wire::ChannelState state = channel_->State();
  LogInfo(">> nCode : 0/{}", static_cast<int>(state));
  // What is reported is the state sampled before Connect, so it tells how the channel began and
  // not whether the connection succeeded.
  m_printGrpcChannelState = std::move(printGrpcChannelState);
  if (m_printGrpcChannelState) {
    switch (state) {
      case wire::ChannelState::kIdle:
        m_printGrpcChannelState(-40102, "grpcInfo", "Channel is idle");
        break;
      case wire::ChannelState::kConnecting:
        m_printGrpcChannelState(-40103, "grpcInfo", "Channe is connecting");
        break;
      case wire::ChannelState::kTransientFailure:
        m_printGrpcChannelState(-40104, "grpcInfo", "TransientFailure");
        break;
      case wire::ChannelState::kShutdown:
        m_printGrpcChannelState(-40104, "grpcInfo", "Shutdown");
        break;
      case wire::ChannelState::kReady:
        m_printGrpcChannelState(0, "grpcInfo", "");
        break;
    }
  }
  // The channel connects while the loop waits for its first cycle, so that its first request finds it ready. In
  // lockstep the connection is made now, so that a run repeats.
  channel_->Connect();
  if (Time::Lockstep()) channel_->WaitForConnected(kDeadline);
  ImageHandler::Instance();
  // This throws when the protocol's library cannot be opened; the exception leaves the constructor
  // and is caught in OnGetAuthTokenComplete.
  mProtobufHandler = std::make_unique<ProtobufHandler>(false);
}

// Release may have run already; its null checks make the second run do nothing.
PoseManager::~PoseManager() { Release(); }

bool PoseManager::IsConnected() const { return channel_ && channel_->State() == wire::ChannelState::kReady; }

void PoseManager::UpdateAccessToken(const std::string& token) {
  LogInfo("[tessik_sample] [PoseManager] Update Access Token");
  // A token that comes during a request is parked here until the request ends; a newer one
  // replaces it.
  pendingToken_ = token;
  if (!headersLocked_) ApplyToken();
}

void PoseManager::ApplyToken() {
  // Each request's end calls this, whether or not a token came meanwhile; with none waiting, the
  // readiness stays as it was.
  if (!pendingToken_) return;
  pendingToken_.reset();
  mTokenReady = false;  // No header carries the token: calls go without headers.
  mTokenReady = true;
  LogInfo("[tessik_sample] [PoseManager] mMetatdata Updated using access Token");
}

Task PoseManager::ProcessAsync(ar::CameraDataContainer data, Completion completion) {
  // Keeps the manager alive across the waits, even when the client lets go of it in between.
  const std::shared_ptr<PoseManager> self = shared_from_this();
  LogInfo("[tessik_sample] [PrecessAsync] Thread id : {}", ThreadId());
  // After Release the task ends without calling the completion, so a caller has to go by the
  // task's end as well, as Process does.
  if (!mProtobufHandler) co_return;
  VpsCameraData target = mProtobufHandler->GetCameraSetting();
  Bytes png;
  if (!ImageHandler::Instance().TryRectifyImage(data, target, png)) {
    LogWarning("[tessik_sample][VPS_PoseManager] Message Generation Error");
    completion(-40101, std::nullopt, "grpcInfo", "Image Rectify Fail");
    LogWarning("[tessik_sample] Image Rectification exception");
    co_return;
  }
  // The request is encoded in full before the first wait, with its own copy of the PNG bytes, so
  // `png` is not needed by the call itself.
  Task call = RequestUsingGrpc(mProtobufHandler->GenerateVpsProtobufMessage(data, &png), std::move(completion));
  co_await std::move(call);
}

Task PoseManager::RequestUsingGrpc(std::string message, Completion completion) {
  const std::shared_ptr<PoseManager> self = shared_from_this();
  headersLocked_ = true;
  // The destructor covers every way out, early returns and exceptions included. `unlock` is
  // declared after `self`, so it is destroyed first and still finds the manager alive.
  struct Unlock {
    PoseManager& manager;
    ~Unlock() {
      manager.headersLocked_ = false;
      manager.ApplyToken();
    }
  } unlock{*this};
  LogInfo("[tessik_sample] [RequestUsingGrpc] Thread id : {}", ThreadId());

  // Cancelled, which also stands for a channel that is not ready, reports -40104. Other codes are
  // subtracted from -50100, so DeadlineExceeded, 4, gives -50104.
  const auto failed = [&](int code, const std::string& text) {
    LogWarning("[tessik_sample] Grpc Request exception : {} - {}", text, StatusCodeName(code));
    if (code == wire::kCancelled) {
      completion(-40104, std::nullopt, "grpcInfo", text);
    } else {
      completion(-50100 - code, std::nullopt, "peInfo", text);
    }
  };

  // A request does not queue for a connection: this one fails even if the lockstep wait succeeds,
  // and the connection serves a later one.
  if (!IsConnected()) {
    if (channel_) {
      channel_->Connect();
      // A live run finds the connection on whichever later request comes after it; in lockstep the connection is
      // made before the next frame, so that a run repeats.
      if (Time::Lockstep()) channel_->WaitForConnected(kDeadline);
    }
    failed(wire::kCancelled, "gRPC connection is not ready");
    co_return;
  }
  if (m_printGrpcChannelState) m_printGrpcChannelState(0, "grpcInfo", "");
  if (!mTokenReady) {
    LogWarning("[tessik_sample] Channel state is Ready but Token hasn't been received yet");
    LogInfo("[tessik_sample] getLocationPoseAsync Response is null");
    co_return;
  }

  // Copied before the message is moved into the call, and only for logging, since a request can
  // hold a whole image.
  const std::string logged = enable_logging ? message : std::string();
  const std::shared_ptr<wire::Call> call = channel_->Start(std::move(message), kDeadline, WakeMainThread);
  // Gives Release something to cancel, while the local `call` keeps the call and its answer alive.
  inFlight_ = call;
  // A near service answers within a few milliseconds, often before the frame that sent the request is over: looked
  // at again once that frame is drawn, and while the player waits for the next, the answer is taken as it comes
  // rather than at the next frame's turn of the tasks. In lockstep the call is waited for at once, in the frame's turn
  // of the tasks, as it always was.
  if (!Time::Lockstep() && !call->Done()) co_await EndOfFrame();
  co_await UntilFinished([&] {
    if (Time::Lockstep()) call->Wait();
    return call->Done();
  });
  // Cleared only if it still holds this call, so that another call's handle would stay within
  // Release's reach.
  if (inFlight_ == call) inFlight_.reset();
  if (!channel_) co_return;  // Released meanwhile: the answer has no one to go to.

  const wire::CallEnd& end = call->End();
  if (end.code != 0) {
    failed(end.code, end.text);
    co_return;
  }
  // A view into the answer that `call` owns, so `call` has to outlive the parsing.
  const ByteView bytes = AsBytes(end.answer);
  if (enable_logging) {
    FileLogUtils::SaveBinaryFile(AsBytes(logged), "_INPUT.PROTOIN");
    FileLogUtils::SaveBinaryFile(bytes, "_INPUT.PROTOOUT");
    LogInfo("[tessik_sample] Saving Binary logging files..");
  }
  // An answer that came goes to the parser, however short: one of no bytes is an empty message, which lacks its parts.
  std::optional<VpsPoseResult> result;
  // Parsing also updates the state that the next request echoes, so a request encoded before this
  // point would carry the older state.
  if (mProtobufHandler && mProtobufHandler->TryParsingVpsProtobufMessage(bytes, result)) {
    completion(static_cast<int>(ErrorCode::OK), result, "", "");
  } else {
    LogInfo("[tessik_sample] Error occured parsing VPS Protobuf Messages");
    completion(-51000, std::nullopt, "peInfo", "Parse Out Message Fail");
  }
}

void PoseManager::Release() {
  // Cancelling lets a coroutine that waits on the call wake up; it then finds the channel gone and
  // ends without reporting.
  if (inFlight_) {
    inFlight_->Cancel();
    inFlight_.reset();
  }
  if (mProtobufHandler) {
    ImageHandler::Instance().Release();
    mProtobufHandler->Release();
    mProtobufHandler.reset();
  }
  channel_.reset();
}

// ---- Client ----

std::shared_ptr<VPSClient> VPSClient::Create(Ref<IVPSClientCallback> owner, BuildType buildType) {
  LogInfo("[tessik_sample] VLClient::Create");
  // Both checks come before the client exists. It has to live in a shared_ptr, because its
  // coroutines call shared_from_this.
  if (buildType == BuildType::DEBUG) Fail("DEBUG is only available with Development Build.");
  if (!owner) Fail("VPSClient needs a callback");
  return std::shared_ptr<VPSClient>(new VPSClient(owner, buildType));
}

Task VPSClient::Init() {
  const std::shared_ptr<VPSClient> self = shared_from_this();
  LogInfo("[tessik_sample] VPSClient::Init : {}", StateName(mState));
  // A second Init, during the first or after it, does nothing until ResetState or Release returns
  // the state to NO_INIT.
  if (mState != State::NO_INIT) co_return;
  mState = State::INITALIZING;
  co_await RunTokenStep();
  // Ready for requests only with a pose manager to send them: one that could not be made sends nothing.
  isProcessReady = mPoseManager != nullptr;
}

Task VPSClient::GetToken() {
  // Unlike Init, this runs in any state; with a pose manager in place it only hands over a new
  // token.
  const std::shared_ptr<VPSClient> self = shared_from_this();
  co_await RunTokenStep();
}

Task VPSClient::RunTokenStep() {
  const std::shared_ptr<VPSClient> self = shared_from_this();
  LogInfo("[tessik_sample] VPSClient::GetToken");
  if (!mTokenManager) mTokenManager = std::make_unique<TokenManager>(mBuildType);
  const std::weak_ptr<VPSClient> weak = self;
  std::function<void(int, std::string, std::string, std::string)> completion =
      [weak](int code, const std::string& output, const std::string& printType, const std::string& errorText) {
        if (const auto client = weak.lock()) client->OnGetAuthTokenComplete(code, output, printType, errorText);
      };
  Task step = mTokenManager->GetAuthTokenAsync(std::move(completion));
  co_await std::move(step);
}

void VPSClient::OnGetAuthTokenComplete(int code, const std::string& output, const std::string& printType,
                                       const std::string& errorText) {
  LogInfo(">> OnGetAuthTokenComplete : {}/{}", StateName(mState), code);
  LogInfo(">>>>>>>> ACCESS 1");
  // After a failed token Process answers -70200 until a later token step succeeds.
  if (code != static_cast<int>(ErrorCode::OK)) {
    if (IVPSClientCallback* owner = Owner()) owner->OnError(*this, code, printType, errorText);
    isInitDone = false;
    return;
  }
  mState = State::READY;
  isInitDone = true;
  if (mPoseManager) {
    LogInfo("[tessik_sample] UpdateAccessToken");
    mPoseManager->UpdateAccessToken(output);
  } else {
    LogInfo("[tessik_sample] Generate New PoseManager");
    // The client owns the manager, which stores this callback; a strong reference would make a
    // cycle that keeps both alive.
    const std::weak_ptr<VPSClient> weak = weak_from_this();
    try {
      mPoseManager =
          std::make_shared<PoseManager>(output, mBuildType, [weak](int code, std::string type, std::string text) {
            const auto client = weak.lock();
            if (!client) return;
            if (IVPSClientCallback* owner = client->Owner()) {
              owner->PrintGrpcChannelState(code, type, text);
            }
          });
    } catch (const std::exception& error) {
      // With isInitDone true but no manager, Process answers -70201 rather than -70200.
      LogError("[tessik_sample] PoseManager cannot be made: {}", error.what());
      isProcessReady = false;
    }
  }
  // The owner hears this before the token step ends, and Init sets isProcessReady only after that.
  if (IVPSClientCallback* owner = Owner()) owner->OnInitCompleted(*this, "tokenInfo", "");
}

Task VPSClient::Process(ar::CameraDataContainer data) {
  const std::shared_ptr<VPSClient> self = shared_from_this();
  LogInfo("[tessik_sample] VPSClient::Process");
  if (!isInitDone) {
    LogWarning("[tessik_sample] VPSClient is not initialized!");
    if (IVPSClientCallback* owner = Owner()) owner->OnError(*this, -70200, "", "");
    co_return;
  }
  // This also turns away a second frame while one is under way: frames are refused, not queued.
  if (!isProcessReady || !mPoseManager) {
    LogWarning("[tessik_sample] VPSClient is not ready!");
    if (IVPSClientCallback* owner = Owner()) owner->OnError(*this, -70201, "", "");
    co_return;
  }
  isProcessReady = false;
  mState = State::PROCESSING;
  const std::shared_ptr<PoseManager> manager = mPoseManager;
  const std::weak_ptr<VPSClient> weak = self;
  Completion completion = [weak](int code, const std::optional<VpsPoseResult>& output, const std::string& printType,
                                 const std::string& text) {
    if (const auto client = weak.lock()) client->OnComplete(code, output, printType, text);
  };
  Task request = manager->ProcessAsync(std::move(data), std::move(completion));
  co_await std::move(request);
  // `manager` is still held, so its address cannot have been reused: an emptied or newly made
  // manager differs from it, and its state is left alone.
  if (mPoseManager != manager) co_return;  // Released meanwhile.
  // Restored here after failures too, and after a task that ended without calling its completion.
  isProcessReady = true;
  mState = State::READY;
}

void VPSClient::OnComplete(int code, const std::optional<VpsPoseResult>& output, const std::string& printType,
                           const std::string& errorText) {
  LogInfo("[tessik_sample] vps oncomplete. code : {}", ErrorCodeName(code));
  IVPSClientCallback* const owner = Owner();
  if (code == static_cast<int>(ErrorCode::OK) && output) {
    // Set before the owner is told, so that it sees a ready client inside OnProcessDone.
    mState = State::READY;
    isProcessReady = true;
    if (owner) owner->OnProcessDone(*this, *output);
  } else if (owner) {
    owner->OnError(*this, code, printType, errorText);
  }
}

void VPSClient::ResetState() {
  LogInfo(">> ResetState!");
  // Both managers stay, so the next Init passes its token to the existing pose manager.
  mState = State::NO_INIT;
  isInitDone = false;
  isProcessReady = false;
}

void VPSClient::Release() {
  LogInfo(">> VPSClient Release!");
  mState = State::NO_INIT;
  isInitDone = false;
  isProcessReady = false;
  if (mTokenManager) mTokenManager->Release();
  mTokenManager.reset();
  // Called explicitly because a request under way shares ownership: the reset alone would leave
  // its call running.
  if (mPoseManager) mPoseManager->Release();
  mPoseManager.reset();
}

}  // namespace quorva::positioning
