/*
 * Unpacks an archive from a file or from memory, entry by entry, below a folder. Both forms end in
 * Unpack, which stops at the first name that leads out.
 */
#include "packages/store/zip_manager.h"

#include "platform/storage/folders.h"
#include "platform/storage/zip.h"

namespace quorva::packages {
namespace {

void Unpack(const ZipReader& archive, const std::filesystem::path& folder) {
  for (const std::string& name : archive.Names()) {
    // Folders are made from the paths of the files, so an empty one in the archive is not created.
    if (name.ends_with('/')) continue;
    // Normalised before the check: "a/../b.txt" becomes "b.txt" and stays inside, while
    // "a/../../b.txt" becomes "../b.txt".
    const std::filesystem::path inside = std::filesystem::path(name).lexically_normal();
    if (!IsSafeRelativePath(inside.native())) Fail("the archive entry \"{}\" leads out of its folder", name);
    CreateFolders((folder / inside).parent_path());
    archive.Extract(name, folder / inside);
  }
}

}  // namespace

void ZipManager::Decompress(const std::filesystem::path& zipFile, const std::filesystem::path& outFolder) {
  Unpack(ZipReader(zipFile), outFolder);
}

void ZipManager::Decompress(Bytes zipData, const std::filesystem::path& outFolder) {
  Unpack(ZipReader(std::move(zipData)), outFolder);
}

}  // namespace quorva::packages
