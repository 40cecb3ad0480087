#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorva::samples {

struct ServerRequest {
  std::string method;
  std::string path;
  std::multimap<std::string, std::string> query;  ///< Decoded; with the fields of a POST body.
  std::map<std::string, std::string> headers;     ///< Under lower-case names.

  /// The first value of that name, or the empty text.
  std::string Param(const std::string& name) const;
  std::vector<std::string> Params(const std::string& name) const;
};

struct ServerAnswer {
  static constexpr const char* kJson = "application/json;charset=UTF-8";

  static ServerAnswer File(std::filesystem::path file) {
    return {.contentType = "application/octet-stream", .file = std::move(file)};
  }

  int status = 200;
  std::string contentType = kJson;
  std::string body;
  std::filesystem::path file;  ///< Streamed in place of `body`; 404 if it is missing.

  /// Ways to go wrong after sending half of the body.
  enum class Fault { None, HangUp, Stall } fault = Fault::None;
};

/// An HTTP server on a free loopback port, for as long as this object lives.
/// Handlers run on threads of its own, several at a time; one that throws answers 500.
class LocalServer {
 public:
  using Handler = std::function<ServerAnswer(const ServerRequest&)>;
  using Interceptor = std::function<void(const ServerRequest&, ServerAnswer&)>;

  LocalServer();
  LocalServer(const LocalServer&) = delete;
  ~LocalServer();

  /// Such as "http://127.0.0.1:40123".
  const std::string& Url() const;

  /// Answers GET and POST of exactly that path, or with a final "*" of every path that starts so.
  void Route(std::string path, Handler handler);

  /// Sees every request with its answer before that is sent, one at a time, and may spoil the answer.
  void Intercept(Interceptor interceptor);

 private:
  class Implementation;
  std::unique_ptr<Implementation> implementation_;
};

}  // namespace quorva::samples
