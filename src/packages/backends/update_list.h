#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "packages/model/product_info_data.h"
#include "packages/qel_platform.h"

namespace quorva::packages {

// What an update has to fetch. A list holds entries of the remote record, each once. There is none if either record
// is absent or the local one has no package for the platform; a remote record without one throws.

/// The remote objects that the local package lacks or has in another version.
std::optional<std::vector<VOPData>> ChangedObjects(const Shared<ProductInfoData>& remote,
                                                   const Shared<ProductInfoData>& local, std::string_view qelName);

/// The changed objects, and then those whose installed files have gone.
std::optional<std::vector<VOPData>> ChangedOrMissingObjects(const Shared<ProductInfoData>& remote,
                                                            const Shared<ProductInfoData>& local, QELPlatform platform);

std::int64_t TotalSize(std::span<const VOPData> objects);

/// Whether the package's archive is the cheaper way to get these objects.
bool PrefersArchive(std::span<const VOPData> objects, const QELData& package);

}  // namespace quorva::packages
