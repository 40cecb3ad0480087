/*
 * Runs HttpTransfer against a small server in the same process, whose routes echo, redirect, send
 * much, send slowly, break off or fall silent. Most tests go through Fetch, which polls until a
 * transfer is done and returns its response; those on aborting and on threads hold the transfers
 * themselves. The latch keeps stalled answers open until the fixture is torn down.
 */
#include "platform/net/http.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <latch>
#include <thread>

#include "platform/storage/files.h"
#include "tests/support/temp_folder.h"

namespace quorva {
namespace {

using namespace std::literals;
using namespace testing;
using httplib::Request;
using httplib::Response;

class HttpTest : public Test {
 protected:
  HttpTest() {
    // Answers with the x-name header, a bar and the body, then one bracket for each multipart
    // field. A test can thus compare all that the server saw as one string.
    const auto echo = [](const Request& request, Response& response) {
      std::string seen = request.get_header_value("x-name") + "|" + request.body;
      for (const auto& [name, part] : request.files) {
        seen += fmt::format("[{},{},{},{}]", name, part.filename, part.content_type, part.content);
      }
      response.set_content(seen, "application/json;charset=UTF-8");
    };
    server.Get("/echo", echo).Post("/echo", echo);
    server.Get("/to", [](const Request& request, Response& response) {
      response.set_redirect(request.get_param_value("url"));
    });
    server.Get("/large", [this](const Request&, Response& response) { response.set_content(large, "x/y"); });
    server.Get("/trickle", [](const Request&, Response& response) {
      // 40 bytes are promised and one is sent each 250 ms, so the whole body takes ten seconds.
      response.set_content_provider(40, "x/y", [](size_t offset, size_t, auto& sink) {
        std::this_thread::sleep_for(250ms);
        sink.write("t", 1);
        return offset < 40;
      });
    });
    server.Get("/(cut|stall)", [this](const Request& request, Response& response) {
      // Promises 8 bytes but sends 4. /cut then breaks off at once, while /stall first waits on
      // the latch, leaving the client at half of the body.
      response.set_content_provider(8, "x/y", [this, stall = request.path == "/stall"](size_t, size_t, auto& sink) {
        sink.write("half", 4);
        if (stall) released.wait();
        return false;
      });
    });
    // The port is bound before the thread starts, so base is known and valid when the first
    // request is built.
    base = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
    serving = std::jthread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }

  ~HttpTest() override {
    // Handlers of /stall block on the latch, and the server's thread cannot end while its workers
    // are blocked. So the latch opens first, then the server stops, and only then do the members
    // go.
    released.count_down();
    server.stop();
  }

  static HttpResponse Fetch(HttpRequest request) {
    const HttpTransfer transfer(std::move(request));
    while (!transfer.IsDone()) std::this_thread::sleep_for(1ms);
    return transfer.Response();
  }

