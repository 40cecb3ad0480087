#include <cstdio>
#include <thread>

#include "packages/orvant_browser.h"
#include "packages/register_types.h"
#include "platform/base/log.h"
#include "platform/scene/scene.h"
#include "platform/storage/folders.h"

using namespace quorva;
using namespace quorva::packages;

/// updater DATA_FOLDER CLOUD_URL KEY PRODUCT: prints a line, brings the product up to date, and prints another.
int main(int argc, char** argv) {
  if (argc != 5) return 2;
  SetLogSink([](LogLevel, std::string_view) {});
  SetPersistentDataPath(argv[1]);
  RegisterTypes();
  Scene scene;
  OrvantBrowser::Init(
      MakeShared<BrowserCoreConfigRuntime>(BrowserCoreConfigRuntime{.ProductDetailInfoAPIKey = argv[3],
                                                                    .ProductFileDownloadAPIKey = argv[3],
                                                                    .UseCustomUrl = true,
                                                                    .CustomUrl = argv[2]}));

  std::optional<int> status;
  std::puts("updating");
  std::fflush(stdout);
  OrvantBrowser::DownloadOrUpdateProduct(argv[4], QELPlatform::Android,
                                         {
                                             .onComplete = [&](const Shared<IQEL>&) { status = 0; },
                                             .onError = [&](int, const std::string&) { status = 1; },
                                         });
  while (!status) {
    scene.RunFrame();
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  std::puts(*status == 0 ? "updated" : "failed");
  std::fflush(stdout);
  return *status;
}
