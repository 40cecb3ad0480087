#include "platform/net/http.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "platform/base/clock.h"
#include "platform/base/error.h"
#include "platform/base/main_thread.h"
#include "platform/net/curl_library.h"
#include "platform/storage/files.h"

namespace quorva {
namespace {

constexpr char kProtocols[] = "http,https";
constexpr long kMaxRedirects = 16;
constexpr long kReceiveBufferSize = 512 * 1024;
constexpr int kPollMilliseconds = 100;
constexpr char kTimedOut[] = "Request timeout";
constexpr char kAborted[] = "Request aborted";
constexpr char kThreadName[] = "quorva-http";  ///< The loop's, as the system lists it.

std::atomic<bool> networkReachable = true;

using curl::Lib;

/// Frees a handle with the library's function `Free`, a member of its table.
template <auto Free>
struct Deleter {
  void operator()(auto* handle) const { (Lib().*Free)(handle); }
};
template <class T, auto Free>
using Handle = std::unique_ptr<T, Deleter<Free>>;

CURLM* NewMulti() {
  CURLM* const multi = Lib().curl_multi_init();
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

/// One request. Everything but the atomics belongs to the loop's thread until `done` is set.
class HttpTransfer::Worker final {
 public:
  using Clock = std::chrono::steady_clock;

  explicit Worker(HttpRequest request) : request_(std::move(request)) {}

  CURL* Easy() const { return easy_.get(); }

  /// Sets the request up, on the loop's thread; throws for one that cannot be sent.
  void Configure() {
    easy_.reset(Lib().curl_easy_init());
    if (!easy_) Fail("The HTTP client cannot start");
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
    waitingSince_ = Clock::now();
  }

  /// Why the loop must end it now, if it must.
  const char* Overdue() const {
    if (stopRequested) return kAborted;
    const std::chrono::duration<double> waited = Clock::now() - waitingSince_;
    if (request_.timeout > 0 && waited.count() > request_.timeout) return kTimedOut;
    return nullptr;
  }

  /// Ends it with libcurl's result, or with a failure of our own.
  void Finish(std::optional<CURLcode> result, const char* failure = nullptr) {
    try {
      if (failure) Fail("{}", failure);
      if (receiveFailure_) std::rethrow_exception(receiveFailure_);
      if (result) Judge(*result);
      if (file_) file_->Commit();
    } catch (const FileError& error) {
      response.diskFull = error.IsDiskFull();
      response.error = response.diskFull ? "The disk is full" : "Cannot write the download";
    } catch (const std::exception& error) {
      response.error = error.what();
    }
    file_.reset();
    Describe();
    done.store(true, std::memory_order_release);
    done.notify_all();
  }

  std::atomic<bool> done = false;
  std::atomic<bool> stopRequested = false;
  std::atomic<float> downloaded = 0;
  std::atomic<float> uploaded = 0;
  HttpResponse response;

 private:
  void Set(CURLoption option, auto value) { Lib().curl_easy_setopt(easy_.get(), option, value); }

  void SetHeaders() {
    for (const auto& [name, value] : request_.headers) {
      if (BreaksLine(name) || BreaksLine(value)) Fail("Malformed header");
      const std::string line = value.empty() ? name + ";" : name + ": " + value;  // ";" is libcurl's empty value.
      headers_.reset(Lib().curl_slist_append(headers_.release(), line.c_str()));
    }
    Set(CURLOPT_HTTPHEADER, headers_.get());
  }

  void SetBody() {
    if (std::ranges::none_of(request_.form, [](const HttpFormPart& part) { return part.fileName.has_value(); })) {
      return Set(CURLOPT_COPYPOSTFIELDS, UrlEncodedBody(request_.form).c_str());
    }
    const curl::Library& lib = Lib();
    multipart_.reset(lib.curl_mime_init(easy_.get()));
    for (const HttpFormPart& part : request_.form) {
      curl_mimepart* encoded = lib.curl_mime_addpart(multipart_.get());
      lib.curl_mime_name(encoded, part.name.c_str());
      lib.curl_mime_data(encoded, part.content.data(), part.content.size());
      if (part.fileName) lib.curl_mime_filename(encoded, part.fileName->c_str());
      if (!part.contentType.empty()) lib.curl_mime_type(encoded, part.contentType.c_str());
    }
    Set(CURLOPT_MIMEPOST, multipart_.get());
  }

  /// libcurl's fixed texts are used, as its detailed ones may quote the URL.
  void Judge(CURLcode result) {
    if (result == CURLE_OPERATION_TIMEDOUT) Fail(kTimedOut);
    if (result == CURLE_HTTP_RETURNED_ERROR) Fail("HTTP status {}", Info<long>(CURLINFO_RESPONSE_CODE));
    if (result != CURLE_OK) Fail("{}", Lib().curl_easy_strerror(result));
    downloaded = 1;
  }

  void Describe() {
    response.status = static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE));
    const char* finalUrl = Info<char*>(CURLINFO_EFFECTIVE_URL);
    response.finalUrl = finalUrl && *finalUrl ? finalUrl : request_.url;
    if (const char* type = Info<char*>(CURLINFO_CONTENT_TYPE)) response.contentType = type;
  }

