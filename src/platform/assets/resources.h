#pragma once

#include <filesystem>
#include <vector>

#include "platform/assets/asset_source.h"

namespace quorva {

/// The assets that ship with the player, by path: those of the shipped-data folder, then those that the build
/// generates beside it. They belong to the running scene, and end with it.
class Resources final {
 public:
  Resources() = delete;

  /// See `AssetSource`.
  template <class T>
  static AssetRef<T> Load(std::string_view path) {
    return Source().Load<T>(path);
  }
  template <class T>
  static AssetRef<T> Require(std::string_view path) {
    return Source().Require<T>(path);
  }

  /// Every file directly in the folder that is of that kind, in order of name.
  template <class T>
  static std::vector<AssetRef<T>> LoadAll(std::string_view folder) {
    std::vector<AssetRef<T>> assets;
    for (const std::string& path : List(folder)) {
      if (AssetRef<T> asset = Load<T>(path)) assets.push_back(std::move(asset));
    }
    return assets;
  }

  /// The paths of the files directly in the folder, in order of name.
  static std::vector<std::string> List(std::string_view folder);

  /// Where a file lies, for a library that must open it itself. Needs no scene. Throws if there is no such file.
  static std::filesystem::path Locate(const std::string& path);

  static void UnloadUnused() { Source().UnloadUnused(); }

  /// Searches `folder` ahead of the others, for as long as this scene lives.
  static void AddFolder(std::filesystem::path folder);

  static AssetSource& Source();
};

}  // namespace quorva
