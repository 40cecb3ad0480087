#include "packages/authoring/path_util.h"

#include <algorithm>
#include <filesystem>

#include "packages/browser_state.h"
#include "platform/base/single.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace quorva::packages {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kAssets = "Assets";

/// What `SetDataPath` set: one per process (`Single`), empty again after `ResetSingles`.
struct DataFolder {
  std::string path;
};

std::string FullPath(const fs::path& path) { return fs::absolute(path).lexically_normal(); }

}  // namespace

std::string PathUtil::DataPath() {
  const std::string& set = Single<DataFolder>::Instance().path;
  return set.empty() ? ShippedDataPath().string() : set;
}

void PathUtil::SetDataPath(std::string folder) { Single<DataFolder>::Instance().path = std::move(folder); }

std::string PathUtil::GetVOPFolderPath() { return CreateDir(DataPath() + "/../Orvant/Build/VOP"); }
std::string PathUtil::GetQELFolderPath() { return CreateDir(DataPath() + "/../Orvant/Build/QEL"); }
std::string PathUtil::GetARFolderPath() { return CreateDir(DataPath() + "/../Orvant/AR"); }
std::string PathUtil::GetLocationFolderPath() { return CreateDir(DataPath() + "/../Orvant/Location"); }
std::string PathUtil::GetBeaconFolderPath() { return CreateDir(DataPath() + "/../Orvant/Beacon"); }
std::string PathUtil::GetAvatarFolderPath() { return CreateDir(DataPath() + "/../Orvant/Avatar"); }

std::string PathUtil::GetOutputPath() {
  const auto& setting = BrowserState::ConfigSetting;
  if (setting && !setting->qelPath.empty()) return FullPath(DataPath() + setting->qelPath);
  return FullPath(GetPathParent(DataPath()) + "Orvant/Output");
}

std::string PathUtil::GetFullAssetPath(const std::string& path) {
  return IsUnityAssetPath(path) ? DataPath() + path.substr(kAssets.size()) : path;
}

std::string PathUtil::GetUnityAssetPath(const std::string& path) {
  if (IsUnityAssetPath(path)) return path;
  const std::string full = FullPath(path);
  const std::string data = FullPath(DataPath());
  return full.starts_with(data) ? std::string(kAssets) + full.substr(data.size()) : full;
}

bool PathUtil::IsUnityAssetPath(const std::string& path) { return path.starts_with(kAssets); }

bool PathUtil::CheckExistDescriptorName(const std::string& descName, const std::string& type) {
  const OrderedMap<std::string_view, std::string (*)()> kinds{{"Descriptor_AR", GetARFolderPath},
                                                              {"Descriptor_Location", GetLocationFolderPath},
                                                              {"Descriptor_Beacon", GetBeaconFolderPath}};
  return kinds.Contains(type) && std::any_of(kinds.begin(), kinds.end(), [&](const auto& kind) {
           return kind.first != type && CompareDescName(kind.second(), descName);
         });
}

bool PathUtil::CompareDescName(const std::string& path, const std::string& descName) {
  if (!fs::is_directory(path)) return false;
  return std::ranges::any_of(fs::directory_iterator(path), [&](const fs::directory_entry& item) {
    return (item.is_directory() ? item.path().filename() : item.path().stem()) == descName;
  });
}

bool PathUtil::ChechExistFileName(const std::string& path, const std::string& descName, const std::string& form) {
  return fs::is_regular_file(path + descName + form);
}

bool PathUtil::CheckExistFolderName(const std::string& path, const std::string& descName) {
  return fs::is_directory(path + descName);
}

std::string PathUtil::CreateDir(const std::string& path) {
  CreateFolders(path);
  return path;
}

void PathUtil::DeleteDirectory(const std::string& directory) { fs::remove_all(directory); }

std::string PathUtil::GetVOPType(const std::string& path) {
  const std::string extension = fs::path(path).extension();
  for (const auto& [typeName, data] : PluginTables::GetIVOPDataTable()) {
    if (std::ranges::count(data->GetExtension(), extension) > 0) return typeName == "TextureRaw" ? "Texture" : typeName;
  }
  return "Miscellaneous";
}

}  // namespace quorva::packages