  template <class T>
  T Info(CURLINFO info) const {
    T value{};
    if (easy_) Lib().curl_easy_getinfo(easy_.get(), info, &value);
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
  Handle<curl_slist, &curl::Library::curl_slist_free_all> headers_;
  Handle<curl_mime, &curl::Library::curl_mime_free> multipart_;
  Handle<CURL, &curl::Library::curl_easy_cleanup> easy_;  ///< Made by `Configure`.
  std::optional<FileWriter> file_;
  std::exception_ptr receiveFailure_;
  Clock::time_point waitingSince_ = Clock::now();
};

/// Moves the bytes of every transfer, on one thread, through one libcurl multi handle. It starts with the first
/// transfer and lives for as long as any transfer's owner holds it.
class HttpTransfer::Loop final {
 public:
  static std::shared_ptr<Loop> Shared() {
    static std::mutex mutex;
    static std::weak_ptr<Loop> current;
    const std::lock_guard lock(mutex);
    std::shared_ptr<Loop> loop = current.lock();
    if (!loop) current = loop = std::make_shared<Loop>();
    return loop;
  }

  Loop() : thread_([this] { Run(); }) {}
  Loop(const Loop&) = delete;

  ~Loop() {
    {
      const std::lock_guard lock(mutex_);
      quit_ = true;
    }
    Wake();
    thread_.join();
  }

  void Add(std::shared_ptr<Worker> transfer) {
    {
      const std::lock_guard lock(mutex_);
      arriving_.push_back(std::move(transfer));
    }
    Wake();
  }

  /// Ends the transfer, unless it has ended, before it returns.
  void Abort(Worker& transfer) {
    if (transfer.done.load(std::memory_order_acquire)) return;
    transfer.stopRequested = true;
    Wake();
    std::unique_lock lock(mutex_);
    ended_.wait(lock, [&] { return transfer.done.load(std::memory_order_acquire); });
  }

 private:
  /// Wakes the loop from its poll, or from its wait when it has no library. Before it has a multi handle, the loop
  /// reads what it is asked under the lock once it has one.
  void Wake() {
    CURLM* multi = nullptr;
    {
      const std::lock_guard lock(mutex_);
      multi = multi_.get();
    }
    if (multi) {
      Lib().curl_multi_wakeup(multi);
    } else {
      woken_.notify_all();
    }
  }