  test::TempFolder temp;
  const std::filesystem::path file = temp.Path() / "file";
  const std::string large = std::string(3'000'000, 'q');
  std::latch released{1};
  httplib::Server server;
  std::string base;
  // Declared last, so it is destroyed and thereby joined first, while the server, the latch and
  // the large text that its handlers use still exist.
  std::jthread serving;
};

TEST(UrlEncodeTest, KeepsOnlyTheUnreservedBytesAndEncodesTheRestInCapitals) {
  EXPECT_EQ(UrlEncode(""), "");
  EXPECT_EQ(UrlEncode("azAZ09-._~"), "azAZ09-._~");
  EXPECT_EQ(UrlEncode("a b&c=d/e?f+g%"), "a%20b%26c%3Dd%2Fe%3Ff%2Bg%25");
  // The text is taken as bytes: a two-byte UTF-8 character becomes two escapes, and a zero byte
  // does not end the string.
  EXPECT_EQ(UrlEncode("\xC3\xA9\n"s + '\0'), "%C3%A9%0A%00");
}

TEST_F(HttpTest, FollowsARedirectAndReportsTheAnswerAsSent) {
  const HttpResponse response =
      Fetch({.url = base + "/to?url=" + UrlEncode("/echo?a=1"), .headers = {{"x-name", "v"}}});
  EXPECT_EQ(response.error, "");
  EXPECT_EQ(response.body, "v|");
  EXPECT_EQ(response.finalUrl, base + "/echo?a=1");
  EXPECT_EQ(response.contentType, "application/json;charset=UTF-8");
}

TEST_F(HttpTest, AFormIsMultipartOnlyWithAFile) {
  HttpRequest request{.url = base + "/echo", .method = HttpRequest::Method::Post};
  EXPECT_EQ(Fetch(request).body, "|");
  request.form = {{"name ", "a&b"}, {"empty", ""}};
  EXPECT_EQ(Fetch(request).body, "|name%20=a%26b&empty=");
  request.form = {{"name ", "a&b"}, {"icon", "p\0g"s, "i.png", "image/png"}};
  // The server keeps the fields sorted by name, so icon comes before the field that was sent
  // first. The zero byte in the file's content must survive.
  EXPECT_EQ(Fetch(request).body, "|[icon,i.png,image/png,p\0g][name ,,,a&b]"s);
}

TEST_F(HttpTest, StreamsADownloadToItsFile) {
  EXPECT_EQ(Fetch({.url = base + "/large", .downloadTo = file}).body, "");
  EXPECT_TRUE(ReadTextFile(file) == large);

  LimitDiskSpace(1000);
  const HttpResponse full = Fetch({.url = base + "/large", .downloadTo = file});
  // Nothing lifts the limit at the end of the scope, so it is lifted by hand before the checks.
  LimitDiskSpace(std::nullopt);
  EXPECT_TRUE(full.diskFull);
  EXPECT_NE(full.error, "");
}

TEST_F(HttpTest, AFailureKeepsTheOldFileAndIsWordedWithoutTheUrl) {
  WriteFile(file, "old");
  // Each address ends so that the key appended below becomes part of its query. The cases are a
  // missing page, a body cut short, a redirect to a local file, a local file itself, a port where
  // nothing should listen, and a line break in the address.
  for (const std::string& url : {base + "/absent?", base + "/cut?", base + "/to?url=file://" + file.string() + "&",
                                 "file://" + file.string() + "?", "http://127.0.0.1:1/?"s, base + "/echo?\r\n"}) {
    const HttpResponse response = Fetch({.url = url + "key=secret", .downloadTo = file});
    // The text must not show the key, nor use the words that mark a timeout or an abort, since
    // neither happened here.
    EXPECT_THAT(response.error, AllOf(Not(IsEmpty()), Not(ContainsRegex("secret|timeout|aborted")))) << url;
    EXPECT_EQ(ReadTextFile(file), "old") << url;
  }
  // A line break in a header's value would begin a second header, so the request must fail.
  EXPECT_NE(Fetch({.url = base + "/echo", .headers = {{"x-name", "a\r\nx-other: b"}}}).error, "");
}

TEST_F(HttpTest, ASilentServerTimesOut) {
  EXPECT_THAT(Fetch({.url = base + "/stall", .timeout = 0.2}).error, HasSubstr("timeout"));
  EXPECT_THAT(Fetch({.url = base + "/stall", .timeout = 0.2, .downloadTo = file}).error, HasSubstr("timeout"));
}

TEST_F(HttpTest, ADownloadThatTricklesFailsThoughNoSilenceIsLong) {
  // A byte every quarter of a second would take ten seconds for the whole body.
  const HttpResponse response = Fetch({.url = base + "/trickle", .timeout = 1, .downloadTo = file});
  EXPECT_THAT(response.error, HasSubstr("timeout"));
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(HttpTest, AbortingEndsARunningTransferAtOnce) {
  HttpTransfer transfer({.url = base + "/stall", .downloadTo = file});
  while (transfer.DownloadProgress() == 0) std::this_thread::sleep_for(1ms);
  // Having waited for the first bytes, the test knows that the transfer is in mid-body: 4 of 8
  // bytes are there.
  EXPECT_EQ(transfer.DownloadProgress(), 0.5f);
  transfer.Abort();
  EXPECT_THAT(transfer.Response().error, HasSubstr("aborted"));
  // Neither the target nor any partly written file may be left in the folder.
  EXPECT_TRUE(std::filesystem::is_empty(temp.Path()));
}

TEST_F(HttpTest, TransfersShareOneThreadAndEachEndsOnItsOwn) {
  // The client's threads, by the name that the system lists.
  const auto threads = [] {
    int count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
      count += ReadTextFile(task.path() / "comm") == "quorva-http\n";
    }
    return count;
  };
  EXPECT_EQ(threads(), 0);
  std::vector<std::unique_ptr<HttpTransfer>> stalled;
  // Each stalled transfer holds one of the server's worker threads until the latch opens, so their
  // number must stay below the size of its pool, or the echo further down would get no answer.
  for (int i = 0; i < 6; ++i) stalled.push_back(std::make_unique<HttpTransfer>(HttpRequest{.url = base + "/stall"}));
  for (const auto& transfer : stalled) {
    while (transfer->DownloadProgress() == 0) std::this_thread::sleep_for(1ms);
  }
  EXPECT_EQ(threads(), 1) << "however many transfers run";

  // While they stall, another comes and goes; aborting one leaves the others running.
  const HttpResponse other = Fetch({.url = base + "/echo?word=hi"});
  EXPECT_EQ(other.error, "");
  EXPECT_EQ(other.status, 200);
  stalled[2]->Abort();
  EXPECT_THAT(stalled[2]->Response().error, HasSubstr("aborted"));
  EXPECT_FALSE(stalled[3]->IsDone());
  // Destroys transfers that are still running, without Abort. The count right after it requires
  // that the client's thread has ended by the time the last one is gone.
  stalled.clear();
  EXPECT_EQ(threads(), 0) << "the client's thread ends with its last transfer";
}

}  // namespace
}  // namespace quorva
