#pragma once

#include "packages/objects/vop_base.h"
#include "platform/assets/bundle.h"

namespace quorva::packages {

/// An object whose file is a bundle, from which it takes one asset: its payload. A load at once takes the asset that
/// is named like the file. The payload outlives `Unload` for those who hold it.
class BundleVOP : public VOPBase {
 public:
  using VOPBase::VOPBase;

  void Load() override;
  Task CoLoad() override;
  void Unload() override { Release(false); }

  /// Starts opening the bundle and decoding its files on a worker, for the next load over frames to take, so that
  /// objects loaded one after another find their files decoded. Nothing if that load would not open the bundle in the
  /// background, or would load nothing.
  void OpenAhead();
  /// Lets go of what `OpenAhead` started if no load took it.
  void ForgetAhead() { ahead_ = {}; }

 protected:
  /// How the classes differ.
  struct Rules {
    /// What a load over frames does.
    enum class OverFrames {
      TakesFirst,   ///< Opens the bundle in the background and takes its first asset.
      TakesNamed,   ///< The same for the named asset.
      OpensAtOnce,  ///< Opens the bundle inside the call, and takes the named asset once its files are decoded.
      LoadsAtOnce,
    };

    AssetKind payloadKind;
    OverFrames overFrames = OverFrames::TakesFirst;
    bool loadsOnce = true;  ///< Otherwise every load opens the bundle again.
    bool needsCodeModule = false;
    bool waitsAfterLoad = true;  ///< For one more frame.
    /// Logged when a load at once cannot open the bundle.
    const char* failureText = "Content VOP: Failed to load AssetBundle!";
    bool failureIsError = true;
  };

  virtual Rules LoadRules() const = 0;

  /// Takes the payload from the open bundle.
  virtual void TakeNamedAsset(AssetKind kind);
  void Release(bool destroyAssets);

  /// Empty without a payload; throws if it is no `T`.
  template <class T>
  AssetRef<T> PayloadAs() const {
    AssetRef<T> asset = payload_.As<T>();
    if (payload_ && !asset) Fail("invalid cast: {} holds no {}", Name(), SimpleName(typeid(T)));
    return asset;
  }

  Shared<Bundle> assetBundle;

 private:
  bool MayLoad(const Rules& rules);
  bool OpenBundle();
  Task OpenBundleInBackground();
  /// Takes the bundle that `OpenAhead` started, once it is open and decoded.
  Task TakeBundleOpenedAhead();
  /// Opens the bundle at once, and decodes its files on a worker; the bundle is `assetBundle` once they are decoded.
  Task OpenBundleDecodingInBackground();
  /// Makes `bundle` the open bundle unless `Release` ran since the count was `releasesBefore`; then it closes it.
  void AdoptUnlessReleased(Shared<Bundle> bundle, std::uint64_t releasesBefore);

  AssetRef<Asset> payload_;
  BackgroundJob<Shared<Bundle>> ahead_;
  std::uint64_t releases_ = 0;  ///< Calls of `Release`, so that a load over frames sees one made meanwhile.
  bool isLoaded = false;
};

}  // namespace quorva::packages
