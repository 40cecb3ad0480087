/*
 * Loads the content objects of packages into `LoadedVOPList`, hands them out by name and destroys
 * them again. `LoadContentVOP` walks the entries in order, finds each package through its record
 * in `d_ContentQELs`, and awaits `LoadVOP` for one object at a time. A loaded object reaches the
 * list through a callback, and that list alone decides whether a name counts as loaded. A package
 * must therefore have been opened into its record beforehand, or its objects are passed over.
 * `UnloadOldContentVOP` cuts the list down to the names still needed.
 */
#include <algorithm>

#include "packages/loading/vop_load_controller.h"
#include "platform/assets/resources.h"
#include "shell/driver/driver_log.h"
#include "shell/driver/orvant_browser_manager.h"

namespace quorva::shell {
namespace {

using packages::VOPLoadController;
using packages::VOPType;

// An empty `myVopList` excludes nothing. With {"a"} in it, "a" is wanted and "b" is excluded.
bool IsExcludedVOP(const QELDataset& entry, const std::string& name) {
  return !entry.myVopList.empty() && std::ranges::count(entry.myVopList, name, &VopInfo::vopName) == 0;
}

// A null reference matches no name, so the filters built on this drop such entries from the list.
bool IsNamed(const AssetRef<core::IVOPDataProperty>& property, const std::vector<std::string>& names) {
  return property && std::ranges::count(names, property->VOPName) > 0;
}

// The payload is fetched and destroyed while the property that leads to it still exists; the
// property goes last.
void Unload(core::IVOPDataProperty& property) {
  kVopLog.Info("Loaded Content VOP Unload - " + property.VOPName);
  property.TextureClear();
  if (const auto payload = property.VOPData().Or<AssetRef<Asset>>()) payload->Destroy();
  property.Destroy();
}

}  // namespace

TaskOf<VOPLoadResult> OrvantBrowserManager::LoadContentVOP(std::vector<QELDataset> qelList,
                                                           Callback<bool()> isForceStop) {
  // The objects are loaded one after another, each in its frames; their files are decoded together from here, or
  // from `OpenContentVOPAhead`. What no load takes goes with the walk.
  const std::optional<VOPLoadController::OpenedAhead> openedBefore = std::exchange(openedAhead_, std::nullopt);
  // `openedBefore` still holds the earlier bundles while these are opened. Both locals live until
  // the coroutine ends, whichever way it returns.
  const auto openedAhead = VOPLoadController::OpenAhead(ObjectsToLoad(qelList));
  VOPLoadResult result;
  for (const QELDataset& entry : qelList) {
    // A package that is not open is logged and skipped, so the walk can still end as `Loaded`,
    // with none of its names in the result.
    const Shared<packages::IQEL> package = OpenedPackage(entry.qelId);
    if (!package) continue;
    // A copy, so that the walk stays valid across the waits below even if `DeleteAll` removes the
    // record meanwhile.
    const std::vector<Shared<packages::IVOP>> objects = package->VOPS();
    kVopLog.Info(fmt::format("VOP Count: {}", objects.size()));

    for (const Shared<packages::IVOP>& vop : objects) {
      // Stopping returns a new result without names. What was loaded before it stays in
      // `LoadedVOPList` until it is unloaded.
      if (isForceStop()) {
        kVopLog.Info("VOP Load Force Stop");
        co_return VOPLoadResult{VOPLoadResult::Cancelled};
      }
      if (IsExcludedVOP(entry, vop->Name())) continue;
      result.neededNames.push_back(vop->Name());
      const bool loaded = co_await LoadVOP(vop, entry.qelId, entry.qelTag);
      if (!loaded) co_return VOPLoadResult{VOPLoadResult::Failed};
    }
  }
  co_return result;
}

void OrvantBrowserManager::OpenContentVOPAhead(const std::vector<QELDataset>& qelList) {
  openedAhead_.reset();  // First, so that what both would open is opened again rather than let go of.
  openedAhead_.emplace(VOPLoadController::OpenAhead(ObjectsToLoad(qelList)));
}

// Skips unopened packages without a log line, since the walk itself reports them. A name found in
// two packages is listed twice, because only what is loaded at this moment is left out.
std::vector<Shared<packages::IVOP>> OrvantBrowserManager::ObjectsToLoad(const std::vector<QELDataset>& qelList) const {
  std::vector<Shared<packages::IVOP>> objects;
  for (const QELDataset& entry : qelList) {
    const Record* const record = d_ContentQELs.Find(entry.qelId);
    if (!record || !(*record)->localQel) continue;
    for (const Shared<packages::IVOP>& vop : (*record)->localQel->VOPS()) {
      if (!IsExcludedVOP(entry, vop->Name()) && !IsLoaded(vop->Name())) objects.push_back(vop);
    }
  }
  return objects;
}

// The size check stores records without opening a package, so a record alone is not enough; the
// two log texts tell these cases apart.
Shared<packages::IQEL> OrvantBrowserManager::OpenedPackage(const std::string& pid) const {
  const Record* const record = d_ContentQELs.Find(pid);
  if (record && (*record)->localQel) return (*record)->localQel;
  kVopLog.Error(record ? "QEL Not found" : "QELInfo is null");
  return nullptr;
}

TaskOf<bool> OrvantBrowserManager::LoadVOP(Shared<packages::IVOP> vop, std::string qelId, std::string qelTag) {
  const std::string name = vop->Name();
  // The wait must come before the `IsLoaded` check: an object that another node finishes meanwhile
  // is then found instead of loaded twice. If that other load failed, this call tries again
  // itself.
  co_await Until([&] { return !VOPLoadController::IsContain(name); });  // Another node may be loading it.
  if (IsLoaded(name)) {
    kVopLog.Info(name + " - is already Loaded");
    co_return true;
  }

  kVopLog.Info(name + " - is now Loading");
  // The only way into `LoadedVOPList`. The loaders' own results are not read; the last line looks
  // for the name in the list instead.
  const VOPLoadController::OnSuccess keep(
      this, [this](AssetRef<core::IVOPDataProperty> loaded) { LoadedVOPList.push_back(loaded); });
  switch (vop->Type()) {
    case VOPType::ScriptableObject:
      co_await VOPLoadController::ScriptableObjectVOPLoad(vop, qelId, qelTag, keep, nullptr);
      break;
    case VOPType::Texture:
      co_await VOPLoadController::TextureVOPLoad(vop, qelId, qelTag, keep);
      break;
    case VOPType::Animator:
      co_await VOPLoadController::AnimatorVOPLoad(vop, qelId, qelTag, keep);
      break;
    case VOPType::Audio:
      // This and the two cases below are not awaited, so the object has to be in the list by the
      // time the switch ends to count as loaded.
      VOPLoadController::AudioVOPLoad(vop, qelId, qelTag, keep);
      break;
    case VOPType::Video:
      VOPLoadController::VideoVOPLoad(vop, qelId, qelTag, keep);
      break;
    case VOPType::Miscellaneous:
      VOPLoadController::MiscellaneousVOPLoad(vop, qelId, qelTag, keep);
      break;
    // Returns true directly, since `IsLoaded` would be false here and would end the whole walk as
    // `Failed`.
    default:
      co_return true;  // Content takes no other type.
  }
  co_return IsLoaded(name);
}

bool OrvantBrowserManager::IsLoaded(const std::string& name) const { return !GetNeedVOPList({name}).empty(); }

VOPList OrvantBrowserManager::GetNeedVOPList(const std::vector<std::string>& names) const {
  VOPList named = LoadedVOPList;
  std::erase_if(named, [&](const auto& property) { return !IsNamed(property, names); });
  return named;
}

// The argument is evaluated first, so the list already holds only the kept objects when the loop
// destroys the others. With A, B and C loaded and B needed, the list becomes {B}, then A and C are
// unloaded. Without names, everything goes.
void OrvantBrowserManager::UnloadOldContentVOP(const std::vector<std::string>& needNames) {
  for (const auto& property : std::exchange(LoadedVOPList, GetNeedVOPList(needNames))) {
    if (property && !IsNamed(property, needNames)) Unload(*property);
  }
  // Runs once after the loop, when the old list has been let go of as well.
  Resources::UnloadUnused();
}

}  // namespace quorva::shell
