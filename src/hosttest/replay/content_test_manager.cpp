#include "hosttest/replay/content_test_manager.h"

#include <algorithm>

#include "core/bus/message_customer.h"
#include "core/ui/loading_screen_manager.h"
#include "shell/flow/content_event_warpper.h"

namespace quorva::hosttest {
namespace {

using core::LoadingScreenManager;
using shell::ContentEventWarpper;

/// Ends when the user has confirmed it. The loading screen makes way meanwhile.
Task ShowPopup(std::string text) {
  const bool wasLoading = LoadingScreenManager::Instance->IsLoadingScreenOn();
  LoadingScreenManager::Instance->Hide();
  const auto confirmed = std::make_shared<bool>();
  core::MessageCustomer_Base::SendEventMessage(core::C_UNITY::Req_ShowPopup, text,
                                               Action([confirmed] { *confirmed = true; }));
  co_await Until([&] { return *confirmed; });
  if (wasLoading) LoadingScreenManager::Instance->Show();
}

}  // namespace

Task ContentTestManager::Replay() {
  const std::string key = appContentProperty->m_ContentKey;
  ContentInfoText->SetText(fmt::format("[Content: {0}] - [AssetBundle Label: {1}]", key, assetLabel));
  LoadingScreenManager::Instance->Show();
  co_await contentMgr->LoadAsync_ARSetting(appContentProperty->BaseARSessionConfig(), nullptr);
  co_await IE_DownloadAssetBundle();
  const std::optional<Objects> objects = co_await IE_ResourceConvert();
  const bool entered = co_await EnterContent();
  LoadingScreenManager::Instance->Hide();
  if (!entered || !objects) co_return;
  LogInfo("VOP Count: {}", objects->size());
  ContentEventWarpper::ARContentVOPLoad({.id = "None", .type = key}, isMain, objects);
  OnContentLoaded();
}

void ContentTestManager::OnContentLoaded() { LogInfo("Content Load Success!!"); }

TaskOf<bool> ContentTestManager::EnterContent() {
  bool failed = false;
  const shell::ContentLoadManager::OnFail onFail = [&failed](const std::string& message) {
    LogError("Content Load Fail / error: {}", message);
    failed = true;
  };
  co_await contentMgr->ContentEnterAsync(appContentProperty, onFail);
  co_await Until([&] { return failed || ContentEventWarpper::IsContentReady; });
  co_return !failed;
}

Task ContentTestManager::IE_DownloadAssetBundle() {
  LogInfo("Key: {}", assetLabel);
  std::optional<std::int64_t> size;
  Guarded("SizeCheck Fail", [&] { size = catalog->DownloadSize(assetLabel); });
  if (!size) co_return co_await ShowPopup("AssetBundle 업데이트를 확인 할 수 없습니다.");

  LogInfo("AssetBundle Size: {}", *size);
  if (*size > 0) {
    const double megabytes = static_cast<double>(*size) / 1e6;
    co_await ShowPopup(fmt::format("업데이트가 필요한 항목을 발견 했습니다.\n 업데이트 크기: {0} MB", megabytes));
  }
  std::string outcome = "AssetBundle 다운로드를 완료 하였습니다.";
  try {
    co_await catalog->Download(assetLabel);
    LogInfo("AssetBundle Download Success!! - {}", Name());
  } catch (const Error& error) {
    LogError("{}", error.what());
    outcome = "AssetBundle 다운로드를 실패 하였습니다.";
  }
  co_await ShowPopup(outcome);
}

TaskOf<std::optional<ContentTestManager::Objects>> ContentTestManager::IE_ResourceConvert() {
  try {
    const std::vector<AssetRef<Asset>> assets = co_await catalog->LoadAll(assetLabel);
    co_return TakeObjects(assets);
  } catch (const Error& error) {
    LogError("{}", error.what());
  }
  co_await ShowPopup("리소스 로드에 실패하였습니다.");
  co_return std::nullopt;
}

ContentTestManager::Objects ContentTestManager::TakeObjects(const std::vector<AssetRef<Asset>>& assets) const {
  Objects objects;
  for (const AssetRef<Asset>& asset : assets) {
    LogInfo("callback");
    LogInfo("Asset Name: {}", asset->Name());
    const AssetRef<core::IVOPDataProperty> vop = asset.As<core::IVOPDataProperty>();
    if (!vop) {
      LogError("vop Convert Error");
    } else if (!CheckAssetBundleFilter(asset->Name())) {
      LogInfo("Skip due to name filter");
    } else {
      vop->VOPName = asset->Name() + ".vop";
      vop->QELdata = asset->Name();
      objects.push_back(vop);
      LogInfo("VOP Add");
    }
  }
  return objects;
}

bool ContentTestManager::CheckAssetBundleFilter(const std::string& name) const {
  return useVOPNameFilter.empty() || std::ranges::count(useVOPNameFilter, name) > 0;
}

}  // namespace quorva::hosttest
