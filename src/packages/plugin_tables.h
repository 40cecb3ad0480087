#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "packages/model/authoring_plugins.h"
#include "packages/model/descriptor.h"
#include "packages/model/vop.h"
#include "platform/base/ordered_map.h"

namespace quorva::packages {

/// One class of package object.
struct VOPPlugin {
  int typeNumber;
  std::unique_ptr<IVOP> (*make)(IQEL& qel, const VOPJsonInfo& info);
};

/// The classes that the library can make. A class registers once; the tables are built when the library starts.
class PluginTables {
 public:
  PluginTables() = delete;

  /// `T` is an `IVOP`, an `IVOPData` or an `IDescriptor`. Registering a class again changes nothing.
  template <class T>
  static void RegisterPlugin();

  /// By the name of the `VOPType`, or the number where it has none.
  static const OrderedMap<std::string, VOPPlugin>& GetVOPTable() { return vopPluginTable; }

  /// By type name; empty but in an authoring tool.
  static const OrderedMap<std::string, Shared<IDescriptor>>& GetDescriptorTable() { return descriptorPluginTable; }
  static const OrderedMap<std::string, Shared<IVOPData>>& GetIVOPDataTable() { return IVOPDataTable; }

 protected:
  static void BuildVOPTable();
  static void BuildAuthoringTables();
  static void ClearTables();

 private:
  template <class Interface>
  using Classes = OrderedMap<std::string, Shared<Interface> (*)()>;  ///< By class name.

  static inline std::vector<VOPPlugin> vopClasses_;
  static inline Classes<IDescriptor> descriptorClasses_;
  static inline Classes<IVOPData> dataClasses_;

  static inline OrderedMap<std::string, VOPPlugin> vopPluginTable;
  static inline OrderedMap<std::string, Shared<IDescriptor>> descriptorPluginTable;
  static inline OrderedMap<std::string, Shared<IVOPData>> IVOPDataTable;
};

template <class T>
void PluginTables::RegisterPlugin() {
  static bool registered = false;
  if (std::exchange(registered, true)) return;
  if constexpr (std::is_base_of_v<IVOP, T>) {
    vopClasses_.push_back({T().GetTypeNumber(), [](IQEL& qel, const VOPJsonInfo& info) -> std::unique_ptr<IVOP> {
                             return std::make_unique<T>(qel, info);
                           }});
  } else if constexpr (std::is_base_of_v<IVOPData, T>) {
    dataClasses_[SimpleName(typeid(T))] = []() -> Shared<IVOPData> { return MakeShared<T>(); };
  } else {
    descriptorClasses_[SimpleName(typeid(T))] = []() -> Shared<IDescriptor> { return MakeShared<T>(); };
  }
}

}  // namespace quorva::packages
