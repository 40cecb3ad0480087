#pragma once

#include <string>
#include <vector>

#include "packages/qel_platform.h"
#include "packages/requests.h"

namespace quorva::packages {

// The two ways to fetch a product. Both give the record the configuration's tag, and register that very record once
// all of its files are in place: whatever goes wrong before, the registry still describes what the next update needs.

/// Fetches and unpacks the whole archive; with a version, into that version's own folder.
void DownloadArchive(Shared<ProductInfoData> info, PackageVersion qelVer, QELPlatform platform,
                     DownloadOptions options);

/// Fetches single objects side by side. When all have finished it reports the first failure, if there was one.
void DownloadObjects(Shared<ProductInfoData> info, const std::vector<std::string>& fileSeqs, QELPlatform platform,
                     DownloadOptions options);

}  // namespace quorva::packages
