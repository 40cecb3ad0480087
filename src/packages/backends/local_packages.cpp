/*
 * Opens packages from a folder on disk, from the application's packaged data, or from a host's
 * JSON. Each route ends in `QEL::Open`, which gets a descriptor entry or a product record together
 * with the folder of the package. The folder route answers its early checks with null, while the
 * packaged-data route fails by exception inside `CopyAndOpen`, which `OpenBuiltInPackage` turns
 * into an error callback.
 */
#include "packages/backends/local_packages.h"

#include <algorithm>

#include "packages/host/read_answer.h"
#include "packages/model/universal_records.h"
#include "packages/store/layout.h"
#include "packages/store/zip_manager.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace quorva::packages {
namespace {

// Only a failed write gets the new message; an exception from `ReadFile` passes through unchanged,
// since the read stands before the `try`.
void CopyFromStreamingAssetsFolder(const std::filesystem::path& src, const std::filesystem::path& dest) {
  const Bytes bytes = ReadFile(src);
  LogInfo("bytes length: {}", bytes.size());
  try {
    WriteFile(dest, bytes);
  } catch (const FileError& failure) {
    Fail("WriteAllBytes error! {}", failure.what());  // The cause names the path too.
  }
}

Shared<QEL> CopyAndOpen(const std::string& qelName, ValidBuildTarget target) {
  if (!IsSafePathComponent(qelName)) Fail("qel does not exist");
  const std::string archiveName = std::string(EnumName(target)) + ".qel";
  const std::filesystem::path source = StreamingAssetsPath() / qelName;
  const std::filesystem::path copy = BuiltInCopiesPath() / qelName;

  // The descriptor is copied first because it decides whether the archive is wanted. For a target
  // that it does not list, the function fails before the archive is copied.
  CopyFromStreamingAssetsFolder(source / kDescriptorFileName, copy / kDescriptorFileName);
  const DescItem descriptor = DescJson::ReadFirstItem(copy / kDescriptorFileName);
  const auto entry = std::ranges::find(descriptor.qelList, archiveName, &QELJsonInfo::qelFileName);
  const Shared<QEL> qel = entry == descriptor.qelList.end() ? nullptr : QEL::Open(*entry, copy);
  if (!qel) Fail("qel does not exist");

  CopyFromStreamingAssetsFolder(source / archiveName, copy / archiveName);
  // Unpacks into the same folder that `qel` was opened on, so the package's files are in place
  // only after this step.
  ZipManager::Decompress(copy / archiveName, copy);
  return qel;
}

}  // namespace

Shared<QEL> OpenPackageFolder(const std::filesystem::path& root, const std::string& qelName,
                              const std::string& platformQelName) {
  if (root.empty() || !IsSafePathComponent(qelName)) return nullptr;
  const std::filesystem::path folder = std::filesystem::absolute(root / qelName);
  if (!std::filesystem::is_directory(folder)) return nullptr;

  ProductInfoData product;
  std::filesystem::path packagePath;
  // The descriptor and the archive may turn up in either order, so the loop only gathers both
  // results and the opening waits until it ends.
  for (const std::filesystem::path& file : FilesIn(folder)) {
    if (EqualsIgnoringCase(file.filename().native(), platformQelName)) {
      // The stem drops the extension: "abc.qel" is unpacked into the folder "abc" next to it.
      // Without a matching archive `packagePath` stays empty.
      packagePath = folder / file.stem();
      CreateFolders(packagePath);
      ZipManager::Decompress(file, packagePath);
    } else if (file.filename() == kDescriptorFileName) {
      product = DescJson::ReadFirstItem(file).ToProduct(qelName);
    }
  }
  return QEL::Open(product, platformQelName, packagePath);
}

void OpenBuiltInPackage(const std::string& qelName, ValidBuildTarget target,
                        const Callback<void(const Shared<QEL>&)>& onSuccess,
                        const Callback<void(const std::string&)>& onError) {
  if (qelName.empty()) return;
  Shared<QEL> qel;
  try {
    qel = CopyAndOpen(qelName, target);
  } catch (const std::exception& failure) {
    return onError(failure.what());
  }
  // Called outside the `try`, so that an exception thrown by the success callback does not set off
  // `onError` as well.
  onSuccess(qel);
}

Shared<QEL> OpenHostPackage(const std::optional<std::string>& json) {
  const auto package = ReadAnswer<UniversalProductInfoData>(json);
  return package.pdInfo ? QEL::Open(*package.pdInfo, package.platform, package.path) : nullptr;
}

}  // namespace quorva::packages
