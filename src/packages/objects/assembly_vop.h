#pragma once

#include "packages/objects/vop_base.h"

namespace quorva::packages {

/// A package's code module: a shared object whose initializers run when it is loaded, and which stays for good.
/// It is loaded only if its SHA-256 is the `hash` of its entry.
class AssemblyVOP final : public VOPOf<VOPType::Assembly> {
 public:
  AssemblyVOP() = default;
  /// Clears `IsLoaded`, so that each opened package gets its turn.
  AssemblyVOP(IQEL& qel, const VOPJsonInfo& info, std::filesystem::path path = {});

  /// A failure is logged, and leaves `IsLoaded` false.
  void Load() override;

  /// Loads the package's first code module. False if it has one that cannot be loaded.
  static bool LoadModuleOf(IQEL& qel);

  static inline bool IsLoaded = false;

 private:
  std::string hash_;
};

}  // namespace quorva::packages
