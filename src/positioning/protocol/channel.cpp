#include <fmt/format.h>
#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/grpcpp.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "positioning/protocol/entry_points.h"
#include "positioning/protocol/vpresult.grpc.pb.h"

namespace quorva::positioning::wire {
namespace {

/// The call sends the request's bytes as they are and takes its answer as the bytes that came, so that the parser
/// sees them: the generated stub hands over a message, and gives bytes that do not parse as an empty one, which an
/// answer of no bytes also is.
using BytesStub = grpc::TemplatedGenericStub<grpc::ByteBuffer, grpc::ByteBuffer>;

const std::string& LocationPoseMethod() {
  static const std::string method = fmt::format("/{}/getLocationPose", vpresult::LocationService::service_full_name());
  return method;
}

/// The request's bytes as the call's one message, without a copy: the slice owns them and lets go of them when the
/// library is done with them, which may be after the call has ended.
grpc::ByteBuffer Buffer(std::string bytes) {
  auto* const owned = new std::string(std::move(bytes));
  grpc::Slice slice(
      owned->data(), owned->size(), [](void* bytes) { delete static_cast<std::string*>(bytes); }, owned);
  return grpc::ByteBuffer(&slice, 1);
}

class RpcCall;

/// The thread that makes a channel's calls and waits for each one's end, on a completion queue that it keeps, so
/// that the library's threads never run our code nor hand our memory between them. It lives for as long as its
/// channel or any of their calls: a call handed over waits only for the thread to wake, where a thread started for
/// each call cost the caller its making and the call that thread's first turn on a processor. Calls are made one
/// after another, in the order in which they were started.
class Caller final {
 public:
  explicit Caller(std::shared_ptr<grpc::Channel> channel) : stub_(std::move(channel)) {}
  Caller(const Caller&) = delete;
  ~Caller() {
    {
      const std::lock_guard lock(mutex_);
      closing_ = true;
    }
    woken_.notify_one();
    thread_.join();
    queue_.Shutdown();
    void* tag = nullptr;
    bool ok = false;
    while (queue_.Next(&tag, &ok)) {
    }
  }

  /// `call` stays until this thread lets go of it.
  void Make(RpcCall& call) {
    {
      const std::lock_guard lock(mutex_);
      waiting_.push_back(&call);
    }
    woken_.notify_one();
  }

  /// Until this thread has let go of the call whose flag it is.
  void AwaitLetGo(const bool& letGo) {
    std::unique_lock lock(mutex_);
    letGo_.wait(lock, [&] { return letGo; });
  }
  /// This thread's last touch of a call: its flag, under the lock that its owner waits with.
  void LetGo(bool& letGo) {
    {
      const std::lock_guard lock(mutex_);
      letGo = true;
    }
    letGo_.notify_all();
  }

 private:
  void Serve();

  BytesStub stub_;
  grpc::CompletionQueue queue_;  ///< Holds at most the end of the call being made.
  std::mutex mutex_;
  std::condition_variable woken_;
  std::condition_variable letGo_;
  std::deque<RpcCall*> waiting_;
  bool closing_ = false;                     ///< Only once no call is left: each holds its caller.
  std::thread thread_{[this] { Serve(); }};  ///< Last, so that it starts once the rest is made.
};

/// The main thread fills it in; the channel's caller then makes the call and waits for its end.
class RpcCall final : public Call {
 public:
  RpcCall(std::shared_ptr<Caller> caller, std::string request, std::chrono::seconds deadline,
          std::function<void()> ended)
      : caller_(std::move(caller)), request_(Buffer(std::move(request))), ended_(std::move(ended)) {
    context_.set_deadline(std::chrono::system_clock::now() + deadline);
    caller_->Make(*this);
  }
  RpcCall(const RpcCall&) = delete;
  ~RpcCall() override {
    // A call that has ended has nothing left to cancel; asking the library still goes through its call's locks.
    if (!Done()) context_.TryCancel();
    caller_->AwaitLetGo(letGo_);
  }

  bool Done() const override { return done_.load(std::memory_order_acquire); }
  void Wait() const override { done_.wait(false, std::memory_order_acquire); }
  void Cancel() override { context_.TryCancel(); }
  const CallEnd& End() const override { return end_; }

