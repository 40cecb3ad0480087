/*
 * Runs the package browser against a local server and records the requests that reach it. The
 * constructor puts the recorder in place before the browser starts, so that requests made during
 * its start are kept too. Tests install or update products through `Update`, then take the
 * requests to see what was fetched. The destructor checks the log and undoes the process-wide
 * state that a test may have changed.
 */
#include "tests/support/packages/packages_test.h"

#include "packages/register_types.h"
#include "platform/host/application.h"
#include "platform/net/http.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"

namespace quorva::test {

using namespace packages;

// `config` takes the server's address, so `cloud` must be constructed before it.
PackagesTest::PackagesTest()
    : config{.UserPw = "s3cret password",
             .ProductListAPIKey = kKey,
             .ProductDetailInfoAPIKey = kKey,
             .ProductFileDownloadAPIKey = kKey,
             .EnableLog = true,
             .UseCustomUrl = true,
             .CustomUrl = cloud.Url()} {
  RegisterTypes();
  Spoil({});
  OrvantBrowser::Init(MakeShared<BrowserCoreConfigRuntime>(config));
}

PackagesTest::~PackagesTest() {
  // Every test also checks that neither the password nor a key parameter has reached the log.
  EXPECT_FALSE(log.Contains("s3cret"));
  EXPECT_FALSE(log.Contains("key="));
  scene.reset();
  OrvantBrowser::Shutdown();
  Settings::Close();
  // These settings belong to the process, not to the fixture, and would carry over into the next
  // test.
  LimitDiskSpace(std::nullopt);
  SetNetworkReachable(true);
  Application::Current().platform = RuntimePlatform::LinuxPlayer;
  Application::Current().isEditor = false;
  Application::Current().isPlaying = true;
}

// The browser, settings and scene start anew with the same configuration, while the recorded
// requests stay. The resource folder is added again after the new scene is made.
void PackagesTest::Restart() {
  scene.reset();
  OrvantBrowser::Shutdown();
  Settings::Close();
  scene.emplace();
  Resources::AddFolder(resourceFolder.Path());
  OrvantBrowser::Init(MakeShared<BrowserCoreConfigRuntime>(config));
}

DownloadOutcome PackagesTest::Update(const Shared<ProductInfoData>& record, std::string tag) {
  return Run([&](auto options) { OrvantBrowser::DownloadOrUpdateProduct(record, QELPlatform::Android, options); },
             std::move(tag));
}

Shared<IQEL> PackagesTest::Install(const samples::ProductPacker& product, std::string tag) {
  const DownloadOutcome outcome = Update(product.Publish(cloudFolder.Path()), std::move(tag));
  if (!outcome.result) Fail("installing failed: {}", outcome.message);
  return outcome.result;
}

void PackagesTest::Spoil(samples::LocalServer::Interceptor spoil) {
  // `spoil` is captured by value because the server calls it after this method has returned. It
  // runs before the lock is taken, so a slow one does not block `TakeRequests`.
  cloud.Intercept([this, spoil](const samples::ServerRequest& request, samples::ServerAnswer& answer) {
    if (spoil) spoil(request, answer);
    const std::lock_guard lock(requestsMutex_);
    requests_.push_back(request);
  });
}

std::vector<samples::ServerRequest> PackagesTest::TakeRequests() {
  const std::lock_guard lock(requestsMutex_);
  return std::exchange(requests_, {});
}

std::vector<std::string> PackagesTest::TakeFetched() {
  std::vector<std::string> fileSeqs;
  // This empties the whole record: requests for other paths are discarded as well.
  for (const samples::ServerRequest& request : TakeRequests()) {
    if (request.path.ends_with("/file.do")) fileSeqs.push_back(request.Param("fileSeq"));
  }
  // Sorted, so that a test need not depend on the order of arrival. A file fetched twice is listed
  // twice.
  std::ranges::sort(fileSeqs);
  return fileSeqs;
}

PackagesTest::Files PackagesTest::ContentOf(const std::filesystem::path& folder) {
  Files files;
  // The key is the bare file name, without its folder.
  for (const std::filesystem::path& file : FilesIn(folder)) files[file.filename()] = ReadTextFile(file);
  return files;
}

}  // namespace quorva::test
