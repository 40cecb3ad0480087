/*
 * Finds resource files in an ordered list of folders and serves them as an asset source. The list
 * lives in a system of the current scene, so added folders and loaded assets end with it. Reading,
 * listing and adding go through that system; locating a file also works without a scene.
 */
#include "platform/assets/resources.h"

#include <set>

#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace quorva {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> ShippedFolders() { return {ShippedDataPath(), InstallationPath() / "generated"}; }

std::optional<fs::path> FindIn(const std::vector<fs::path>& folders, const std::string& path) {
  // With an error code, a folder that is missing or cannot be read counts as not having the file,
  // and the search goes on.
  std::error_code ignored;
  for (const fs::path& folder : folders) {
    if (fs::is_regular_file(folder / path, ignored)) return folder / path;
  }
  return std::nullopt;
}

class ResourceFolders final : public SceneSystem, public AssetSource {
 public:
  std::optional<Bytes> ReadBytes(const std::string& path) override {
    const std::optional<fs::path> file = FindIn(folders, path);
    return file ? std::optional(ReadFile(*file)) : std::nullopt;
  }

  void Shutdown() override { Forget(true); }

  std::vector<fs::path> folders = ShippedFolders();

 private:
  bool HasFile(const std::string& path) override { return FindIn(folders, path).has_value(); }
};

ResourceFolders& Folders() { return Scene::Current().System<ResourceFolders>(); }

}  // namespace

std::vector<std::string> Resources::List(std::string_view folder) {
  // The set sorts the paths and merges a file found in several folders into one entry.
  std::set<std::string> paths;
  std::error_code ignored;
  for (const fs::path& root : Folders().folders) {
    for (const fs::directory_entry& entry : fs::directory_iterator(root / folder, ignored)) {
      if (entry.is_regular_file(ignored)) paths.insert(folder / entry.path().filename());
    }
  }
  return {paths.begin(), paths.end()};
}

fs::path Resources::Locate(const std::string& path) {
  // Without a scene there are no added folders, so the shipped ones are searched alone.
  const std::optional<fs::path> file = FindIn(Scene::Exists() ? Folders().folders : ShippedFolders(), path);
  if (!file) Fail("there is no resource \"{}\"", path);
  return *file;
}

// Put in front, so the folder added last is searched first.
void Resources::AddFolder(fs::path folder) { Folders().folders.insert(Folders().folders.begin(), std::move(folder)); }

AssetSource& Resources::Source() { return Folders(); }

}  // namespace quorva
