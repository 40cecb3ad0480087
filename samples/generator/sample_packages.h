#pragma once

#include <map>
#include <string>

#include "samples/packing/product_packer.h"

namespace quorva::samples {

/// Records by product id.
using Products = std::map<std::string, Shared<packages::ProductInfoData>>;

/// Packs the packages among `sources`, as samples/packages/README.md describes them, into the cloud's folder.
/// Throws if two objects share a name.
Products PublishPackages(const Bundle::Files& sources, const std::filesystem::path& cloudFolder);

/// Writes the same objects as one bundle for each package, labelled with its id, and returns their `Catalog`.
Json PublishCatalog(const Bundle::Files& sources, const std::filesystem::path& resources, const std::string& folder);

}  // namespace quorva::samples