  /// On the caller's thread: makes the call, waits for its end and tells it, then lets go of it. A call cancelled
  /// before it is made ends cancelled at once.
  void MakeOn(BytesStub& stub, grpc::CompletionQueue& queue) {
    grpc::ByteBuffer response;
    grpc::Status status;
    const auto reader = stub.PrepareUnaryCall(&context_, LocationPoseMethod(), request_, &queue);
    reader->StartCall();
    reader->Finish(&response, &status, this);
    void* tag = nullptr;
    bool ok = false;
    (void)queue.Next(&tag, &ok);  // The one event: the call's end, whatever it was.
    request_.Clear();
    // A unary call that ends well carries its one answer; the library would let one without any pass as success.
    if (status.ok() && !response.Valid()) {
      status = grpc::Status(grpc::StatusCode::INTERNAL, "No message returned for unary request");
    }
    end_.code = status.error_code();
    end_.text = status.error_message();
    if (status.ok()) {
      grpc::Slice answer;
      (void)response.DumpToSingleSlice(&answer);
      end_.answer.assign(reinterpret_cast<const char*>(answer.begin()), answer.size());
    }
    done_.store(true, std::memory_order_release);
    done_.notify_all();
    if (ended_) ended_();
    caller_->LetGo(letGo_);
  }

 private:
  const std::shared_ptr<Caller> caller_;  ///< First, so that it goes last.
  grpc::ClientContext context_;
  grpc::ByteBuffer request_;
  std::function<void()> ended_;
  CallEnd end_;
  std::atomic<bool> done_ = false;
  bool letGo_ = false;  ///< Under the caller's lock: its thread is done with this call, `ended` told.
};

void Caller::Serve() {
  for (;;) {
    RpcCall* call = nullptr;
    {
      std::unique_lock lock(mutex_);
      woken_.wait(lock, [this] { return closing_ || !waiting_.empty(); });
      if (waiting_.empty()) return;
      call = waiting_.front();
      waiting_.pop_front();
    }
    call->MakeOn(stub_, queue_);
  }
}

/// The library moves a connection on only while something waits on it. A call does, but nothing waits for a channel
/// that connects before its first call: its connection would stand half made until the library's backup poll, once
/// every 5 s. So while the channel connects, a thread of its own waits on its state, until it is ready.
class RpcChannel final : public Channel {
 public:
  explicit RpcChannel(const ChannelOptions& options) {
    if (options.roots) {
      grpc::SslCredentialsOptions credentials;
      credentials.pem_root_certs = *options.roots;
      grpc::ChannelArguments arguments;
      arguments.SetString(GRPC_ARG_PRIMARY_USER_AGENT_STRING, options.userAgent);
      channel_ = grpc::CreateCustomChannel(options.address, grpc::SslCredentials(credentials), arguments);
    } else {
      channel_ = grpc::CreateChannel(options.address, grpc::InsecureChannelCredentials());
    }
    caller_ = std::make_shared<Caller>(channel_);
  }

  ChannelState State() const override { return static_cast<ChannelState>(channel_->GetState(false)); }

  void Connect() override {
    channel_->GetState(true);
    if (waiting_) return;
    if (connecting_.joinable()) connecting_.join();  // Its wait has ended.
    waiting_ = true;
    connecting_ = std::jthread([this](const std::stop_token& stop) {
      constexpr auto kSlice = std::chrono::milliseconds(50);  // How long the channel's end may wait for this thread.
      for (grpc_connectivity_state state = channel_->GetState(true);
           state != GRPC_CHANNEL_READY && state != GRPC_CHANNEL_SHUTDOWN && !stop.stop_requested();
           state = channel_->GetState(true)) {
        channel_->WaitForStateChange(state, std::chrono::system_clock::now() + kSlice);
      }
      waiting_ = false;
    });
  }

  void WaitForConnected(std::chrono::seconds timeout) override {
    channel_->WaitForConnected(std::chrono::system_clock::now() + timeout);
  }

  std::unique_ptr<Call> Start(std::string request, std::chrono::seconds deadline,
                              std::function<void()> ended) override {
    return std::make_unique<RpcCall>(caller_, std::move(request), deadline, std::move(ended));
  }

 private:
  std::shared_ptr<grpc::Channel> channel_;
  std::shared_ptr<Caller> caller_;
  std::atomic<bool> waiting_ = false;  ///< While the thread waits for the connection.
  std::jthread connecting_;            ///< Last, so that it stops before the rest goes.
};

}  // namespace

std::unique_ptr<Channel> MakeChannel(const ChannelOptions& options) { return std::make_unique<RpcChannel>(options); }

}  // namespace quorva::positioning::wire
