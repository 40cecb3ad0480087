#include <signal.h>

#include <cstdio>
#include <string_view>
#include <thread>

#include "packages/orvant_browser.h"
#include "packages/register_types.h"
#include "platform/base/log.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

using namespace quorva;
using namespace quorva::packages;

/// Kills the process once its writing has reached `limit` bytes or committed files.
void DieAfter(std::string_view unit, uint64_t limit) {
  const bool bytes = unit == "bytes";
  ObserveWriting([=](uint64_t written, int files) {
    if ((bytes ? written : static_cast<uint64_t>(files)) >= limit) raise(SIGKILL);
  });
}

/// updater DATA_FOLDER CLOUD_URL KEY PRODUCT [bytes|files N]: prints a line, brings the product up to date, and prints
/// another; or dies without a word once it has written N bytes or files.
int main(int argc, char** argv) {
  if (argc != 5 && argc != 7) return 2;
  if (argc == 7) DieAfter(argv[5], std::stoull(argv[6]));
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
