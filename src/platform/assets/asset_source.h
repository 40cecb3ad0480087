#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/assets/asset.h"
#include "platform/base/bytes.h"

namespace quorva {

class AssetSource;

/// A file as a loader gets it.
struct AssetFile {
  std::string path;  ///< Within its source.
  Bytes bytes;
  AssetSource& source;  ///< For the files and assets that it refers to.
};

/// Makes files with that extension (".png") loadable. A loader throws on a broken file.
void RegisterAssetLoader(std::string extension, std::function<AssetRef<Asset>(const AssetFile&)> load);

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
  std::vector<std::string> FilesFor(const std::string& path, AssetKind wanted);
  AssetRef<Asset> LoadFile(const std::string& path, AssetKind wanted);
  AssetRef<Asset> Decode(const AssetFile& file, bool keep);

  std::map<std::string, AssetRef<Asset>> loaded_;
  int depth_ = 0;  ///< Of loads within loads.
};

}  // namespace quorva
