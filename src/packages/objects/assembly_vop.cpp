#include "packages/objects/assembly_vop.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <set>

#include "packages/logging/debug.h"
#include "platform/base/text.h"
#include "platform/storage/digest.h"
#include "platform/storage/files.h"

namespace quorva::packages {
namespace {

/// Links the very bytes that were checked, from a sealed file in memory: the one on disk may have changed since.
void LinkIntoProcess(ByteView code) {
  int descriptor = memfd_create("code module", MFD_CLOEXEC | MFD_ALLOW_SEALING);
  if (descriptor < 0) Fail("there is no memory for it");
  const ScopeExit closeUnlessLinked([&] {
    if (descriptor >= 0) close(descriptor);
  });

  for (ssize_t written = 0; !code.empty(); code = code.subspan(written)) {
    written = write(descriptor, code.data(), code.size());
    if (written <= 0) Fail("there is no memory for it");
  }
  if (fcntl(descriptor, F_ADD_SEALS, F_SEAL_WRITE | F_SEAL_GROW | F_SEAL_SHRINK) != 0) Fail("it cannot be sealed");
  if (!dlopen(fmt::format("/proc/self/fd/{}", descriptor).c_str(), RTLD_NOW | RTLD_LOCAL)) Fail("{}", dlerror());

  // The linker knows a module by its path, so this number must never come to name another one.
  descriptor = -1;
}

}  // namespace

AssemblyVOP::AssemblyVOP(IQEL& qel, const VOPJsonInfo& info, std::filesystem::path path)
    : VOPOf(qel, info, std::move(path)), hash_(info.hash) {
  IsLoaded = false;
}

void AssemblyVOP::Load() {
  static std::set<std::string> linkedDigests;
  if (IsLoaded) return;
  try {
    const Bytes code = ReadFile(std::filesystem::absolute(GetPath()));
    const std::string digest = Sha256(code);
    if (!EqualsIgnoringCase(digest, hash_)) Fail("its digest is not the one in the product record");
    if (!linkedDigests.contains(digest)) LinkIntoProcess(code);
    linkedDigests.insert(digest);
    IsLoaded = true;
  } catch (const std::exception& failure) {
    Debug::LogError(fmt::format("Assembly VOP: {} was not loaded: {}", Name(), failure.what()));
  }
}

bool AssemblyVOP::LoadModuleOf(IQEL& qel) {
  for (const Shared<IVOP>& vop : qel.VOPS()) {
    if (vop->Type() != VOPType::Assembly) continue;
    vop->Load();
    return IsLoaded;
  }
  return true;
}

}  // namespace quorva::packages
