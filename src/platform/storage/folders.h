#pragma once

#include <filesystem>
#include <string_view>

namespace quorva {

/// The folder of the build or installation that this code belongs to: the nearest one, at or above the running
/// program or library, that holds "assets".
std::filesystem::path InstallationPath();

/// Read-only data that ships with the player.
std::filesystem::path ShippedDataPath();

/// Shipped files that are handed on as they are, such as whole packages; "StreamingAssets" in the shipped data
/// unless set.
std::filesystem::path StreamingAssetsPath();
void SetStreamingAssetsPath(const std::filesystem::path& folder);

/// Data that outlives the run. Created on demand; "quorva" in the user's data home unless set.
std::filesystem::path PersistentDataPath();

/// Files that may be deleted between runs. Lies inside the persistent folder, so a rename between the two is atomic.
std::filesystem::path CachePath();

/// Moves the persistent folder, and with it the cache and the settings store. Throws if it cannot be created.
void SetPersistentDataPath(const std::filesystem::path& folder);

/// Whether text from outside names exactly one entry of a folder: not empty, "." or "..", and no separator or NUL.
bool IsSafePathComponent(std::string_view name);

/// Whether every "/"-separated step of the text is a safe component, so that it stays below the folder it is joined to.
bool IsSafeRelativePath(std::string_view path);

}  // namespace quorva
