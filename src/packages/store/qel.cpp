/*
 * Builds the package objects of a product from its record or a descriptor and hands them out
 * singly or together. Both forms of Open check the file names first, then create the QEL, and then
 * have each object made and stored by Append. Start, CoStart and Stop are passed to the main
 * object noted on the way; without one they only log an error.
 */
#include "packages/store/qel.h"

#include <ranges>

#include "packages/objects/file_vops.h"
#include "packages/plugin_tables.h"
#include "packages/store/layout.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/storage/folders.h"

namespace quorva::packages {
namespace {

/// An id that is a key of the plug-in table beats the type number.
std::unique_ptr<IVOP> MakeObject(IQEL& qel, const VOPJsonInfo& info) {
  const auto& table = PluginTables::GetVOPTable();
  if (const VOPPlugin* const plugin = table.Find(info.vopID)) return plugin->make(qel, info);
  // If several plug-ins share a type number, the first in the table's order makes the object.
  for (const auto& [name, plugin] : table) {
    if (plugin.typeNumber == info.vopType) return plugin.make(qel, info);
  }
  return std::make_unique<MiscellaneousVOP>(qel, info);
}

}  // namespace

QEL::QEL(std::string id, std::string name, std::string version, std::filesystem::path path)
    : mId(std::move(id)), mName(std::move(name)), mVersion(std::move(version)), mPath(std::move(path)) {}

Shared<QEL> QEL::Open(const ProductInfoData& productInfo, std::string_view qelName, std::filesystem::path path) {
  const QELData* const entry = productInfo.FindPackage(qelName);
  if (!entry || !HasSafeFileNames(*entry)) return nullptr;

  // The constructor is private, which rules out std::make_shared. The QEL has its shared owner
  // before any object is made with a reference to it.
  const std::shared_ptr<QEL> qel(new QEL(productInfo.pdId, productInfo.name, productInfo.ver, std::move(path)));
  for (const VOPData& vop : entry->vopList) {
    qel->Append(MakeObject(*qel, {vop.vopID, vop.vopType, 0, vop.vopFileName, vop.vopVer, vop.hash}), entry->mainVOP);
  }
  return qel;
}

Shared<QEL> QEL::Open(const QELJsonInfo& qelJsonInfo, std::filesystem::path path) {
  if (!std::ranges::all_of(qelJsonInfo.vopList, IsSafePathComponent, &VOPJsonInfo::vopFileName)) return nullptr;

  const std::shared_ptr<QEL> qel(new QEL({}, qelJsonInfo.qelFileName, qelJsonInfo.qelVer, std::move(path)));
  for (const VOPJsonInfo& info : qelJsonInfo.vopList) {
    if (const VOPPlugin* const plugin = PluginTables::GetVOPTable().Find(info.vopID)) {
      qel->Append(plugin->make(*qel, info), qelJsonInfo.mainVOP);
    }
  }
  return qel;
}

// The main name is compared without regard to case, while GetVOP wants it exact; of several
// matches the last wins. The raw pointer stays valid as the list grows, since only the unique
// pointers move. `vop` must not be null.
void QEL::Append(std::unique_ptr<IVOP> vop, std::string_view mainVOP) {
  if (EqualsIgnoringCase(vop->Name(), mainVOP)) mMainVOP = vop.get();
  mVops.push_back(std::move(vop));
}

// The handle points to the object but shares ownership of the QEL, so a caller who holds one
// object keeps all of them alive.
Shared<IVOP> QEL::HandleOf(IVOP* vop) { return std::shared_ptr<IVOP>(shared_from_this(), vop); }

std::vector<Shared<IVOP>> QEL::VOPS() {
  std::vector<Shared<IVOP>> handles;
  for (const auto& vop : mVops) handles.push_back(HandleOf(vop.get()));
  return handles;
}

Shared<IVOP> QEL::GetMainVOP() {
  if (mMainVOP) return HandleOf(mMainVOP);
  LogError("# Main VOP is null");
  return nullptr;
}

Shared<IVOP> QEL::GetVOP(std::string_view name) {
  const auto found = std::ranges::find(mVops, name, &IVOP::Name);
  return found == mVops.end() ? nullptr : HandleOf(found->get());
}

// Asks the plug-in table, not the objects of this QEL.
bool QEL::IsScriptIncluded() const { return PluginTables::GetVOPTable().Contains("Assembly"); }

void QEL::Start() {
  if (const Shared<IVOP> main = GetMainVOP()) main->Start();
}

Task QEL::CoStart() {
  // `main` lives in the coroutine's frame and so keeps the QEL alive across the wait.
  if (const Shared<IVOP> main = GetMainVOP()) co_await main->CoStart();
}

void QEL::Stop() {
  if (const Shared<IVOP> main = GetMainVOP()) main->Stop();
}

}  // namespace quorva::packages
