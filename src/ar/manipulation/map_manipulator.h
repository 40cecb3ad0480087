#pragma once

#include "ar/manipulation/manipulator.h"

namespace quorva::ar {

/// The base of the manipulators of a map, which are all bound to it in one way. See map_manipulators.h for them.
class ManipulatorForARMap : public ManipulatorCustom {
 public:
  /// The target becomes the map's transform, unless the subclass acts on a part of it.
  virtual void Setup(Ref<SceneObject> parent) { target_T = parent->GetTransform(); }

  /// True while there is no target.
  bool CheckTargetTransform() const { return !target_T; }

 private:
  QUORVA_DESCRIBE(ManipulatorForARMap, ManipulatorCustom);
};

}  // namespace quorva::ar
