#pragma once

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/assets/asset.h"
#include "platform/base/bytes.h"

namespace quorva {

class AssetSource;

/// A file as a loader gets it.
struct AssetFile {
  std::string path;  ///< Within its source.
  Bytes bytes;
  AssetSource& source;  ///< For the files and assets that it refers to.
  /// What the extension's decoder made of the bytes on a worker, if it ran ahead; see `RegisterAssetDecoder`. The
  /// bytes are then left empty: the decoder has taken all it needs from them.
  std::shared_ptr<void> decoded;

  /// The decoder's result if it ran ahead, else `decode(*this)` now. The result is moved out unless another decoder
  /// shares it (see `AssetSource::DecodedAhead`), in which case it is copied.
  template <class T, class Decode>
  T Decoded(Decode decode) const {
    if (!decoded) return decode(*this);
    T& result = *static_cast<T*>(decoded.get());
    if (decoded.use_count() == 1) return std::move(result);
    return result;
  }
};

/// Makes files with that extension (".png") loadable. A loader throws on a broken file.
void RegisterAssetLoader(std::string extension, std::function<AssetRef<Asset>(const AssetFile&)> load);

/// Lets files with that extension be decoded ahead, on a worker, into plain data `T` (pixels, a parsed model) that the
/// extension's loader then takes with `AssetFile::Decoded<T>`. `decode` may read other files through
/// `source.ReadBytes`, and share what their decoders make through `source.DecodedAhead`, but may load nothing and
/// touch no asset or scene thing. What it throws is thrown where the loader would run.
void RegisterAssetDecoder(std::string extension, const std::type_info& type,
                          std::function<std::shared_ptr<void>(const AssetFile&)> decode);
template <class T, class Decode>
void RegisterAssetDecoder(std::string extension, Decode decode) {
  RegisterAssetDecoder(std::move(extension), typeid(T), [decode](const AssetFile& file) -> std::shared_ptr<void> {
    return std::make_shared<T>(decode(file));
  });
}

/// Makes a path ("builtin/cube") stand for an asset that is made on first use, not read.
void RegisterBuiltinAsset(std::string path, std::function<AssetRef<Asset>()> make);

/// A tree of files from which assets are loaded by path, each once. The extension may be left out, and
/// "file#name" is a part of a file. A ".json" file is the class in its "$type", or else a `Template`.
class AssetSource {
 public:
  AssetSource() = default;
  AssetSource(const AssetSource&) = delete;
  virtual ~AssetSource() = default;

  /// Empty if there is no such file; if it is broken or of another kind, that is logged too.
  template <class T>
  AssetRef<T> Load(std::string_view path) {
    return Load(path, AssetKind::Of<T>()).template As<T>();
  }
  AssetRef<Asset> Load(std::string_view path, AssetKind wanted);

  /// Throws where `Load` gives nothing.
  template <class T>
  AssetRef<T> Require(std::string_view path) {
    return Require(path, AssetKind::Of<T>()).template As<T>();
  }
  AssetRef<Asset> Require(std::string_view path, AssetKind wanted);

  /// Reads JSON as if it were a file at `path`, without keeping the result. Throws on bad input.
  AssetRef<Asset> Parse(std::string_view text, std::string path);

  /// Nothing if there is no such file.
  virtual std::optional<Bytes> ReadBytes(const std::string& path) = 0;

  /// Runs the decoders of these files now, on this thread, which may be any, and keeps what they make (or throw) for
  /// the first load of each. Files without a decoder, or already decoded ahead, are skipped.
  void DecodeAhead(const std::vector<std::string>& paths);
  /// For a decoder that refers to another file (a model to its pictures): what that file's decoder makes of it, decoded
  /// now if it has not been, and kept for the file's own load as well. Nothing if the file has no decoder, is missing,
  /// fails to decode, or is being decoded further up.
  /// Nothing too if it decodes into another type than `T`.
  template <class T>
  std::shared_ptr<T> DecodedAhead(const std::string& path) {
    return std::static_pointer_cast<T>(DecodedAhead(path, typeid(T)));
  }

  /// Lets go of the assets that nobody else holds.
  void UnloadUnused();

 protected:
  virtual bool HasFile(const std::string& path) = 0;

  /// Where paths that this source lacks are looked for.
  virtual AssetSource* Fallback() { return nullptr; }

  /// Lets go of all that was loaded; with `destroy`, it ends for its other holders too.
  void Forget(bool destroy);

 private:
  AssetRef<Asset> Find(std::string_view path, AssetKind wanted);
  /// The files that `path` may name, in the order in which they are tried: `path` alone if it is a file, a builtin or
  /// loaded; otherwise its names with each extension, which need not exist.
  std::vector<std::string> FilesFor(const std::string& path, AssetKind wanted);
  /// Whether the file is loaded, as `LoadFile` would take it.
  bool IsLoaded(const std::string& file, AssetKind wanted) const;
  AssetRef<Asset> LoadFile(const std::string& path, AssetKind wanted);
  /// A file's decoder run ahead: what it made, or what it threw. Neither while it runs.
  struct Ahead {
    std::shared_ptr<void> decoded;
    std::exception_ptr error;
  };

  AssetRef<Asset> Decode(const AssetFile& file, bool keep, std::exception_ptr aheadError = nullptr);
  std::shared_ptr<void> DecodedAhead(const std::string& path, const std::type_info& type);

  std::map<std::string, AssetRef<Asset>> loaded_;
  std::mutex aheadMutex_;
  std::map<std::string, Ahead> ahead_;  ///< Decoded on a worker, not yet loaded.
  int depth_ = 0;                       ///< Of loads within loads.
};

}  // namespace quorva
