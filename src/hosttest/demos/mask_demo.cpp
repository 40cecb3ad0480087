/*
 * Fetches a mask bundle into the cache without blocking the frame, then enables a button that
 * shows the bundle's mask in place of the one shown before.
 */
#include "hosttest/demos/mask_demo.h"

#include "platform/assets/bundle.h"
#include "platform/base/log.h"
#include "platform/net/http.h"
#include "platform/storage/folders.h"

namespace quorva::hosttest {

void ARMaskDemo::CreateMask(const AssetRef<Template>& mask) {
  Destroy(obj);
  obj = Instantiate(mask);
}

void BundleDownload::Start() {
  constexpr int kSpacerLines = 10;
  for (int line = 0; line < kSpacerLines; ++line) LogInfo(" ");
  StartTask(Download());
}

Task BundleDownload::Download() {
  // The default name gives the cache file "demo_mask_dj2".
  const std::filesystem::path file = CachePath() / ("demo_" + UrlEncode(fileName));
  const HttpTransfer transfer({.url = path + fileName, .downloadTo = file});
  co_await Until([&] { return transfer.IsDone(); });
  try {
    // A transfer error and a bundle without a template both end in the catch below, which logs
    // them and leaves the button as it was.
    if (!transfer.Response().error.empty()) Fail("{}", transfer.Response().error);
    const AssetRef<Template> mask = Bundle::Open(file)->LoadFirst<Template>();
    if (!mask) Fail("the bundle holds no mask");
    button->interactable = true;
    // The handler holds the mask itself, since this task's locals are gone by the time of a click.
    button->onClick.Connect(this, [this, mask] { demo->CreateMask(mask); });
    LogInfo("로드 완료");
  } catch (const Error& error) {
    LogInfo("error: {}", error.what());
  }
}

}  // namespace quorva::hosttest
