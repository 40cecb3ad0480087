#pragma once

#include <filesystem>
#include <vector>

#include "packages/error_code.h"
#include "packages/model/product_info_data.h"
#include "packages/requests.h"

namespace quorva::packages {

class IPackageManager;

// The disk work of the portable back-end. What takes long runs in the background and reports on the main thread.

/// What a finished download brings to a product folder.
struct Delivery {
  enum class Kind { Archive, Objects };

  Kind kind;
  /// The downloaded archive, or the object files under their own names.
  std::vector<std::filesystem::path> files;
  /// The folder that holds them, which the install deletes once it is done with them, whatever the outcome.
  std::filesystem::path folder;
};

/// Receives `None`, `FileWriteDiskFullError` or `QELUnzipFail`, and must register a success before it returns.
using InstallHandler = Callback<void(OrvantErrorCode)>;

/// Puts a new version of a product's files in place as one step, so that a crash at any moment leaves the old version
/// whole, or the new one with its record. The files are staged beside the folder ("<folder>.staged"), checked against
/// the package entry, and swapped in by two renames (the old folder becomes "<folder>.old"). Before the swap a journal
/// ("<folder>.journal") takes the record; it goes once the registry has it.
///
/// An archive gives the folder exactly the entry's objects: each must be there once at its declared size, and entries
/// that the record does not list are left out. Objects join the installed files of the entry, which keep their place.
/// Installs of one folder take turns.
void InstallProduct(Delivery delivery, std::filesystem::path folder, Shared<ProductInfoData> record,
                    const QELData& entry, PackageVersion qelVer, InstallHandler onDone);

/// At start, before the registry is used: finishes each install whose journal was written, rolls back the others, and
/// empties the downloads folder of the cache.
void RecoverInstalls(IPackageManager& registry);

/// A name in the cache's downloads folder, which the next start empties.
std::filesystem::path NewDownloadPath();

/// Deletes the files directly in a product folder that are no objects of the entry.
void DeleteMissingVOP(const std::filesystem::path& folder, const QELData& entry);

/// Deletes the folders in order, and stops without a word at the first that resists.
void DeleteFoldersInBackground(std::vector<std::filesystem::path> folders);

}  // namespace quorva::packages
