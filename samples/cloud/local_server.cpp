#include "samples/cloud/local_server.h"

#include <httplib.h>

#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

#include "platform/base/error.h"
#include "platform/base/text.h"

namespace quorva::samples {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kPieceSize = 256 * 1024;

ServerRequest Describe(const httplib::Request& raw) {
  ServerRequest request{raw.method, raw.path, raw.params};
  for (const auto& [name, part] : raw.files) request.query.emplace(name, part.content);
  for (const auto& [name, value] : raw.headers) request.headers[ToLower(name)] = value;
  return request;
}

bool Matches(std::string_view route, std::string_view path) {
  return route.ends_with('*') ? path.starts_with(route.substr(0, route.size() - 1)) : path == route;
}

}  // namespace

std::string ServerRequest::Param(const std::string& name) const {
  const std::vector<std::string> values = Params(name);
  return values.empty() ? "" : values.front();
}

std::vector<std::string> ServerRequest::Params(const std::string& name) const {
  std::vector<std::string> values;
  for (auto [at, end] = query.equal_range(name); at != end; ++at) values.push_back(at->second);
  return values;
}

class LocalServer::Implementation {
 public:
  Implementation() {
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
      Send(Answer(Describe(request)), response);
    };
    server_.Get(".*", serve).Post(".*", serve);
    // An idle connection would hold up the end of the server.
    server_.set_keep_alive_max_count(1);
    const int port = server_.bind_to_any_port(kLoopback);
    if (port < 0) Fail("the local server finds no free port");
    url = fmt::format("http://{}:{}", kLoopback, port);
    listener_ = std::thread([this] { server_.listen_after_bind(); });
    // Only a running server can be stopped.
    while (!server_.is_running()) std::this_thread::yield();
  }

  ~Implementation() {
    {
      const std::lock_guard lock(mutex);
      ending_ = true;
    }
    ended_.notify_all();
    server_.stop();
    listener_.join();
  }

  std::string url;
  std::mutex mutex;
  std::map<std::string, Handler> routes;
  Interceptor interceptor;

 private:
  Handler FindRoute(const std::string& path) {
    const std::lock_guard lock(mutex);
    for (const auto& [route, handler] : routes) {
      if (Matches(route, path)) return handler;
    }
    return [](const ServerRequest&) { return ServerAnswer{.status = 404}; };
  }

  ServerAnswer Answer(const ServerRequest& request) {
    ServerAnswer answer{.status = 500};
    Guarded("The local server", [&] { answer = FindRoute(request.path)(request); });
    const std::lock_guard lock(mutex);
    if (interceptor) interceptor(request, answer);
    return answer;
  }

  void Send(const ServerAnswer& answer, httplib::Response& response) {
    std::shared_ptr<std::istream> body = std::make_shared<std::istringstream>(answer.body);
    if (!answer.file.empty()) body = std::make_shared<std::ifstream>(answer.file, std::ios::binary);
    response.status = *body ? answer.status : 404;
    const std::size_t size = *body ? static_cast<std::size_t>(body->seekg(0, std::ios::end).tellg()) : 0;
    if (size == 0) return response.set_content("", answer.contentType);

    const std::size_t sound = answer.fault == ServerAnswer::Fault::None ? size : size / 2;
    response.set_content_provider(
        size, answer.contentType, [=, this](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
          if (offset >= sound) {
            if (answer.fault == ServerAnswer::Fault::Stall) WaitForHangUp(sink);
            return false;
          }
          std::string piece(std::min({length, sound - offset, kPieceSize}), '\0');
          return body->seekg(offset).read(piece.data(), piece.size()) && sink.write(piece.data(), piece.size());
        });
  }

  void WaitForHangUp(httplib::DataSink& sink) {
    std::unique_lock lock(mutex);
    while (!ending_ && sink.is_writable()) ended_.wait_for(lock, std::chrono::milliseconds(20));
  }

  httplib::Server server_;
  std::thread listener_;
  std::condition_variable ended_;
  bool ending_ = false;
};

LocalServer::LocalServer() : implementation_(std::make_unique<Implementation>()) {}
LocalServer::~LocalServer() = default;

const std::string& LocalServer::Url() const { return implementation_->url; }

void LocalServer::Route(std::string path, Handler handler) {
  const std::lock_guard lock(implementation_->mutex);
  implementation_->routes[std::move(path)] = std::move(handler);
}

void LocalServer::Intercept(Interceptor interceptor) {
  const std::lock_guard lock(implementation_->mutex);
  implementation_->interceptor = std::move(interceptor);
}

}  // namespace quorva::samples
