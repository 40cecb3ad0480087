#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "packages/model/product_info_data.h"

namespace quorva::packages {

// Where packages lie on the device. Ids, versions, tags and file names come from the host or the cloud, so every
// function here that makes a path of them gives none for a name that could lead out of its folder.

/// Holds one folder for each installed product, with the object files side by side in it.
std::filesystem::path InstalledPackagesPath();

/// Holds the unpacked copies of packages that ship with the application.
std::filesystem::path BuiltInCopiesPath();

/// A name in the cache that nothing has yet.
std::filesystem::path NewTemporaryPath();

/// The folder name of a product that is downloaded under a configuration tag, which may be empty.
std::string GetSubSeverPath(std::string_view pdId, std::string_view tag);

/// The registry id and folder name of one fixed version of a product.
std::string GetProductIdWithVersion(std::string_view pdId, std::string_view qelVer);

std::optional<std::filesystem::path> ProductFolder(std::string_view pdId, std::string_view tag = {});
std::optional<std::filesystem::path> VersionedProductFolder(std::string_view pdId, std::string_view qelVer);

/// Where a download goes: a fixed version has a folder of its own, whatever the tag.
std::optional<std::filesystem::path> DownloadFolder(std::string_view pdId, const std::optional<std::string>& qelVer,
                                                    std::string_view tag);

/// The folder of a registered product, if it exists.
std::optional<std::filesystem::path> InstalledFolder(const ProductInfoData& product);

/// Whether every object of a package entry names a file directly in the package's folder.
bool HasSafeFileNames(const QELData& entry);

}  // namespace quorva::packages
