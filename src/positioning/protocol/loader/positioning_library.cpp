/*
 * Resolves the library's path, opens the file and keeps its table of entry points for later calls,
 * with one mutex over the path and the table.
 */
#include "positioning/protocol/loader/positioning_library.h"

#include <mutex>

#include "platform/base/shared_library.h"
#include "platform/storage/folders.h"

namespace quorva::positioning {
namespace {

std::mutex mutex;
std::optional<std::filesystem::path> setPath;

/// What was opened last, and from where: a path set since is opened in its turn.
const wire::Module* opened = nullptr;
std::filesystem::path openedFrom;

// The caller holds `mutex`, which guards `setPath` and which one thread must not lock twice.
std::filesystem::path PathLocked() { return setPath ? *setPath : InstallationPath() / "libquorva_positioning.so"; }

}  // namespace

const wire::Module& Wire() {
  const std::lock_guard lock(mutex);
  const std::filesystem::path file = PathLocked();
  if (opened && openedFrom == file) return *opened;
  const SharedLibrary library(file.c_str(), "positioning library", Binding::kNow);
  const wire::Module* (*entry)() = nullptr;
  library.Find(entry, "QuorvaPositioningModule");
  // Reached only when neither the opening nor the lookup threw, so a failure leaves the earlier
  // table and its path paired.
  opened = entry();
  openedFrom = file;
  return *opened;
}

std::filesystem::path WireLibraryPath() {
  const std::lock_guard lock(mutex);
  return PathLocked();
}

void SetWireLibraryPath(std::optional<std::filesystem::path> file) {
  const std::lock_guard lock(mutex);
  setPath = std::move(file);
}

}  // namespace quorva::positioning
