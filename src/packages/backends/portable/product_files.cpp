#include "packages/backends/portable/product_files.h"

#include <algorithm>
#include <mutex>
#include <set>

#include "packages/static_coroutine.h"
#include "packages/store/layout.h"
#include "packages/store/package_manager.h"
#include "platform/base/log.h"
#include "platform/reflect/type_builder.h"
#include "platform/scene/background.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/guid.h"
#include "platform/storage/zip.h"

namespace quorva::packages {
namespace {

namespace fs = std::filesystem;

/// What the registry must learn of an install whose files are already in place.
struct InstallJournal {
  Shared<ProductInfoData> record;
  bool fixedVersion = false;
  std::string qelVer;

  QUORVA_DESCRIBE(InstallJournal, void, Fields(record, fixedVersion, qelVer));
};

/// The three names that an install of `folder` uses beside it.
struct Sides {
  explicit Sides(const fs::path& folder)
      : staged(Beside(folder, ".staged")), old(Beside(folder, ".old")), journal(Beside(folder, ".journal")) {}

  static fs::path Beside(const fs::path& folder, std::string_view suffix) {
    return folder.parent_path() / (folder.filename().string() + std::string(suffix));
  }

  fs::path staged;
  fs::path old;
  fs::path journal;
};

/// Two nodes may bring the same product up to date at once: their installs take turns, and a file that one is still
/// writing must not look stale to the other.
std::multiset<fs::path> foldersBeingWritten;

/// Only the swaps of different folders run at once on the background threads; this keeps their renames apart too.
std::mutex swapping;

void RemoveQuietly(const fs::path& path) {
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

void RequireDeclaredSize(const fs::path& file, const VOPData& vop) {
  const auto size = fs::file_size(file);
  if (size != static_cast<std::uintmax_t>(vop.vopFileSize))
    Fail("the object \"{}\" has {} bytes, not the {} of its record", vop.vopFileName, size, vop.vopFileSize);
}

void StageArchive(const fs::path& archivePath, const fs::path& staged, const QELData& entry) {
  const ZipReader archive(archivePath);
  std::set<std::string_view> seen;
  for (const std::string& name : archive.Names()) {
    if (!seen.insert(name).second) Fail("the archive holds \"{}\" twice", name);
  }
  for (const VOPData& vop : entry.vopList) {
    if (!archive.Contains(vop.vopFileName)) Fail("the archive lacks the object \"{}\"", vop.vopFileName);
    // Refused before the disk is spent: the entry cannot inflate past what the archive declares for it.
    if (archive.Size(vop.vopFileName) != static_cast<std::uint64_t>(vop.vopFileSize))
      Fail("the object \"{}\" is not of the size of its record", vop.vopFileName);
    archive.Extract(vop.vopFileName, staged / vop.vopFileName);
    RequireDeclaredSize(staged / vop.vopFileName, vop);
  }
}

/// The installed objects of the entry keep their files (linked, not copied); the downloaded ones are copied in.
void StageObjects(const std::vector<fs::path>& downloads, const fs::path& folder, const fs::path& staged,
                  const QELData& entry) {
  for (const fs::path& file : FilesIn(folder)) {
    const bool downloaded = std::ranges::count(downloads, file.filename(), &fs::path::filename) > 0;
    if (downloaded || !entry.FindObject(file.filename().native())) continue;
    std::error_code linking;
    fs::create_hard_link(file, staged / file.filename(), linking);
    if (linking) CopyFile(file, staged / file.filename());
  }
  for (const fs::path& download : downloads) {
    const VOPData* const vop = entry.FindObject(download.filename().native());
    if (!vop) Fail("the download \"{}\" is no object of its package", download.filename().string());
    RequireDeclaredSize(download, *vop);
    CopyFile(download, staged / download.filename());
  }
}

/// From here on the new version survives a crash: the next start finds the journal and finishes the install.
void SwapIn(const fs::path& folder, const Sides& sides, const std::string& journal) {
  const std::lock_guard lock(swapping);
  FileWriter writer(sides.journal);
  writer.Write(AsBytes(journal));
  writer.Commit();
  RemoveQuietly(sides.old);
  if (fs::exists(folder)) fs::rename(folder, sides.old);
  fs::rename(sides.staged, folder);
}

OrvantErrorCode Place(const Delivery& delivery, const fs::path& folder, const QELData& entry,
                      const std::string& journal) {
  const Sides sides(folder);
  try {
    RemoveQuietly(sides.staged);
    CreateFolders(sides.staged);
    if (delivery.kind == Delivery::Kind::Archive) {
      StageArchive(delivery.files.at(0), sides.staged, entry);
    } else {
      StageObjects(delivery.files, folder, sides.staged, entry);
    }
    SwapIn(folder, sides, journal);
    return OrvantErrorCode::None;
  } catch (const std::exception& failure) {
    RemoveQuietly(sides.staged);
    const auto* const fileError = dynamic_cast<const FileError*>(&failure);
    const bool archive = delivery.kind == Delivery::Kind::Archive;
    if (fileError && fileError->IsDiskFull()) {
      archive ? WriteLog(LogLevel::Info, "DiskFull") : WriteLog(LogLevel::Error, "Disk Full");
      return OrvantErrorCode::FileWriteDiskFullError;
    }
    WriteLog(LogLevel::Info, failure.what());
    return OrvantErrorCode::QELUnzipFail;
  }
}

/// Once the registry holds the record, the journal and the old version may go.
void Finish(const fs::path& folder) {
  const Sides sides(folder);
  std::error_code ignored;
  fs::remove(sides.journal, ignored);
  DeleteFoldersInBackground({sides.old});
}

Task Install(Delivery delivery, fs::path folder, std::string journal, QELData entry, InstallHandler onDone) {
  co_await Until([&] { return !foldersBeingWritten.contains(folder); });
  const ScopeExit release([mark = foldersBeingWritten.insert(folder)] { foldersBeingWritten.erase(mark); });
  // The work goes on when this task is stopped, as it is when the player quits, so it takes what it uses along.
  auto work = [delivery = std::move(delivery), folder, entry = std::move(entry), journal = std::move(journal)] {
    const OrvantErrorCode result = Place(delivery, folder, entry, journal);
    RemoveQuietly(delivery.folder);
    return result;
  };
  const OrvantErrorCode resultCode = co_await InBackground(work);
  onDone(resultCode);
  if (resultCode == OrvantErrorCode::None) Finish(folder);
}

void Register(IPackageManager& registry, const InstallJournal& journal) {
  journal.fixedVersion ? registry.InsertPackage(journal.record, journal.qelVer)
                       : registry.InsertPackage(journal.record);
}

/// A journal means the staged files were whole: the swap is completed and the record registered. Without one, what
/// lies beside the folder is the remains of an install that never reached its swap.
void Recover(IPackageManager& registry, const fs::path& folder) {
  const Sides sides(folder);
  if (fs::exists(sides.journal)) {
    const auto journal = ParseJson<InstallJournal>(ReadTextFile(sides.journal), sides.journal.string());
    if (fs::exists(sides.staged)) {
      if (fs::exists(folder) && !fs::exists(sides.old)) fs::rename(folder, sides.old);
      RemoveQuietly(folder);
      fs::rename(sides.staged, folder);
    }
    if (journal.record) Register(registry, journal);
    LogInfo("Finished the install of {} that was cut short", folder.filename().string());
  } else if (fs::exists(sides.old) && !fs::exists(folder)) {
    fs::rename(sides.old, folder);
  }
  RemoveQuietly(sides.staged);
  RemoveQuietly(sides.old);
  std::error_code ignored;
  fs::remove(sides.journal, ignored);
}

fs::path DownloadsPath() { return CachePath() / "downloads"; }

}  // namespace

void InstallProduct(Delivery delivery, fs::path folder, Shared<ProductInfoData> record, const QELData& entry,
                    PackageVersion qelVer, InstallHandler onDone) {
  std::string journal = ToJson(InstallJournal{record, qelVer.has_value(), qelVer.value_or("")}).Dump();
  StaticCoroutine::Run(Install(std::move(delivery), std::move(folder), std::move(journal), entry, std::move(onDone)));
}

void RecoverInstalls(IPackageManager& registry) {
  RemoveQuietly(DownloadsPath());
  std::set<fs::path> folders;
  for (const fs::path& path : FoldersIn(InstalledPackagesPath())) {
    for (const std::string_view suffix : {".staged", ".old"}) {
      if (path.native().ends_with(suffix))
        folders.insert(fs::path(path.native().substr(0, path.native().size() - suffix.size())));
    }
  }
  for (const fs::path& path : FilesIn(InstalledPackagesPath())) {
    if (path.extension() == ".journal") folders.insert(fs::path(path).replace_extension());
    if (path.extension() == ".partial") RemoveQuietly(path);  // A journal that was being written.
  }
  for (const fs::path& folder : folders) {
    Guarded(fmt::format("Recovering the install of {}", folder.filename().string()),
            [&] { Recover(registry, folder); });
  }
}

fs::path NewDownloadPath() { return DownloadsPath() / NewGuid(); }

void DeleteMissingVOP(const fs::path& folder, const QELData& entry) {
  if (foldersBeingWritten.contains(folder)) return;
  Guarded("Deleting stale package files", [&] {
    for (const fs::path& file : FilesIn(folder)) {
      if (!entry.FindObject(file.filename().native())) fs::remove(file);
    }
  });
}

void DeleteFoldersInBackground(std::vector<fs::path> folders) {
  RunInBackground([folders = std::move(folders)] {
    std::error_code failure;
    for (auto folder = folders.begin(); folder != folders.end() && !failure; ++folder) fs::remove_all(*folder, failure);
  });
}

}  // namespace quorva::packages
