#pragma once

#include <string>

namespace quorva::packages {

/// The folders in which an authoring tool builds packages, beside its project's data folder ("Assets").
/// Paths are plain text, put together as they are; the player itself uses none of this.
class PathUtil final {
 public:
  PathUtil() = delete;

  /// The project's data folder; the player's shipped data unless set (one per process, a `Single`).
  static std::string DataPath();
  static void SetDataPath(std::string folder);

  /// Each of these makes its folder.
  static std::string GetVOPFolderPath();
  static std::string GetQELFolderPath();
  static std::string GetARFolderPath();
  static std::string GetLocationFolderPath();
  static std::string GetBeaconFolderPath();
  static std::string GetAvatarFolderPath();

  /// Where finished packages go: the `qelPath` of the library's setting, if it has one.
  static std::string GetOutputPath();

  static std::string GetPathParent(const std::string& path) { return path + "/../"; }

  /// Between paths that start with "Assets" and absolute ones.
  static std::string GetFullAssetPath(const std::string& path);
  static std::string GetUnityAssetPath(const std::string& path);
  static bool IsUnityAssetPath(const std::string& path);
  static bool IsAbsoluteAssetPath(const std::string& path) { return path.starts_with(DataPath()); }

  /// Whether a descriptor of another kind than `type` has the name already.
  static bool CheckExistDescriptorName(const std::string& descName, const std::string& type);
  /// Whether the folder holds a folder of that name, or a file of that name with any extension.
  static bool CompareDescName(const std::string& path, const std::string& descName);
  static bool ChechExistFileName(const std::string& path, const std::string& descName, const std::string& form);
  static bool CheckExistFolderName(const std::string& path, const std::string& descName);

  static std::string CreateDir(const std::string& path);
  static void DeleteDirectory(const std::string& directory);

  /// The name of the object type that a source file becomes.
  static std::string GetVOPType(const std::string& path);
};

}  // namespace quorva::packages
