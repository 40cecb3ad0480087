#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorva {

/// One field of a POST body. Its name is sent exactly, blanks included.
struct HttpFormPart {
  std::string name;
  std::string content;
  std::optional<std::string> fileName;  ///< Makes it a file part, and the whole body multipart.
  std::string contentType;              ///< Of a file part.
};

struct HttpRequest {
  enum class Method { Get, Post };

  std::string url;  ///< http or https, as must be every redirect. Certificates are verified.
  Method method = Method::Get;
  std::vector<std::pair<std::string, std::string>> headers;  ///< Sent in this order.
  std::vector<HttpFormPart> form;                            ///< URL-encoded unless it has a file part.
  /// A download to a file fails when it runs slower than this, in bytes a second, over `timeout` (whole seconds).
  static constexpr long kLowestRate = 1024;

  /// Real seconds for the whole request; for a download to a file, which may be huge, for any one silence, and for
  /// a stretch slower than `kLowestRate`. 0: no limit.
  double timeout = 0;
  /// Streams the body into this file instead of memory. It is replaced only by a whole and successful answer.
  std::filesystem::path downloadTo;
};

/// How a request ended.
struct HttpResponse {
  /// Empty on success. "timeout" and "aborted" occur in it for these two causes only, and the URL never does.
  /// A status of 400 or more is an error.
  std::string error;
  bool diskFull = false;
  int status = 0;
  std::string finalUrl;                    ///< After redirects.
  std::optional<std::string> contentType;  ///< As the server wrote it.
  std::string body;
};

/// A request under way. The bytes of every request move on one thread of the HTTP client, and its owner polls once a
/// frame:
///
///     HttpTransfer transfer({.url = url, .timeout = 10});
///     while (!transfer.IsDone()) co_await NextFrame();
///     Use(transfer.Response());
class HttpTransfer final {
 public:
  explicit HttpTransfer(HttpRequest request);
  /// Aborts the request if it is still running.
  ~HttpTransfer();

  bool IsDone() const;
  /// From 0 to 1; 0 while the length is unknown.
  float DownloadProgress() const;
  float UploadProgress() const;

  /// Ends the request inside the call, with the error "Request aborted", unless it had ended already.
  void Abort();

  /// Throws while the request is running.
  const HttpResponse& Response() const;

 private:
  class Worker;
  class Loop;
  struct State;
  std::unique_ptr<State> state_;
};

/// Percent-encodes every byte but letters, digits and "-._~", as a query value needs.
std::string UrlEncode(std::string_view text);

/// The URL up to its "?": the form in which it may be logged.
std::string WithoutQuery(std::string_view url);

/// Whether the device has a network connection. It only informs: those who see it false abort their transfers.
bool IsNetworkReachable();
void SetNetworkReachable(bool reachable);

}  // namespace quorva
