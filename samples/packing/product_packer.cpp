/*
 * Collects named objects in memory and writes them out as a product folder. Every way of adding
 * ends in the `ByteView` overload of `Add`, which holds its own copy of the bytes, so sources may
 * vanish afterwards. Both publishing calls go through `Write`, which stores each object twice, as
 * a numbered file and inside one archive, and then saves the record that describes them.
 * Publishing leaves the collected objects in place, so one packer can publish repeatedly.
 */
#include "samples/packing/product_packer.h"

#include <algorithm>

#include "platform/reflect/type_builder.h"
#include "platform/storage/digest.h"
#include "platform/storage/guid.h"
#include "platform/storage/zip.h"

namespace quorva::samples {
namespace {

namespace fs = std::filesystem;
using namespace packages;

// Characters of the digest that make an object's version; the record's `hash` keeps the whole
// digest.
constexpr std::size_t kVersionLength = 12;

}  // namespace

ProductPacker::ProductPacker(std::string pdId, std::string name)
    : product{.resultCode = "200", .pdId = pdId, .pdTypeCode = "6000", .name = name.empty() ? pdId : name, .ver = "1"} {
}

ProductPacker& ProductPacker::Add(VOPType type, std::string fileName, ByteView content) {
  auto place = std::ranges::find(objects_, fileName, &PackedObject::fileName);
  // A replaced object keeps its position, so replacing the first leaves it the main object.
  // `emplace` may reallocate, hence the fresh iterator.
  if (place == objects_.end()) place = objects_.emplace(place);
  *place = {type, std::move(fileName), Bytes(content.begin(), content.end())};
  return *this;
}

ProductPacker& ProductPacker::Add(VOPType type, std::string fileName, std::string_view content) {
  return Add(type, std::move(fileName), AsBytes(content));
}

ProductPacker& ProductPacker::AddFile(VOPType type, std::string fileName, const fs::path& source) {
  return Add(type, std::move(fileName), ReadFile(source));
}

ProductPacker& ProductPacker::AddBundle(VOPType type, std::string fileName, const BundleManifest& manifest,
                                        const Bundle::Files& files) {
  const fs::path bundle = fs::temp_directory_path() / NewGuid();
  // Runs after the return expression, by which time `AddFile` has read the bundle into memory.
  const ScopeExit remove([&] { fs::remove(bundle); });
  Bundle::Write(bundle, manifest, files);
  return AddFile(type, std::move(fileName), bundle);
}

ProductPacker& ProductPacker::AddAsset(VOPType type, std::string fileName, std::string assetPath,
                                       const Bundle::Files& files) {
  // The asset's name is the file name without its last extension: "fox.vop" gives "fox". It is
  // taken here, before `fileName` is moved from.
  const BundleManifest manifest{.assets = {{fs::path(fileName).stem(), std::move(assetPath)}}};
  return AddBundle(type, std::move(fileName), manifest, files);
}

ProductPacker& ProductPacker::Remove(std::string_view fileName) {
  std::erase_if(objects_, [&](const PackedObject& object) { return object.fileName == fileName; });
  return *this;
}

Shared<ProductInfoData> ProductPacker::Publish(const fs::path& cloudFolder) const {
  return Write(cloudFolder / product.pdId, product.ver);
}

Shared<ProductInfoData> ProductPacker::PublishVersion(const fs::path& cloudFolder, const std::string& qelVer) const {
  // Version "2" of "fox" goes to "fox@2", while the record's `pdId` remains "fox".
  return Write(cloudFolder / (product.pdId + "@" + qelVer), qelVer);
}

Shared<ProductInfoData> ProductPacker::Write(const fs::path& folder, const std::string& qelVer) const {
  // Checked before the old folder is deleted, so a failure here leaves it untouched; `front()`
  // below needs an object too.
  if (objects_.empty()) Fail("the product {} has no objects", product.pdId);
  const fs::path files = folder / "files";
  fs::remove_all(folder);
  CreateFolders(files);

  QELData package{.qelOSCode = "1000", .qelFileName = "android.qel", .qelVer = qelVer, .fileSeq = "0"};
  ZipWriter archive(files / package.fileSeq);
  for (const auto& [type, fileName, content] : objects_) {
    const std::string digest = Sha256(content);
    // Counts from 1, since file "0" is the archive itself.
    const std::string fileSeq = std::to_string(package.vopList.size() + 1);
    package.vopList.push_back({.vopID = product.pdId + "-" + fileSeq,
                               .vopType = static_cast<int>(type),
                               .vopFileSize = static_cast<int>(content.size()),
                               .vopFileName = fileName,
                               .vopVer = digest.substr(0, kVersionLength),
                               .hash = digest,
                               .fileSeq = fileSeq});
    WriteFile(files / fileSeq, content);
    // Bundles, pictures, sound and video are compressed already.
    archive.AddFile(fileName, files / fileSeq, ZipWriter::Method::Store);
  }
  // The archive must be complete before its size is measured.
  archive.Finish();
  package.mainVOP = objects_.front().fileName;
  package.qelFileSize = static_cast<int>(fs::file_size(files / package.fileSeq));

  const Shared<ProductInfoData> record = ProductInfoData::Clone(product);
  record->fileID = folder.filename();
  record->fileName = package.qelFileName;
  record->fileSize = package.qelFileSize;
  record->qelList = {package};
  WriteFile(folder / "product.json", ToJson(record).Dump(2));
  return record;
}

Bundle::Files ReadBundleFiles(const fs::path& folder) {
  Bundle::Files files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    // Keys are relative: "a/b.png" for "folder/a/b.png". Directories are skipped, so empty ones
    // leave no entry.
    if (entry.is_regular_file()) files[entry.path().lexically_relative(folder)] = ReadFile(entry);
  }
  return files;
}

}  // namespace quorva::samples
