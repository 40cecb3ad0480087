#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/reflect/codec.h"

namespace quorva {

class Asset;
template <class T>
class AssetRef;

/// The class of asset that is being asked for.
struct AssetKind {
  template <class T>
  static AssetKind Of() {
    return {typeid(T),
            [](Asset& asset) { return std::is_same_v<T, Asset> || dynamic_cast<T*>(std::addressof(asset)); }};
  }

  const std::type_info& type;
  bool (*fits)(Asset& asset);
};

/// Something loaded or made once and shared by many: a texture, a template, a data record. It lives while an
/// `AssetRef` holds it, on the main thread. A registered, described subclass can be authored as JSON with a "$type".
class Asset : public std::enable_shared_from_this<Asset> {
 public:
  Asset() = default;
  Asset(const Asset&) = delete;
  Asset& operator=(const Asset&) = delete;
  virtual ~Asset() = default;

  /// Unless authored or set, the file's name without its extension.
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  /// Ends the asset although it is still held: every `AssetRef` to it turns false. Harmless twice.
  void Destroy();
  bool IsDestroyed() const { return destroyed_; }

  /// The part that "file#name" means. It is also asked, with an empty name, when this is not the wanted kind
  /// (a texture may answer with its sprite). Empty if there is none.
  virtual AssetRef<Asset> FindPart(std::string_view name, AssetKind wanted);

 protected:
  /// Frees what the destructor would, ahead of time. Described fields are released after it.
  virtual void OnDestroy() {}

 private:
  std::string name_;
  bool destroyed_ = false;

  QUORVA_DESCRIBE(Asset, void, Fields(name_));
};

/// A strong handle to an asset. It tests false when empty or when the asset was destroyed; using a false one throws.
/// `T` may be incomplete wherever the handle is only stored or tested.
template <class T>
class AssetRef final {
 public:
  AssetRef() = default;
  AssetRef(std::nullptr_t) {}

  /// From an asset that `MakeAsset` or a loader made; `this`, say.
  explicit AssetRef(T* asset) : asset_(asset ? asset->shared_from_this() : nullptr) {}

  template <class U>
  requires std::is_convertible_v<U*, T*> AssetRef(std::shared_ptr<U> asset) : asset_(std::move(asset)) {}

  template <class U>
  requires(std::is_same_v<T, Asset> || std::is_convertible_v<U*, T*>) AssetRef(AssetRef<U> other)
      : asset_(std::move(other.asset_)) {}

  explicit operator bool() const { return asset_ && !asset_->IsDestroyed(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!*this) FailAbsent(typeid(T*));
    return static_cast<T&>(*asset_);
  }
  T* Get() const { return *this ? static_cast<T*>(asset_.get()) : nullptr; }

  /// The same asset as a `U`; empty if it is none.
  template <class U>
  AssetRef<U> As() const {
    return *this ? std::dynamic_pointer_cast<U>(asset_) : nullptr;
  }

  bool IsSoleHolder() const { return asset_.use_count() == 1; }

  /// Whether both hold the same asset, destroyed or not.
  template <class U>
  bool operator==(const AssetRef<U>& other) const {
    return asset_ == other.asset_;
  }
  /// Whether a handle is empty and whether its asset is gone are two questions: write `!asset` for the second.
  bool operator==(std::nullptr_t) const = delete;

 private:
  template <class>
  friend class AssetRef;

  std::shared_ptr<Asset> asset_;
};

template <class T, class... Args>
AssetRef<T> MakeAsset(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

/// What an asset field's JSON means: a path ("models/pet.glb#Body"; "./x" lies beside the file being read), or an
/// object that is the asset itself, whose "$type" may be left out if it is the field's own class.
AssetRef<Asset> ReadAssetReference(const Json& json, ReadContext& context, AssetKind wanted);

template <class T>
struct Codec<AssetRef<T>> {
  static void Read(AssetRef<T>& asset, const Json& json, ReadContext& context) {
    asset = ReadAssetReference(json, context, AssetKind::Of<T>()).template As<T>();
  }
  static Json Write(const AssetRef<T>& asset) { return asset ? Json(AssetRef<Asset>(asset)->Name()) : Json(); }
};

template <class T>
struct ValueTraits<AssetRef<T>> {
  static void Store(Value& value, AssetRef<T> asset) { value.Emplace(AssetRef<Asset>(std::move(asset))); }
  static std::optional<AssetRef<T>> Load(const Value& value) {
    const auto* const stored = value.Peek<AssetRef<Asset>>();
    if (stored ? !*stored : value.IsNull()) return AssetRef<T>();
    AssetRef<T> asset = stored ? stored->template As<T>() : nullptr;
    return asset ? std::optional(std::move(asset)) : std::nullopt;
  }
};

}  // namespace quorva

QUORVA_DESCRIPTION_ELSEWHERE(quorva::Asset);
