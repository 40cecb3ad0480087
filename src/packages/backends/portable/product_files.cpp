#include "packages/backends/portable/product_files.h"

#include <set>

#include "packages/static_coroutine.h"
#include "packages/store/zip_manager.h"
#include "platform/base/log.h"
#include "platform/scene/background.h"
#include "platform/storage/files.h"

namespace quorva::packages {
namespace {

namespace fs = std::filesystem;

struct InstallStep {
  void (*place)(const fs::path& download, const fs::path& folder);
  LogLevel diskFullLevel;
  const char* diskFullText;
};

constexpr InstallStep kUnpack{ZipManager::Decompress, LogLevel::Info, "DiskFull"};
constexpr InstallStep kCopy{
    [](const fs::path& file, const fs::path& folder) { CopyFile(file, folder / file.filename()); }, LogLevel::Error,
    "Disk Full"};

/// Two nodes may bring the same product up to date at once, and a file that one is still writing must not look stale
/// to the other.
std::multiset<fs::path> foldersBeingWritten;

OrvantErrorCode Perform(const InstallStep& step, const fs::path& download, const fs::path& folder) {
  try {
    CreateFolders(folder);
    step.place(download, folder);
    fs::remove(download);
    return OrvantErrorCode::None;
  } catch (const std::exception& failure) {
    const auto* const fileError = dynamic_cast<const FileError*>(&failure);
    if (fileError && fileError->IsDiskFull()) {
      WriteLog(step.diskFullLevel, step.diskFullText);
      return OrvantErrorCode::FileWriteDiskFullError;
    }
    WriteLog(LogLevel::Info, failure.what());
    return OrvantErrorCode::QELUnzipFail;
  }
}

Task Install(InstallStep step, fs::path download, fs::path folder, InstallHandler onDone) {
  OrvantErrorCode resultCode;
  {
    const ScopeExit release([mark = foldersBeingWritten.insert(folder)] { foldersBeingWritten.erase(mark); });
    auto work = [=] { return Perform(step, download, folder); };
    resultCode = co_await InBackground(work);
  }
  onDone(resultCode);
}

}  // namespace

void AsyncQELDownloadCallback(fs::path archive, fs::path folder, InstallHandler onDone) {
  StaticCoroutine::Run(Install(kUnpack, std::move(archive), std::move(folder), std::move(onDone)));
}

void AsyncQELDownloadMultipleCallback(fs::path file, fs::path folder, InstallHandler onDone) {
  StaticCoroutine::Run(Install(kCopy, std::move(file), std::move(folder), std::move(onDone)));
}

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
