#include "packages/objects/bundle_vop.h"

#include "packages/logging/debug.h"
#include "packages/objects/assembly_vop.h"

namespace quorva::packages {
namespace {

/// None where the bundle is missing or broken: the object then counts as not loaded.
Shared<Bundle> OpenOrNone(const std::filesystem::path& path) {
  try {
    return Bundle::Open(path);
  } catch (const Error&) {
    return nullptr;
  }
}

}  // namespace

void BundleVOP::Load() {
  ForgetAhead();
  const Rules rules = LoadRules();
  if (!MayLoad(rules)) return;
  if (OpenBundle()) {
    TakeNamedAsset(rules.payloadKind);
    isLoaded = true;
  } else if (rules.failureText) {
    rules.failureIsError ? Debug::LogError(rules.failureText) : Debug::Log(rules.failureText);
  }
}

Task BundleVOP::CoLoad() {
  using enum Rules::OverFrames;
  const Rules rules = LoadRules();
  if (rules.overFrames == LoadsAtOnce) co_return co_await VOPBase::CoLoad();
  if (!MayLoad(rules)) co_return;

  if (ahead_) {
    co_await TakeBundleOpenedAhead();
  } else if (rules.overFrames == OpensAtOnce) {
    co_await OpenBundleDecodingInBackground();
  } else {
    co_await OpenBundleInBackground();
  }
  // Also when the object was unloaded in the meantime.
  if (!assetBundle) co_return;

  const auto& assets = assetBundle->Manifest().assets;
  if (rules.overFrames != TakesFirst) {
    TakeNamedAsset(rules.payloadKind);
  } else {
    payload_ = assets.empty() ? nullptr : assetBundle->Load(assets.front().path, rules.payloadKind);
  }
  isLoaded = true;
  if (rules.waitsAfterLoad) co_await NextFrame();
}

void BundleVOP::OpenAhead() {
  const Rules rules = LoadRules();
  if (ahead_ || rules.overFrames == Rules::OverFrames::LoadsAtOnce || rules.needsCodeModule) return;
  if (rules.loadsOnce && isLoaded) return;
  ahead_ = Bundle::OpenAhead(LoadPath());
}

void BundleVOP::TakeNamedAsset(AssetKind kind) {
  payload_ = assetBundle->LoadNamed(std::filesystem::path(Name()).stem().native(), kind);
}

void BundleVOP::Release(bool destroyAssets) {
  ++releases_;
  ForgetAhead();
  if (assetBundle) assetBundle->Unload(destroyAssets);
  assetBundle = nullptr;
  payload_ = nullptr;
  isLoaded = false;
}

bool BundleVOP::MayLoad(const Rules& rules) {
  if (rules.loadsOnce && isLoaded) return false;
  return !rules.needsCodeModule || AssemblyVOP::LoadModuleOf(GetQEL());
}

bool BundleVOP::OpenBundle() {
  assetBundle = OpenOrNone(LoadPath());
  return static_cast<bool>(assetBundle);
}

Task BundleVOP::OpenBundleDecodingInBackground() {
  Shared<Bundle> bundle = OpenOrNone(LoadPath());
  if (!bundle) {
    assetBundle = nullptr;
    co_return;
  }
  // The asset is taken once its files are decoded: pictures and sounds would otherwise be decoded in the frame that
  // takes it. An unload meanwhile closes it, as it would have closed the bundle opened at once.
  const std::uint64_t releases = releases_;
  AdoptUnlessReleased(co_await Bundle::DecodeAsync(std::move(bundle)), releases);
}

Task BundleVOP::OpenBundleInBackground() {
  const std::uint64_t releases = releases_;
  TaskOf<Shared<Bundle>> opening = Bundle::OpenAsync(LoadPath());
  Shared<Bundle> opened;
  try {
    opened = co_await opening;
  } catch (const Error&) {
  }
  AdoptUnlessReleased(std::move(opened), releases);
}

Task BundleVOP::TakeBundleOpenedAhead() {
  // A bundle opened at once by the load would have failed the same way, and ended it the same way.
  const std::uint64_t releases = releases_;
  BackgroundJob<Shared<Bundle>> ahead = std::exchange(ahead_, {});
  Shared<Bundle> opened;
  try {
    opened = co_await BackgroundJob<Shared<Bundle>>::Take(std::move(ahead));
  } catch (const Error&) {
  }
  AdoptUnlessReleased(std::move(opened), releases);
}

void BundleVOP::AdoptUnlessReleased(Shared<Bundle> bundle, std::uint64_t releasesBefore) {
  if (releases_ == releasesBefore) {
    assetBundle = std::move(bundle);
  } else if (bundle) {
    bundle->Unload(false);
  }
}

}  // namespace quorva::packages
