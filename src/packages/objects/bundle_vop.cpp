#include "packages/objects/bundle_vop.h"

#include "packages/logging/debug.h"
#include "packages/objects/assembly_vop.h"

namespace quorva::packages {

void BundleVOP::Load() {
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

  if (rules.overFrames == OpensAtOnce) {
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

void BundleVOP::TakeNamedAsset(AssetKind kind) {
  payload_ = assetBundle->LoadNamed(std::filesystem::path(Name()).stem().native(), kind);
}

void BundleVOP::Release(bool destroyAssets) {
  ++releases_;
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
  try {
    assetBundle = Bundle::Open(LoadPath());
  } catch (const Error&) {
    assetBundle = nullptr;
  }
  return static_cast<bool>(assetBundle);
}

Task BundleVOP::OpenBundleDecodingInBackground() {
  Shared<Bundle> bundle;
  try {
    bundle = Bundle::Open(LoadPath());
  } catch (const Error&) {
  }
  if (!bundle) {
    assetBundle = nullptr;
    co_return;
  }
  // The asset is taken once its files are decoded: pictures and sounds would otherwise be decoded in the frame that
  // takes it. An unload meanwhile closes it, as it would have closed the bundle opened at once.
  const std::uint64_t releases = releases_;
  const Shared<Bundle> decoded = co_await Bundle::DecodeAsync(std::move(bundle));
  if (releases_ != releases) co_return decoded->Unload(false);
  assetBundle = decoded;
}

Task BundleVOP::OpenBundleInBackground() {
  TaskOf<Shared<Bundle>> opening = Bundle::OpenAsync(LoadPath());
  try {
    assetBundle = co_await opening;
  } catch (const Error&) {
    assetBundle = nullptr;
  }
}

}  // namespace quorva::packages
