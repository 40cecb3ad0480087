#include "platform/net/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/base/error.h"
#include "platform/storage/files.h"

namespace quorva {
namespace {

constexpr char kProtocols[] = "http,https";
constexpr long kMaxRedirects = 16;
constexpr long kReceiveBufferSize = 512 * 1024;
constexpr int kPollMilliseconds = 100;
constexpr char kTimedOut[] = "Request timeout";
constexpr char kAborted[] = "Request aborted";

std::atomic<bool> networkReachable = true;

template <auto Free>
struct Deleter {
  void operator()(auto* handle) const { Free(handle); }
};
template <class T, auto Free>
using Handle = std::unique_ptr<T, Deleter<Free>>;

CURLM* NewMulti() {
  static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  CURLM* multi = started == CURLE_OK ? curl_multi_init() : nullptr;
  if (!multi) Fail("The HTTP client cannot start");
  return multi;
}

bool BreaksLine(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos; }

std::string UrlEncodedBody(const std::vector<HttpFormPart>& form) {
  std::string body;
  for (const HttpFormPart& part : form) {
    body += (body.empty() ? "" : "&") + UrlEncode(part.name) + "=" + UrlEncode(part.content);
  }
  return body;
}

float Fraction(curl_off_t done, curl_off_t total) {
  return total > 0 ? std::min(1.0f, static_cast<float>(static_cast<double>(done) / total)) : 0;
}

}  // namespace

/// Everything but the atomics belongs to the thread until `done` is set.
class HttpTransfer::Worker final {
 public:
  explicit Worker(HttpRequest request) : request_(std::move(request)), thread_([this] { Run(); }) {}
  ~Worker() { Stop(); }

  void Stop() {
    if (!thread_.joinable()) return;
    stopRequested_ = true;
    curl_multi_wakeup(multi_.get());
    thread_.join();
  }

  std::atomic<bool> done = false;
  std::atomic<float> downloaded = 0;
  std::atomic<float> uploaded = 0;
  HttpResponse response;

 private:
  using Clock = std::chrono::steady_clock;

  void Run() {
    try {
      Configure();
      Perform();
      if (file_) file_->Commit();
    } catch (const FileError& error) {
      response.diskFull = error.IsDiskFull();
      response.error = response.diskFull ? "The disk is full" : "Cannot write the download";
    } catch (const std::exception& error) {
      response.error = error.what();
    }
    file_.reset();
    Describe();
    done = true;
  }

  void Set(CURLoption option, auto value) { curl_easy_setopt(easy_.get(), option, value); }

  void Configure() {
    if (BreaksLine(request_.url)) Fail("Malformed URL");
    Set(CURLOPT_URL, request_.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    Set(CURLOPT_FAILONERROR, 1L);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // An abort does not wait for a slow name lookup.
    Set(CURLOPT_BUFFERSIZE, kReceiveBufferSize);
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_NOPROGRESS, 0L);
    Set(CURLOPT_XFERINFOFUNCTION, &Progress);
    Set(CURLOPT_XFERINFODATA, this);
    if (request_.url.starts_with("http://127.0.0.1:")) Set(CURLOPT_PROXY, "");  // No proxy can reach our loopback.
    SetHeaders();
    if (request_.method == HttpRequest::Method::Post) SetBody();
    if (!request_.downloadTo.empty()) file_.emplace(request_.downloadTo);
    if (!request_.downloadTo.empty() && request_.timeout > 0) {
      // Every byte ends a silence, so a server that trickles would keep a download alive for ever.
      Set(CURLOPT_LOW_SPEED_LIMIT, HttpRequest::kLowestRate);
      Set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(std::ceil(request_.timeout)));
    }
  }

  void SetHeaders() {
    for (const auto& [name, value] : request_.headers) {
      if (BreaksLine(name) || BreaksLine(value)) Fail("Malformed header");
      const std::string line = value.empty() ? name + ";" : name + ": " + value;  // ";" is libcurl's empty value.
      headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
    }
    Set(CURLOPT_HTTPHEADER, headers_.get());
  }

