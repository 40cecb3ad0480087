#pragma once

#include <filesystem>
#include <string>

#include "packages/qel_platform.h"
#include "packages/store/qel.h"
#include "platform/base/callback.h"

namespace quorva::packages {

// Packages that need neither the cloud nor the registry, and so are the same to every back-end.

/// Opens the folder `root`/`qelName`, which holds a descriptor and archives, after unpacking the archive
/// `platformQelName` into a folder beside it. Null without the folder, or if the descriptor has no such package.
Shared<QEL> OpenPackageFolder(const std::filesystem::path& root, const std::string& qelName,
                              const std::string& platformQelName);

/// Copies a package out of the application's packaged data, unpacks and opens it, all inside the call.
/// An empty name calls neither callback.
void OpenBuiltInPackage(const std::string& qelName, ValidBuildTarget target,
                        const Callback<void(const Shared<QEL>&)>& onSuccess,
                        const Callback<void(const std::string&)>& onError);

/// Opens the package that a `UniversalProductInfoData` describes; null if the text describes none.
Shared<QEL> OpenHostPackage(const std::optional<std::string>& json);

}  // namespace quorva::packages
