#pragma once

#include <filesystem>
#include <vector>

#include "packages/error_code.h"
#include "packages/model/product_info_data.h"

namespace quorva::packages {

// The disk work of the portable back-end. What takes long runs in the background and reports on the main thread.

/// Receives `None`, `FileWriteDiskFullError` or `QELUnzipFail`.
using InstallHandler = Callback<void(OrvantErrorCode)>;

/// Unpacks a downloaded archive into a product folder, and deletes it if that succeeds.
void AsyncQELDownloadCallback(std::filesystem::path archive, std::filesystem::path folder, InstallHandler onDone);

/// Copies a downloaded object file into a product folder, and deletes it if that succeeds.
void AsyncQELDownloadMultipleCallback(std::filesystem::path file, std::filesystem::path folder, InstallHandler onDone);

/// Deletes the files directly in a product folder that are no objects of the entry.
void DeleteMissingVOP(const std::filesystem::path& folder, const QELData& entry);

/// Deletes the folders in order, and stops without a word at the first that resists.
void DeleteFoldersInBackground(std::vector<std::filesystem::path> folders);

}  // namespace quorva::packages