  void Run() {
    pthread_setname_np(pthread_self(), kThreadName);
    // The library is opened here, the first time, so that the thread that asked for a transfer does not wait for it.
    try {
      Handle<CURLM, &curl::Library::curl_multi_cleanup> multi{NewMulti()};
      const std::lock_guard lock(mutex_);
      multi_ = std::move(multi);
    } catch (const std::exception& error) {
      return Refuse(error.what());
    }
    for (;;) {
      std::vector<std::shared_ptr<Worker>> arrived;
      {
        const std::lock_guard lock(mutex_);
        if (quit_) break;
        arrived.swap(arriving_);
      }
      for (auto& transfer : arrived) Start(std::move(transfer));
      for (auto it = running_.begin(); it != running_.end();) {
        const char* const overdue = it->second->Overdue();
        it = overdue ? End(it, std::nullopt, overdue) : std::next(it);
      }
      int running = 0;
      if (Lib().curl_multi_perform(multi_.get(), &running) != CURLM_OK) {
        while (!running_.empty()) End(running_.begin(), std::nullopt, "The HTTP client failed");
      }
      int queued = 0;
      while (const CURLMsg* message = Lib().curl_multi_info_read(multi_.get(), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        if (const auto it = running_.find(message->easy_handle); it != running_.end()) {
          End(it, message->data.result);
        }
      }
      Lib().curl_multi_poll(multi_.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    while (!running_.empty()) End(running_.begin(), std::nullopt, kAborted);
  }

  /// Without a library, ends every transfer that arrives with the reason, until the loop ends.
  void Refuse(const std::string& reason) {
    for (;;) {
      std::vector<std::shared_ptr<Worker>> arrived;
      {
        std::unique_lock lock(mutex_);
        woken_.wait(lock, [&] { return quit_ || !arriving_.empty(); });
        if (quit_) return;
        arrived.swap(arriving_);
      }
      for (const auto& transfer : arrived) {
        transfer->Finish(std::nullopt, reason.c_str());
        Ended();
      }
    }
  }

  void Start(std::shared_ptr<Worker> transfer) {
    try {
      transfer->Configure();
    } catch (const std::exception& error) {
      transfer->Finish(std::nullopt, error.what());
      return Ended();
    }
    Lib().curl_multi_add_handle(multi_.get(), transfer->Easy());
    running_.emplace(transfer->Easy(), std::move(transfer));
  }

  using Running = std::map<CURL*, std::shared_ptr<Worker>>;

  Running::iterator End(Running::iterator it, std::optional<CURLcode> result, const char* failure = nullptr) {
    Lib().curl_multi_remove_handle(multi_.get(), it->first);
    it->second->Finish(result, failure);
    const auto next = running_.erase(it);
    Ended();
    return next;
  }

  /// Wakes those who wait for an abort. The lock orders the notice after their test.
  void Ended() {
    { const std::lock_guard lock(mutex_); }
    ended_.notify_all();
  }

  Handle<CURLM, &curl::Library::curl_multi_cleanup> multi_;  ///< Made by the loop's thread, under the lock.
  std::mutex mutex_;
  std::condition_variable ended_;
  std::condition_variable woken_;  ///< Only while there is no multi handle.
  bool quit_ = false;
  std::vector<std::shared_ptr<Worker>> arriving_;
  Running running_;  ///< The loop's own.
  std::thread thread_;
};

struct HttpTransfer::State {
  std::shared_ptr<Loop> loop = Loop::Shared();
  std::shared_ptr<Worker> worker;
};

HttpTransfer::HttpTransfer(HttpRequest request)
    : state_(std::make_unique<State>(State{.worker = std::make_shared<Worker>(std::move(request))})) {
  state_->loop->Add(state_->worker);
}

HttpTransfer::~HttpTransfer() { Abort(); }

bool HttpTransfer::IsDone() const {
  const std::atomic<bool>& done = state_->worker->done;
  if (Time::Lockstep() && IsMainThread()) done.wait(false, std::memory_order_acquire);
  return done.load(std::memory_order_acquire);
}

float HttpTransfer::DownloadProgress() const { return state_->worker->downloaded; }

float HttpTransfer::UploadProgress() const { return state_->worker->uploaded; }

void HttpTransfer::Abort() { state_->loop->Abort(*state_->worker); }

const HttpResponse& HttpTransfer::Response() const {
  if (!IsDone()) Fail("The request has no response yet");
  return state_->worker->response;
}

std::string UrlEncode(std::string_view text) {
  // Written here rather than asked of the HTTP library, so that a query built on the main thread does not open it.
  static constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                            c == '.' || c == '_' || c == '~';
    if (unreserved) {
      encoded += c;
    } else {
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 0xF];
    }
  }
  return encoded;
}

std::string WithoutQuery(std::string_view url) { return std::string(url.substr(0, url.find('?'))); }

bool IsNetworkReachable() { return networkReachable; }

void SetNetworkReachable(bool reachable) { networkReachable = reachable; }

}  // namespace quorva
