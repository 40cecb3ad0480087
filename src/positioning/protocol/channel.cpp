#include <fmt/format.h>
#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/grpcpp.h>

#include <atomic>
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

grpc::ByteBuffer Buffer(const std::string& bytes) {
  grpc::Slice slice(bytes);
  return grpc::ByteBuffer(&slice, 1);
}

/// The main thread fills it in; a thread of its own then makes the call and waits for its end, so that the library's
/// threads never run our code nor hand our memory between them.
class RpcCall final : public Call {
 public:
  RpcCall(std::shared_ptr<grpc::Channel> channel, std::string request, std::chrono::seconds deadline,
          std::function<void()> ended) {
    context_.set_deadline(std::chrono::system_clock::now() + deadline);
    waiter_ =
        std::jthread([this, channel = std::move(channel), request = std::move(request), ended = std::move(ended)] {
          BytesStub stub(channel);
          grpc::CompletionQueue queue;
          grpc::ByteBuffer response;
          grpc::Status status;
          const auto reader = stub.PrepareUnaryCall(&context_, LocationPoseMethod(), Buffer(request), &queue);
          reader->StartCall();
          reader->Finish(&response, &status, this);
          void* tag = nullptr;
          bool ok = false;
          (void)queue.Next(&tag, &ok);  // The one event: the call's end, whatever it was.
          queue.Shutdown();
          while (queue.Next(&tag, &ok)) {
          }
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
          if (ended) ended();
        });
  }
  RpcCall(const RpcCall&) = delete;
  ~RpcCall() override {
    // A call that has ended has nothing left to cancel; asking the library still goes through its call's locks.
    if (!Done()) context_.TryCancel();
    waiter_.join();
  }

  bool Done() const override { return done_.load(std::memory_order_acquire); }
  void Wait() const override { done_.wait(false, std::memory_order_acquire); }
  void Cancel() override { context_.TryCancel(); }
  const CallEnd& End() const override { return end_; }

 private:
  grpc::ClientContext context_;
  CallEnd end_;
  std::atomic<bool> done_ = false;
  std::jthread waiter_;  ///< Last, so that it has ended before the rest goes.
};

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
    return std::make_unique<RpcCall>(channel_, std::move(request), deadline, std::move(ended));
  }

 private:
  std::shared_ptr<grpc::Channel> channel_;
  std::atomic<bool> waiting_ = false;  ///< While the thread waits for the connection.
  std::jthread connecting_;            ///< Last, so that it stops before the rest goes.
};

}  // namespace

std::unique_ptr<Channel> MakeChannel(const ChannelOptions& options) { return std::make_unique<RpcChannel>(options); }

}  // namespace quorva::positioning::wire
