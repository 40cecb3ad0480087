/*
 * Turns the registered classes into the lookup tables. Each build empties its table first, and
 * `ClearTables` leaves the registrations alone, so the tables can be built again after it.
 */
#include "packages/plugin_tables.h"

#include "platform/base/log.h"

namespace quorva::packages {

void PluginTables::BuildVOPTable() {
  vopPluginTable.clear();
  for (const VOPPlugin& plugin : vopClasses_) {
    const std::string_view name = EnumName(static_cast<VOPType>(plugin.typeNumber));
    const std::string key = name.empty() ? std::to_string(plugin.typeNumber) : std::string(name);
    // Two classes with the same type number get the same key; the clash is logged and the loop
    // goes on with the next class.
    if (!vopPluginTable.TryAdd(key, plugin)) LogError("Duplicated VOP Plugin!");
  }
}

void PluginTables::BuildAuthoringTables() {
  descriptorPluginTable.clear();
  for (const auto& [className, make] : descriptorClasses_) {
    // The type name is known only to an instance, so one is made here, and the table then shares
    // that same object.
    const Shared<IDescriptor> descriptor = make();
    descriptorPluginTable.TryAdd(descriptor->GetTypeName(), descriptor);
  }
  IVOPDataTable.clear();
  for (const auto& [className, make] : dataClasses_) {
    Guarded(className, [&] {
      const Shared<IVOPData> data = make();
      if (!IVOPDataTable.TryAdd(data->GetTypeName(), data)) LogError("Duplicated VOPData Plugin!");
    });
  }
}

void PluginTables::ClearTables() {
  vopPluginTable.clear();
  descriptorPluginTable.clear();
  IVOPDataTable.clear();
}

}  // namespace quorva::packages
