#pragma once

#include "packages/objects/bundle_vop.h"

namespace quorva::packages {

/// An object whose payload is the asset named like its file, of whatever class. Every load opens the bundle again,
/// and one that fails keeps the earlier payload without a word. A getter throws if the payload is no `T`.
class DataVOP : public BundleVOP {
 public:
  using BundleVOP::BundleVOP;

 protected:
  Rules LoadRules() const override {
    return {.payloadKind = AssetKind::Of<Asset>(),
            .overFrames =
                Type() == VOPType::ScriptableObject ? Rules::OverFrames::OpensAtOnce : Rules::OverFrames::TakesNamed,
            .loadsOnce = false,
            .failureText = nullptr};
  }
};

class ScriptableObjectVOP final : public VOPOf<VOPType::ScriptableObject, DataVOP> {
 public:
  using VOPOf::VOPOf;

  template <class T>
  AssetRef<T> GetScriptableObject() const {
    return PayloadAs<T>();
  }
  template <class T>
  AssetRef<T> GetObject() const {
    return PayloadAs<T>();
  }
};

class QuorvaARAnimalVOP final : public VOPOf<VOPType::QuorvaARAnimal, DataVOP> {
 public:
  using VOPOf::VOPOf;

  template <class T>
  AssetRef<T> GetScriptableObject() const {
    return PayloadAs<T>();
  }
};

class AvatarVOP final : public VOPOf<VOPType::Avatar, DataVOP> {
 public:
  using VOPOf::VOPOf;

  template <class T>
  AssetRef<T> GetAvatarObject() const {
    return PayloadAs<T>();
  }

  /// Unloads, and ends every asset that came from the bundle.
  void UnloadAllLoadedObjects() { Release(true); }
};

}  // namespace quorva::packages
