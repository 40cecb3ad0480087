#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "packages/model/product_info_data.h"
#include "packages/model/vop_type.h"
#include "platform/assets/bundle.h"

namespace quorva::samples {

/// Packs objects into a product with one Android package, laid out as `ContentCloud` serves it:
///
///     ProductPacker fox("fox", "Fox");
///     fox.AddAsset(VOPType::ScriptableObject, "fox.vop", "fox.json", files).AddFile(VOPType::Audio, "bark.wav", path);
///     const Shared<ProductInfoData> record = fox.Publish(cloudFolder);
///
/// Versions are digests of the content, so packing again makes an update of exactly what has changed.
class ProductPacker final {
 public:
  explicit ProductPacker(std::string pdId, std::string name = {});

  // An object takes the place of an earlier one of its name. The first is the package's main object.

  ProductPacker& Add(packages::VOPType type, std::string fileName, ByteView content);
  ProductPacker& Add(packages::VOPType type, std::string fileName, std::string_view content);
  ProductPacker& AddFile(packages::VOPType type, std::string fileName, const std::filesystem::path& source);
  ProductPacker& AddBundle(packages::VOPType type, std::string fileName, const BundleManifest& manifest,
                           const Bundle::Files& files);
  /// A bundle that offers the one asset `assetPath` of `files`, under the name by which the object looks for it.
  ProductPacker& AddAsset(packages::VOPType type, std::string fileName, std::string assetPath,
                          const Bundle::Files& files);
  ProductPacker& Remove(std::string_view fileName);

  /// Writes the product into the cloud's folder, in place of an earlier one, and returns its record.
  Shared<packages::ProductInfoData> Publish(const std::filesystem::path& cloudFolder) const;
  /// The same for a fixed version, which the cloud offers beside the current one.
  Shared<packages::ProductInfoData> PublishVersion(const std::filesystem::path& cloudFolder,
                                                   const std::string& qelVer) const;

  /// The record before packing, for fields such as `categoryCode`.
  packages::ProductInfoData product;

 private:
  struct PackedObject {
    packages::VOPType type;
    std::string fileName;
    Bytes content;
  };

  Shared<packages::ProductInfoData> Write(const std::filesystem::path& folder, const std::string& qelVer) const;

  std::vector<PackedObject> objects_;
};

/// Every file under a folder, by its path from there: the makings of a bundle.
Bundle::Files ReadBundleFiles(const std::filesystem::path& folder);

}  // namespace quorva::samples
