/*
 * Finds the folders that the program reads from and writes to, and judges whether names may be
 * joined to a folder. The installation is searched for upward from the binary and then kept; the
 * streaming folder falls back to a place below it. The persistent folder is chosen at first use or
 * set beforehand, under a mutex, and the cache lies inside it.
 */
#include "platform/storage/folders.h"

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <mutex>

#include "platform/base/error.h"
#include "platform/storage/files.h"

namespace quorva {
namespace fs = std::filesystem;
namespace {

std::mutex persistentMutex;
fs::path persistentFolder;
fs::path streamingFolder;

/// The library that holds this code, or the program when it is linked in.
fs::path OwnBinary() {
  Dl_info info;
  link_map* module = nullptr;
  // The address of a variable in this file leads to the module that holds it. The main program has
  // an empty name there, hence /proc/self/exe.
  dladdr1(&persistentFolder, &info, reinterpret_cast<void**>(&module), RTLD_DL_LINKMAP);
  return fs::canonical(module && *module->l_name ? module->l_name : "/proc/self/exe");
}

fs::path FindInstallation() {
  const fs::path binary = OwnBinary();
  // For /opt/app/bin/x this tries /opt/app/bin, /opt/app and /opt, but not the root, which has no
  // relative path.
  for (fs::path folder = binary.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
    if (fs::is_directory(folder / "assets")) return folder;
  }
  Fail("No assets folder beside {}", binary.string());
}

fs::path UserDataHome() {
  // An empty variable counts as unset.
  if (const char* home = std::getenv("XDG_DATA_HOME"); home && *home) return home;
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share";
  return fs::current_path();
}

fs::path Created(const fs::path& folder) {
  CreateFolders(folder);
  return folder;
}

}  // namespace

fs::path InstallationPath() {
  static const fs::path folder = FindInstallation();
  return folder;
}

fs::path ShippedDataPath() { return InstallationPath() / "assets"; }

fs::path StreamingAssetsPath() {
  return streamingFolder.empty() ? ShippedDataPath() / "StreamingAssets" : streamingFolder;
}

void SetStreamingAssetsPath(const fs::path& folder) { streamingFolder = folder; }

fs::path PersistentDataPath() {
  const std::lock_guard lock(persistentMutex);
  if (persistentFolder.empty()) persistentFolder = Created(UserDataHome() / "quorva");
  return persistentFolder;
}

fs::path CachePath() { return Created(PersistentDataPath() / "cache"); }

void SetPersistentDataPath(const fs::path& folder) {
  const std::lock_guard lock(persistentMutex);
  // Created comes first because canonical fails on a missing folder.
  persistentFolder = fs::canonical(Created(folder));
}

bool IsSafePathComponent(std::string_view name) {
  // The length keeps the NUL, at which the literal would otherwise end.
  constexpr std::string_view kForbidden("/\\\0", 3);
  return !name.empty() && name != "." && name != ".." && name.find_first_of(kForbidden) == name.npos;
}

bool IsSafeRelativePath(std::string_view path) {
  // An empty step fails, so "/a", "a//b" and "a/" are all refused.
  for (size_t slash; (slash = path.find('/')) != path.npos; path.remove_prefix(slash + 1)) {
    if (!IsSafePathComponent(path.substr(0, slash))) return false;
  }
  return IsSafePathComponent(path);
}

}  // namespace quorva
