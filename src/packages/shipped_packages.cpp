/*
 * Brings packages from the application's packaged data into the installed folder and the registry.
 * The setting-driven calls split this work: `SetLocalPackage` only replaces registry records, and
 * the two copying calls only write files. `UnpackEmbededProduct` does both for each product,
 * guided by the JSON records it finds instead of a setting. The server type in
 * `BrowserState::Config` decides which ids and records of a setting apply, so the configuration
 * must be set before those are read.
 */
#include "packages/shipped_packages.h"

#include "packages/browser_state.h"
#include "packages/logging/debug.h"
#include "packages/store/layout.h"
#include "packages/store/package_manager.h"
#include "packages/store/zip_manager.h"
#include "platform/host/application.h"
#include "platform/reflect/type_builder.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace quorva::packages {
namespace {

namespace fs = std::filesystem;

// Every server type other than `Dev` uses the main entry.
const StreamingQEL& ForThisServer(const StreamingQELData& data) {
  return BrowserState::Config->ServerType == ServerType::Dev ? data.dev : data.main;
}

void CopyPackageFolder(const fs::path& source) {
  const fs::path target = InstalledPackagesPath() / source.filename();
  CreateFolders(target);
  for (const fs::path& file : FilesIn(source)) {
    // Checked before each copy, so an installed file is not replaced. Files copied earlier in the
    // loop stay where they are.
    if (fs::exists(target / file.filename())) Fail("{} exists already", (target / file.filename()).string());
    CopyFile(file, target / file.filename());
  }
}

void RenameAfterProduct(const StreamingQELData& data) {
  const std::optional<fs::path> target = ProductFolder(ForThisServer(data).pdid);
  // An id that makes no valid folder name, or a product folder that exists already, leaves the
  // copied folder under its shipped name.
  if (!target || fs::exists(*target)) return;
  for (const fs::path& folder : FoldersIn(InstalledPackagesPath())) {
    if (Contains(folder.filename().native(), data.folderName)) return fs::rename(folder, *target);
  }
}

// An explicit platform gives its own name on any player. For `Default` the running player decides,
// and those not listed, editors among them, read the folder "Default".
std::string_view EmbeddedFolderName(QELPlatform platform) {
  if (platform != QELPlatform::Default) return EnumName(platform);
  switch (Application::Current().platform) {
    case RuntimePlatform::IPhonePlayer:
      return "iOS";
    case RuntimePlatform::WindowsPlayer:
      return "Windows";
    case RuntimePlatform::OSXPlayer:
      return "MacOS";
    default:
      return "Default";
  }
}

void UnpackEmbedded(const fs::path& recordFile, const fs::path& archives) {
  const auto product = ParseJson<EmbededProductInfoData>(ReadTextFile(recordFile));
  const std::optional<fs::path> folder = ProductFolder(product.pdId);
  const fs::path archive = archives / (product.pdId + ".zip");
  // `folder` is tested first, so an id that is no plain file name never gets its archive path
  // looked up. A product already installed or a record without an archive is passed over silently.
  if (!folder || fs::exists(*folder) || !fs::is_regular_file(archive)) return;

  // The folder marks the product as done, so it appears only when it is whole.
  const fs::path unpacked = NewTemporaryPath();
  CreateFolders(unpacked);
  ZipManager::Decompress(archive, unpacked);
  // The rename below needs the parent folder, which may not exist on a first start.
  CreateFolders(InstalledPackagesPath());
  // Registered before the rename: if the work stops in between, no product folder exists and the
  // next run does it all again. The other way round, a folder without a record could remain and be
  // skipped from then on.
  PackageManager::GetPackageManager().InsertPackage(product.ConvertToProductInfoData());
  fs::rename(unpacked, *folder);
}

}  // namespace

void ShippedPackages::SetLocalPackage(const StreamingQELSetting& settingData) {
  ProductInfoList products;
  for (const StreamingQELData& data : settingData.list) {
    products.push_back(ParseJson<Shared<ProductInfoData>>(ForThisServer(data).productInfoDataJson->Text()));
  }
  // The registry is replaced only after all records are parsed, so an exception on the way leaves
  // it as it was.
  PackageManager::GetPackageManager().OverWritePackage(products);
}

void ShippedPackages::DuplicationStreamingAssetToPersidentPath(const StreamingQELSetting& settingData) {
  for (const fs::path& folder : FoldersIn(StreamingAssetsPath())) CopyPackageFolder(folder);
  // Renaming looks among the installed folders, so all copies must be in place first.
  for (const StreamingQELData& data : settingData.list) RenameAfterProduct(data);
}

void ShippedPackages::DuplicationStreamingAssetToPersidentPath_Android(const StreamingQELSetting& settingData) {
  for (const StreamingQELData& data : settingData.list) {
    // Here `folderName` itself names the installed folder, with no renaming after the product id.
    const std::optional<fs::path> folder = ProductFolder(data.folderName);
    const fs::path archive = StreamingAssetsPath() / (data.folderName + ".zip");
    if (folder && fs::is_regular_file(archive)) {
      ZipManager::Decompress(archive, *folder);
      Debug::Log("DuplicationStreamingAssetToPersidentPath_Android Complete");
    } else {
      Debug::Log("DuplicationStreamingAssetToPersidentPath_Android Error: there is no " + data.folderName + ".zip");
    }
  }
}

void ShippedPackages::UnpackEmbededProduct(QELPlatform platform) {
  const fs::path folder = StreamingAssetsPath() / "EmbededProduct" / EmbeddedFolderName(platform);
  if (!fs::is_directory(folder)) return;
  // Records may lie in subfolders, but archives are looked for only at the top: "iOS/a/x.json"
  // with the id "42" needs "iOS/42.zip".
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder)) {
    if (file.is_regular_file() && file.path().extension() == ".json") UnpackEmbedded(file, folder);
  }
}

}  // namespace quorva::packages
