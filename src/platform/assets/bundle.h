#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "platform/assets/asset_source.h"
#include "platform/base/shared.h"
#include "platform/scene/background.h"
#include "platform/scene/task.h"

namespace quorva {

/// What a bundle offers, in order; its other files are only there to be referred to. It is "manifest.json".
struct BundleManifest {
  struct Entry {
    std::string name;
    std::string path;

    QUORVA_DESCRIBE(Entry, void, Fields(name, path));
  };

  std::vector<Entry> assets;
  std::vector<Entry> scenes;

  QUORVA_DESCRIBE(BundleManifest, void, Fields(assets, scenes));
};

/// A ZIP of asset files with a manifest. Its files refer to each other by path, and failing that to `Resources`.
/// Assets taken from it outlive it.
///
/// A bundle opened from a file keeps the file open and inflates one entry when it is read, never the whole archive.
/// An entry may inflate to at most `kMaxEntryBytes`, and, above 16 MiB, to at most 250 times its packed size.
class Bundle final : public AssetSource {
 public:
  using Files = std::map<std::string, Bytes>;

  static constexpr std::uint64_t kMaxEntryBytes = 512 << 20;

  /// Both throw, naming the file, if it is no sound bundle. The second reads the manifest on a worker thread, and
  /// there decodes its images and models ahead (see `RegisterAssetDecoder`), so that loading them costs the main
  /// thread only what makes them assets.
  static Shared<Bundle> Open(const std::filesystem::path& file);
  static TaskOf<Shared<Bundle>> OpenAsync(std::filesystem::path file);
  /// Decodes the files of a bundle that `Open` opened ahead on a worker thread, as `OpenAsync` does, while the frames
  /// go on. Until it is done, nobody may load from the bundle or unload it: the task holds it.
  static TaskOf<Shared<Bundle>> DecodeAsync(Shared<Bundle> bundle);
  /// Starts what `OpenAsync` does on a worker now, for a load to take later, so that bundles loaded one after another
  /// decode together. Let go of untaken, the bundle closes once the worker is done with it. The main thread.
  static BackgroundJob<Shared<Bundle>> OpenAhead(std::filesystem::path file);

  static void Write(const std::filesystem::path& file, const BundleManifest& manifest, const Files& files);

  /// `files` includes the manifest.
  explicit Bundle(Files files);
  ~Bundle() override;

  const BundleManifest& Manifest() const { return manifest_; }

  /// The listed asset or scene of that name, in any case. Empty if there is none; a broken one is logged too.
  template <class T>
  AssetRef<T> LoadNamed(std::string_view name) {
    return Load<T>(PathOf(name));
  }
  AssetRef<Asset> LoadNamed(std::string_view name, AssetKind wanted) { return Load(PathOf(name), wanted); }

  /// Likewise the first listed asset.
  template <class T>
  AssetRef<T> LoadFirst() {
    return manifest_.assets.empty() ? nullptr : Load<T>(manifest_.assets.front().path);
  }

  /// Frees the files. With `destroyAssets`, all that was loaded from them ends too.
  void Unload(bool destroyAssets);

  std::optional<Bytes> ReadBytes(const std::string& path) override;

 private:
  struct Archive;

  explicit Bundle(std::unique_ptr<Archive> archive);

  /// What `OpenAsync` does on its worker.
  static Shared<Bundle> OpenDecoded(const std::filesystem::path& file);

  bool HasFile(const std::string& path) override;
  std::vector<std::string> FileNames() const;
  AssetSource* Fallback() override;
  std::string PathOf(std::string_view name) const;
  void ReadManifest();

  Files files_;                       ///< Those of a bundle made in memory.
  std::unique_ptr<Archive> archive_;  ///< That of a bundle opened from a file.
  BundleManifest manifest_;
};

}  // namespace quorva