  void SetBody() {
    if (std::ranges::none_of(request_.form, [](const HttpFormPart& part) { return part.fileName.has_value(); })) {
      return Set(CURLOPT_COPYPOSTFIELDS, UrlEncodedBody(request_.form).c_str());
    }
    multipart_.reset(curl_mime_init(easy_.get()));
    for (const HttpFormPart& part : request_.form) {
      curl_mimepart* encoded = curl_mime_addpart(multipart_.get());
      curl_mime_name(encoded, part.name.c_str());
      curl_mime_data(encoded, part.content.data(), part.content.size());
      if (part.fileName) curl_mime_filename(encoded, part.fileName->c_str());
      if (!part.contentType.empty()) curl_mime_type(encoded, part.contentType.c_str());
    }
    Set(CURLOPT_MIMEPOST, multipart_.get());
  }

  void Perform() {
    curl_multi_add_handle(multi_.get(), easy_.get());
    for (int running = 1;;) {
      if (stopRequested_) Fail(kAborted);
      if (curl_multi_perform(multi_.get(), &running) != CURLM_OK) Fail("The HTTP client failed");
      if (!running) break;
      const std::chrono::duration<double> waited = Clock::now() - waitingSince_;
      if (request_.timeout > 0 && waited.count() > request_.timeout) Fail(kTimedOut);
      curl_multi_poll(multi_.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    if (receiveFailure_) std::rethrow_exception(receiveFailure_);
    int queued = 0;
    Judge(curl_multi_info_read(multi_.get(), &queued)->data.result);
  }

  /// libcurl's fixed texts are used, as its detailed ones may quote the URL.
  void Judge(CURLcode result) {
    if (result == CURLE_OPERATION_TIMEDOUT) Fail(kTimedOut);
    if (result == CURLE_HTTP_RETURNED_ERROR) Fail("HTTP status {}", Info<long>(CURLINFO_RESPONSE_CODE));
    if (result != CURLE_OK) Fail("{}", curl_easy_strerror(result));
    downloaded = 1;
  }

  void Describe() {
    response.status = static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE));
    const char* finalUrl = Info<char*>(CURLINFO_EFFECTIVE_URL);
    response.finalUrl = finalUrl && *finalUrl ? finalUrl : request_.url;
    if (const char* type = Info<char*>(CURLINFO_CONTENT_TYPE)) response.contentType = type;
    curl_multi_remove_handle(multi_.get(), easy_.get());
  }

  template <class T>
  T Info(CURLINFO info) const {
    T value{};
    curl_easy_getinfo(easy_.get(), info, &value);
    return value;
  }

  static size_t Receive(char* data, size_t, size_t size, Worker* self) {
    try {
      if (self->file_) {
        self->file_->Write(AsBytes(std::string_view(data, size)));
        self->waitingSince_ = Clock::now();
      } else {
        self->response.body.append(data, size);
      }
      return size;
    } catch (...) {  // It may not unwind through libcurl.
      self->receiveFailure_ = std::current_exception();
      return CURL_WRITEFUNC_ERROR;
    }
  }

  static int Progress(Worker* self, curl_off_t toReceive, curl_off_t received, curl_off_t toSend, curl_off_t sent) {
    self->downloaded = Fraction(received, toReceive);
    self->uploaded = Fraction(sent, toSend);
    return 0;
  }

  const HttpRequest request_;
  Handle<CURLM, curl_multi_cleanup> multi_{NewMulti()};
  Handle<curl_slist, curl_slist_free_all> headers_;
  Handle<curl_mime, curl_mime_free> multipart_;
  Handle<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
  std::optional<FileWriter> file_;
  std::exception_ptr receiveFailure_;
  Clock::time_point waitingSince_ = Clock::now();
  std::atomic<bool> stopRequested_ = false;
  std::thread thread_;
};

HttpTransfer::HttpTransfer(HttpRequest request) : worker_(std::make_unique<Worker>(std::move(request))) {}

HttpTransfer::~HttpTransfer() = default;

bool HttpTransfer::IsDone() const { return worker_->done; }

float HttpTransfer::DownloadProgress() const { return worker_->downloaded; }

float HttpTransfer::UploadProgress() const { return worker_->uploaded; }

void HttpTransfer::Abort() { worker_->Stop(); }

const HttpResponse& HttpTransfer::Response() const {
  if (!IsDone()) Fail("The request has no response yet");
  return worker_->response;
}

std::string UrlEncode(std::string_view text) {
  if (text.empty()) return {};
  const Handle<char, curl_free> encoded(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
  if (!encoded) Fail("The text is too long for a URL");
  return encoded.get();
}

std::string WithoutQuery(std::string_view url) { return std::string(url.substr(0, url.find('?'))); }

bool IsNetworkReachable() { return networkReachable; }

void SetNetworkReachable(bool reachable) { networkReachable = reachable; }

}  // namespace quorva
